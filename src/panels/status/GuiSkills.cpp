/*
 * Builds one row per skill of the focused staff member and rebuilds them all from a timer while
 * the panel is shown. Each Refresh saves the switches of the old rows, clears the list, resolves
 * the focused object to a staff member and reads its skill lists again. A player's switch lives
 * only in its row and in that saved copy until OnOk writes it into the staff member's own list.
 * Init must have found the widgets first, so the work is skipped while IsLoaded is false.
 */
#include "panels/status/GuiSkills.h"

#include "app/events/EventSystem.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "panels/SettingsRowTemplates.h"
#include "panels/command/CommandItemChecks.h"
#include "panels/statistics/StatisticWidgets.h"
#include "panels/status/GuiSkillsEntry.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"

namespace {

// The four skill lists of a staff member, present and of one length.
struct SkillLists
{
    const STDvector<String>* names = nullptr;
    const STDvector<float>* progress = nullptr;
    // Not const, as OnOk writes the switches through it into the staff member's own variable.
    STDvector<bool>* active = nullptr;
    const STDvector<int32_t>* salaries = nullptr;

    explicit SkillLists(GameObject& staff)
        : names(staff.FindVariableQuiet<STDvector<String>>(SKILLLIST)),
          progress(staff.FindVariableQuiet<STDvector<float>>(SKILLPROGRESSLIST)),
          active(staff.FindVariableQuiet<STDvector<bool>>(SKILLACTIVELIST)),
          salaries(staff.FindVariableQuiet<STDvector<int32_t>>(SKILLSALARYLIST))
    {
    }
    // Tests the pointers first, since a missing variable gives null. Refresh may index all four
    // lists with one i only when this holds: names 3, progress 3, active 2 gives false and no
    // rows.
    bool Match() const
    {
        return names && progress && active && salaries && names->size() == progress->size() &&
               names->size() == active->size() && names->size() == salaries->size();
    }
};

} // namespace

GuiSkills& GUISKILLS()
{
    return ScreenSingleton<GuiSkills>();
}

GuiSkills::GuiSkills() : GuiAppContainer(u"skills") {}

bool GuiSkills::Init()
{
    for (const char16_t* name : {u"cancel", u"layoff", u"ok"})
    {
        // The builder would stand a blank button in for a missing one.
        if (!screens::FindRequired<gui::Button>(*this, name, gui::WidgetKind::Button))
        {
            return false;
        }
    }
    screens::BindButton(*this, u"cancel", [this] { Hide(); });
    screens::BindButton(*this, u"layoff", [this] { OnLayOff(); });
    screens::BindButton(*this, u"ok", [this] { OnOk(); });
    m_caption = screens::FindRequired<gui::Text>(*this, u"captiontext", gui::WidgetKind::Text);
    m_nameTemplate =
        screens::FindHiddenTemplate<gui::Text>(*this, u"skill01", gui::WidgetKind::Text);
    if (!m_caption || !m_nameTemplate || !m_templates.Find(*this, u"bargreen", u"barred"))
    {
        return false;
    }
    m_barBackTemplate =
        screens::FindHiddenTemplate<gui::Picture>(*this, u"barback", gui::WidgetKind::Picture);
    m_list = screens::FindRequired<gui::ScrollableContainer>(*this, u"settings",
                                                             gui::WidgetKind::ScrollableContainer);
    if (!m_barBackTemplate || !m_list ||
        !AddScrollBarToContainer(u"skillsscroll_top", u"skillsscroll_bottom", u"skillsscroll_back",
                                 u"skillsscroll_thumb", m_list, this))
    {
        return false;
    }
    m_list->ResetTable();
    m_list->SetNrColls(1);
    m_list->SetColumnWidth(0, 1.0f);
    float rowWidth = 0.0f;
    float rowHeight = 0.0f;
    // Converts the row template's pixel height to the list's relative units, so that rows keep
    // that height; rowWidth is only a by-product.
    m_list->PixelSizeToRelative(rowWidth, rowHeight, 0, m_templates.GetRowBack()->GetPixelHeight());
    m_list->SetRowHeight(rowHeight);
    m_list->SetScrollPosition(0.0f);
    return true;
}

void GuiSkills::OnShow()
{
    if (!IsLoaded())
    {
        return;
    }
    m_update.Start(
        std::make_unique<MethodEventCallback<GuiSkills>>(this, &GuiSkills::OnTimedUpdate),
        kUpdateTicks, 0);
    Refresh();
    GuiAppContainer::OnShow();
}

void GuiSkills::OnHide()
{
    if (!IsLoaded())
    {
        return;
    }
    // Stopped first, so that no tick rebuilds rows for a hidden panel; the zero id below turns
    // OnOk and OnLayOff into no-ops.
    m_update.Stop();
    ClearEntries();
    m_objectId = 0;
    GuiAppContainer::OnHide();
}

bool GuiSkills::OnTimedUpdate(const EventData& /*event*/)
{
    Refresh();
    return false;
}

// Id 0, an unknown id and a staff home without a linked member give an empty pointer. Any other
// object comes back as it is, so Refresh tests for SKILLLIST itself.
GameObjectPtr GuiSkills::ResolveStaff(uint32_t id) const
{
    GameObjectPtr object = id ? GAMEOBJECTMANAGER().FindObject(id) : GameObjectPtr();
    if (!object)
    {
        return object;
    }
    const String* kind = object->FindVariableQuiet<String>(KIND);
    if (kind && *kind == "staffhome")
    {
        const uint32_t staffId = FindLinkedObjectWithFlag(object, STAFF, 0);
        return staffId ? GAMEOBJECTMANAGER().FindObject(staffId) : GameObjectPtr();
    }
    return object;
}

void GuiSkills::ClearEntries()
{
    m_entries.clear();
    if (m_list)
    {
        m_list->RemoveAllItems();
    }
}

void GuiSkills::Refresh()
{
    if (!IsLoaded())
    {
        return;
    }
    // Must come before ClearEntries, which drops the rows holding the switches. With no rows the
    // earlier copy stays, so moving the focus to an object without skills and back to the same
    // staff member keeps the switches.
    if (!m_entries.empty())
    {
        m_pendingActive.clear();
        for (const GuiSkillsEntry* entry : m_entries)
        {
            m_pendingActive.push_back(entry->IsActive());
        }
    }
    ClearEntries();
    m_objectId = SettingsPanelFocusedId();
    const GameObjectPtr staff = ResolveStaff(m_objectId);
    if (!staff || !staff->FindVariableQuiet<STDvector<String>>(SKILLLIST))
    {
        return;
    }
    m_list->SetScrollPosition(0.0f);
    const SkillLists lists(*staff);
    if (lists.Match())
    {
        // Three switches made on staff member 7 are kept while 7 stays in focus with three skills;
        // with 9 in focus, or a fourth skill, the active list is read instead.
        const size_t count = lists.names->size();
        // Unwritten switches carry over only to the staff member they were made on.
        const bool usePending = m_pendingActive.size() == count && m_pendingObjectId == staff->id;
        LanguageImpl& language = LANGUAGE();
        for (size_t i = 0; i < count; ++i)
        {
            language.SelectFolder(u"skills");
            const WString key = NarrowToWide((*lists.names)[i]);
            const bool active = usePending ? m_pendingActive[i] : bool((*lists.active)[i]);
            AddEntry(i, language.GetText(key.c_str()), (*lists.progress)[i], active,
                     (*lists.salaries)[i]);
        }
    }
    // Set only now, as usePending above needs the id from the previous rebuild.
    m_pendingObjectId = staff->id;
    m_list->ContentChanged();
}

void GuiSkills::PlaceInRow(gui::Component& widget, const gui::Component& source) const
{
    // With a list at x 100 and 400 wide, a template at x 200 and 80 wide gets x 0.25 and width
    // 0.2. A list of zero width gives scale 0 instead of a division by zero.
    const int32_t listWidth = m_list->GetPixelWidth();
    const float scale = listWidth ? 1.0f / static_cast<float>(listWidth) : 0.0f;
    widget.SetRelativeRect(static_cast<float>(source.GetPixelX() - m_list->GetPixelX()) * scale,
                           0.0f, static_cast<float>(source.GetPixelWidth()) * scale, 1.0f, true);
}

void GuiSkills::AddEntry(size_t row, const WString& name, float progress, bool active,
                         int32_t salary)
{
    auto* entry = new GuiSkillsEntry(static_cast<int32_t>(row), salary, progress);
    m_list->AddComponentInTable(entry, false, false);
    gui::Text* text = m_nameTemplate->Clone();
    gui::Picture* barBack = gui::Picture::CreateFromRecord(*m_barBackTemplate);
    gui::LifeBar* bar = m_templates.GetBar()->Clone();
    gui::Button* enable = m_templates.GetEnable()->Clone();
    gui::Button* disable = m_templates.GetDisable()->Clone();
    const std::pair<gui::Component*, const gui::Component*> widgets[] = {
        {text, m_nameTemplate},
        {barBack, m_barBackTemplate},
        {bar, m_templates.GetBar()},
        {enable, m_templates.GetEnable()},
        {disable, m_templates.GetDisable()},
    };
    for (const auto& [widget, source] : widgets)
    {
        widget->SetVisible(true);
        entry->AddComponent(widget, true, false);
        PlaceInRow(*widget, *source);
    }
    if (row % 2 == 1)
    {
        AddRowStripe(*entry, *m_templates.GetRowBack());
    }
    // Raised after the stripe and the bar's background were added, so that neither covers it.
    entry->BringToFront(bar);
    text->SetText(name, true);
    // Attach goes before SetActive, which uses the button pointers that are null until then.
    entry->Attach(bar, enable, disable);
    entry->SetActive(active);
    m_entries.push_back(entry);
}

void GuiSkills::OnOk()
{
    if (!IsLoaded() || m_objectId == 0)
    {
        return;
    }
    if (const GameObjectPtr staff = ResolveStaff(m_objectId); staff && !m_entries.empty())
    {
        // The lists may have changed since the last rebuild, so the lengths are tested again; on a
        // mismatch nothing is written, yet the panel closes.
        SkillLists lists(*staff);
        if (lists.names && lists.progress && lists.active &&
            lists.names->size() == m_entries.size() && lists.progress->size() == m_entries.size() &&
            lists.active->size() == m_entries.size())
        {
            for (size_t i = 0; i < m_entries.size(); ++i)
            {
                (*lists.active)[i] = m_entries[i]->IsActive();
            }
        }
    }
    // Otherwise the next showing for the same staff member could prefer the saved copy to the
    // list.
    m_pendingActive.clear();
    Hide();
}

void GuiSkills::OnLayOff()
{
    if (!IsLoaded() || m_objectId == 0)
    {
        return;
    }
    // A staff home stands for the staff member living there, never for itself.
    if (const GameObjectPtr staff = ResolveStaff(m_objectId))
    {
        commanditems::RemoveSold(staff->id);
    }
    // Closes without writing the switches.
    Hide();
}
