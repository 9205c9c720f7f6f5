/*
 * Builds a staff row from its layout widgets, then fills it from the member's variables.
 * BuildEntryWidgets must succeed first, because UpdateFromObject writes through the pointers it
 * stores. The two bars go through the shared row helpers, which limit their values to 0..1.
 */
#include "tradescreens/parklists/GuiStaffListEntry.h"

#include "ai/codes/NeedCodes.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "objects/NeedCode.h"
#include "tradescreens/parklists/GuiStaffList.h"
#include "tradescreens/parklists/ObjectListRowWidgets.h"

#include <algorithm>

namespace {

// Five skills fill the bar.
constexpr float kStaffSkillStep = 0.2f;

// The object's value of the need "work"; 1 (content) without one.
float StaffWorkNeed(const GameObject& staff)
{
    // The key table is indexed by the need's number, so its size is checked before the lookup. A
    // table too short and a member without the variable both end in the default of 1.
    const size_t work = static_cast<size_t>(NEED_WORK);
    const float* value = NeedCodes::NeedKey.size() > work
                             ? staff.FindVariableQuiet<float>(NeedCodes::NeedKey[work])
                             : nullptr;
    return value ? *value : 1.0f;
}

} // namespace

bool GuiStaffListEntry::BuildEntryWidgets()
{
    using gui::WidgetKind;
    using objectlist::FindFixed;
    auto* salary = dynamic_cast<gui::Text*>(FindFixed(*this, u"salary", WidgetKind::Text));
    m_salaryValue = dynamic_cast<gui::Text*>(FindFixed(*this, u"salaryvalue", WidgetKind::Text));
    auto* satisfaction = dynamic_cast<gui::Text*>(FindFixed(*this, u"satwork", WidgetKind::Text));
    auto* marker =
        dynamic_cast<gui::Picture*>(FindFixed(*this, u"selecteditem", WidgetKind::Picture));
    m_skillBack = FindFixed(*this, u"attractivenesslevelback", WidgetKind::Picture);
    m_satisfactionBar = objectlist::CreateRowBar(*this, u"satworkbargreen", u"satworkbarred");
    m_skillBar =
        objectlist::CreateRowBar(*this, u"attractivenesslevel_full", u"attractivenesslevel_empty");
    // The widgets are looked up first and tested together, so a single missing one makes the whole
    // row fail before texts or the marker are set.
    if (!salary || !m_salaryValue || !satisfaction || !marker || !m_skillBack ||
        !m_satisfactionBar || !m_skillBar)
    {
        return false;
    }
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"stafflist");
    satisfaction->SetText(language.GetText(u"satwork"), true);
    salary->SetText(language.GetText(u"salary"), true);
    SetSelectionMarker(marker);
    return true;
}

void GuiStaffListEntry::UpdateFromObject(const GameObjectPtr& object)
{
    // The bar shows the need inverted: a value of 0.25 fills it to 0.75. A member without the need
    // counts as 1 and therefore gets an empty bar.
    objectlist::ShowRowBar(m_satisfactionBar, 1.0f - StaffWorkNeed(*object), 1.0f, false);

    // Without a SALARY variable the text is left as it was.
    if (const int32_t* salary = object->FindVariableQuiet<int32_t>(SALARY))
    {
        m_salaryValue->SetText(ToWString(*salary), true);
    }

    const auto* progress = object->FindVariableQuiet<STDvector<float>>(SKILLPROGRESSLIST);
    const size_t total = progress ? progress->size() : 0;
    // A skill counts as learned only at exactly 1.0; one at 0.9 adds to the total alone. With five
    // skills and two learned, the bar gets 0.4 as fill and 1.0 as second value. With seven skills
    // the total comes to 1.4, which ShowRowBar cuts to 1.
    const size_t learned =
        progress ? size_t(std::count(progress->begin(), progress->end(), 1.0f)) : size_t{0};
    // A member with one skill or none has nothing to show.
    const float scale = total > 1 ? kStaffSkillStep : 0.0f;
    objectlist::ShowRowBar(m_skillBar, float(learned) * scale, float(total) * scale, true);
    // The order matters: the back picture is raised first and the bar second, so the bar ends up
    // in front of it.
    BringToFront(m_skillBack);
    BringToFront(m_skillBar);
}
