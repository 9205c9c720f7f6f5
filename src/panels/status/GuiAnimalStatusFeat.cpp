/*
 * Lists the tricks the selected animal has, keeps their bars current and shows the details of the
 * one clicked. Each showing starts the timer, clears the selection and refills the list with a row
 * per trick code found among the animal's variables. Rows call back through SelectEntry on a click
 * and can ask for a rebuild, which the timed update carries out only after its loop over the rows,
 * since a refill deletes them.
 */
#include "panels/status/GuiAnimalStatusFeat.h"

#include "app/events/EventCallback.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "gui/KeyCodes.h"
#include "gui/Manager.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "panels/PanelServices.h"
#include "panels/status/GuiAnimalStatus.h"
#include "panels/status/GuiAnimalStatusFeatEntry.h"
#include "panels/status/NeedTexts.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"

GuiAnimalStatusFeat& GUIANIMALSTATUSFEAT()
{
    return ScreenSingleton<GuiAnimalStatusFeat>();
}

const std::vector<int32_t>& GuiAnimalStatusFeat::TrickCodes()
{
    // Built once, on the first call, from three inclusive ranges with 11 + 3 + 4 = 18 codes. The
    // ranges must stay in rising order, as the list is promised to be ascending; codes in the
    // gaps, such as 261, are never looked up.
    static const std::vector<int32_t> codes = [] {
        std::vector<int32_t> list;
        for (const auto& [first, last] : {std::pair{250, 260}, {265, 267}, {271, 274}})
        {
            for (int32_t code = first; code <= last; ++code)
            {
                list.push_back(code);
            }
        }
        return list;
    }();
    return codes;
}

GuiAnimalStatusFeat::GuiAnimalStatusFeat() : GuiAppContainer(u"animalstatus_feat", -0.5f, 0.0f) {}

bool GuiAnimalStatusFeat::Init()
{
    using gui::WidgetKind;
    auto* caption = screens::FindRequired<gui::Text>(*this, u"captionname", WidgetKind::Text);
    m_featName = screens::FindRequired<gui::Text>(*this, u"featname", WidgetKind::Text);
    gui::Button* exit = screens::BindButton(*this, u"exit", [this] { OnExit(); });
    m_list = screens::FindRequired<gui::ScrollableContainer>(*this, u"feats",
                                                             WidgetKind::ScrollableContainer);
    m_descriptionBox = screens::FindRequired<gui::ScrollableContainer>(
        *this, u"description", WidgetKind::ScrollableContainer);
    if (!caption || !m_featName || !exit || !m_list || !m_descriptionBox ||
        !screens::FindRequired<gui::Button>(*this, u"exitanimalstatus_feat", WidgetKind::Button))
    {
        return false;
    }
    // This button closes the tab alone. The one named exit, which also answers to Escape, closes
    // the whole animal window through OnExit.
    screens::BindButton(*this, u"exitanimalstatus_feat", [this] { Hide(); });
    exit->AddAcceptedKey(gui::kKeyEscape);
    BringToFront(caption);
    BringToFront(m_featName);
    if (!AddScrollBarToContainer(u"scrollitem_top", u"scrollitem_bottom", u"scrollitem_back",
                                 u"scrollitem_thumb", m_list, this) ||
        !SetUpGridTable(m_list, u"featlistentry_"))
    {
        return false;
    }
    // Kept only once the list has its scroll bar; ShowImmediately restores from it before the tab
    // appears.
    m_barHome.Keep(*m_list);
    if (!AddScrollBarToContainer(u"scrolldescription_top", u"scrolldescription_bottom",
                                 u"scrolldescription_back", u"scrolldescription_thumb",
                                 m_descriptionBox, this))
    {
        return false;
    }
    // The description text is made here and placed inside the scroll box, slightly smaller than
    // the box, so that long texts can scroll.
    m_description = new gui::Text();
    m_description->SetParent(m_descriptionBox, true, true, false, true);
    m_description->SetRelativeRect(0.0f, 0.0f, 0.99f, 0.99f, true);
    return true;
}

void GuiAnimalStatusFeat::OnShow()
{
    if (!IsInitialised())
    {
        return;
    }
    m_update.Start(std::make_unique<MethodEventCallback<GuiAnimalStatusFeat>>(
                       this, &GuiAnimalStatusFeat::UpdateValues),
                   ShownTimer::TicksIn(0.2f), 1);
    // The clearing comes before the refill, while the rows of the last showing still exist; it
    // also removes the name and description left from then.
    ClearSelection();
    FillList();
    GuiAppContainer::OnShow();
}

void GuiAnimalStatusFeat::OnHide()
{
    m_update.Stop();
    GuiAppContainer::OnHide();
}

void GuiAnimalStatusFeat::ShowImmediately()
{
    m_barHome.Restore(m_list);
    GuiAppContainer::ShowImmediately();
}

void GuiAnimalStatusFeat::OnExit()
{
    Hide();
    GUIANIMALSTATUS().Hide();
}

void GuiAnimalStatusFeat::FillList()
{
    if (!IsInitialised())
    {
        return;
    }
    // The pointers are dropped before the list deletes the rows, so m_rows never refers to a
    // deleted row, even when the function returns early below.
    m_rows.clear();
    m_list->RemoveAllItems();
    m_list->ScrollToTop();
    m_list->ResetTable();
    const GameObjectPtr animal = GAMEOBJECTMANAGER().FindObject(PANELSERVICES().SelectedAnimalId());
    if (!animal)
    {
        ERRORLOG()
            .At(u"Source\\GuiAnimalStatusFeat", __LINE__)
            .Debug("Can't collect feats from empty animal!");
        return;
    }
    for (const int32_t code : TrickCodes())
    {
        // The presence of the variable decides, not its value: a trick at level 0 still gets a
        // row.
        if (!animal->FindVariableQuiet<float>(NeedVariableKey(code)))
        {
            continue;
        }
        auto* row = new GuiAnimalStatusFeatEntry(animal->id, code);
        // The layer is loaded before Refresh, which makes no icon on a row that is not
        // initialised.
        row->LoadLayer(false);
        m_list->AddComponentInTable(row, false, false);
        row->Refresh();
        m_rows.push_back(row);
        row->SetTextColors(look.textColor, look.textShadowColor);
        row->ShowSelection(false);
    }
    m_list->UpdateScroll();
    // The animal was there for every row just made.
    m_rebuildRequested = false;
}

void GuiAnimalStatusFeat::RebuildIfRequested()
{
    if (m_rebuildRequested)
    {
        // Cleared before the refill because FillList returns early when the animal is gone; a
        // request left standing would repeat the refill and its log entry on every update.
        m_rebuildRequested = false;
        FillList();
    }
}

void GuiAnimalStatusFeat::ClearSelection()
{
    if (!IsInitialised())
    {
        return;
    }
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"animalstatus_feat");
    m_featName->SetText(language.GetText(u"noitem"), true);
    SetDescription(u"");
    for (GuiAnimalStatusFeatEntry* row : m_rows)
    {
        row->ShowSelection(false);
    }
}

void GuiAnimalStatusFeat::SelectEntry(GuiAnimalStatusFeatEntry* row)
{
    if (!IsInitialised() || !row)
    {
        return;
    }
    // The mark is taken from all rows first, so only the clicked one ends up marked. The name and
    // description must be written afterwards, since clearing overwrites both.
    ClearSelection();
    row->ShowSelection(true);
    SetDescription(row->GetDescription());
    m_featName->SetText(row->GetName(), true);
}

void GuiAnimalStatusFeat::SetDescription(const WString& text)
{
    // The box goes to the top before the text is laid out and again once its extent is updated, so
    // a new description starts at its first line however far the last one was scrolled.
    m_descriptionBox->SetScrollPosition(0.0f);
    m_description->SetRelativeRect(0.0f, 0.0f, 0.99f, 0.99f, true);
    m_description->SetText(text, true);
    m_descriptionBox->UpdateScroll();
    m_descriptionBox->SetScrollPosition(0.0f);
}

bool GuiAnimalStatusFeat::UpdateValues(const EventData& /*event*/)
{
    const gui::Manager* manager = gui::Manager::Find();
    // The timer may fire while the tab is not yet visible or already closing; such a step does
    // nothing, and a rebuild request waits for a later one.
    if (IsInitialised() && manager && manager->IsInitialised() && IsVisible() && !IsHiding())
    {
        for (GuiAnimalStatusFeatEntry* row : m_rows)
        {
            row->UpdateBar();
        }
        RebuildIfRequested();
    }
    return false;
}
