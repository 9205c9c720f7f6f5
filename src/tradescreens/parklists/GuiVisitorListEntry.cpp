/*
 * Builds a visitor row from its layout widgets and fills it from three optional variables of the
 * visitor. BuildEntryWidgets has to succeed before UpdateFromObject runs, since the credits text
 * is written without a null check.
 */
#include "tradescreens/parklists/GuiVisitorListEntry.h"

#include "core/StringConvert.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/Keywords.h"
#include "tradescreens/parklists/ObjectListRowWidgets.h"

namespace {

// Five levels fill the bar.
constexpr float kVisitorLevelStep = 0.2f;

} // namespace

bool GuiVisitorListEntry::BuildEntryWidgets()
{
    using gui::WidgetKind;
    using objectlist::FindFixed;
    // These widgets are not stored, but the row fails without them. Finding the back picture here,
    // ahead of the bars, also puts it behind the level bar, which is brought to the front later.
    if (!objectlist::FindAllFixed(*this, {{u"satisfaction", WidgetKind::Text},
                                          {u"credits", WidgetKind::Text},
                                          {u"attractivenesslevelback", WidgetKind::Picture}}))
    {
        return false;
    }
    m_credits = dynamic_cast<gui::Text*>(FindFixed(*this, u"creditsvalue", WidgetKind::Text));
    auto* marker =
        dynamic_cast<gui::Picture*>(FindFixed(*this, u"selecteditem", WidgetKind::Picture));
    m_satisfactionBar =
        objectlist::CreateRowBar(*this, u"satisfactionbargreen", u"satisfactionbarred");
    m_levelBar =
        objectlist::CreateRowBar(*this, u"attractivenesslevel_full", u"attractivenesslevel_empty");
    if (!m_credits || !marker || !m_satisfactionBar || !m_levelBar)
    {
        return false;
    }
    SetSelectionMarker(marker);
    return true;
}

void GuiVisitorListEntry::UpdateFromObject(const GameObjectPtr& object)
{
    // A visitor without a satisfaction value is shown as fully satisfied.
    const float* satisfaction = object->FindVariableQuiet<float>(SATISFACTION);
    objectlist::ShowRowBar(m_satisfactionBar, satisfaction ? *satisfaction : 1.0f, 1.0f, false);

    const uint32_t* level = object->FindVariableQuiet<uint32_t>(ATTRACTIVENESSLEVEL);
    // A missing level counts as 1 and fills 0.2 of the bar. Level 3 gives 0.6; level 7 gives 1.4,
    // which ShowRowBar cuts to 1.
    const float shown = static_cast<float>(level ? *level : 1u) * kVisitorLevelStep;
    objectlist::ShowRowBar(m_levelBar, shown, shown, false);

    const int32_t* money = object->FindVariableQuiet<int32_t>(MONEY);
    // The text is written on each update, with 0 for a visitor without MONEY, so an earlier amount
    // does not stay on display.
    m_credits->SetText(ToWString(money ? *money : 0), true);
}
