/*
 * Drives a map picker: a list of levels next to the picture, description, start credits, park
 * level and option switches of the selected one. OnShow calls ReloadMaps and builds a row for each
 * entry of m_summaries; m_selectedIndex then addresses both lists, so a row's index must match its
 * summary's place. OnEntryPressed and ToggleSetting change a MapInfo and end in RefreshSelection,
 * which copies the selected one to the widgets. StartSelected resumes a saved game or turns the
 * summary into start settings. Init must succeed first, since the widgets it finds are used
 * throughout.
 */
#include "screens/maps/GuiBaseMapSelection.h"

#include "app/Application.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/files/FileAccess.h"
#include "game/level/LevelLists.h"
#include "game/level/LevelSettings.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/textures/TextureManager.h"
#include "gui/KeyCodes.h"
#include "gui/dialogs/MessageBoxW.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "park/ParkServices.h"
#include "park/economy/StatisticLink.h"
#include "park/ui/GuiManager.h"
#include "screens/GameLocationLink.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenServices.h"
#include "screens/frontend/GuiMainMenu.h"
#include "screens/widgets/ScreenWidgets.h"
#include "screens/widgets/SpinControlStartCredits.h"

#include <algorithm>

using screens::FindRequired;

namespace {

// The null check is needed in normal use: ClearLevelShot leaves the picture without a texture, and
// the next SetLevelShot passes that null on to here.
void ReleaseLevelShot(GuiTexture* texture)
{
    if (TextureManager* textures = GUIGRAPHICS().textures; textures && texture)
    {
        textures->ReleaseTexture(texture);
    }
}

bool EditorDialogOpen()
{
    const Application* application = GetApplication();
    return application && application->IsEditorDialogOpen();
}

void ScrollToTop(gui::ScrollableContainer& box)
{
    if (gui::ScrollBar* bar = box.GetVerticalScrollBar())
    {
        bar->ScrollTo(0.0f);
    }
}

// The place of a template laid over the list, relative to the list's own rectangle.
float RelativeXInList(const gui::Component& widget, const gui::Component& list)
{
    // Converts from the scale both widgets share to the list's own: a template at 0.35 over a list
    // that starts at 0.1 and is 0.5 wide lies at (0.35 - 0.1) / 0.5 = 0.5. A list without width
    // gives 0 instead of a division by zero.
    return list.GetRelativeWidth() > 0.0f
               ? (widget.GetRelativeX() - list.GetRelativeX()) / list.GetRelativeWidth()
               : 0.0f;
}

float RelativeYInList(const gui::Component& widget, const gui::Component& list)
{
    return list.GetRelativeHeight() > 0.0f
               ? (widget.GetRelativeY() - list.GetRelativeY()) / list.GetRelativeHeight()
               : 0.0f;
}

} // namespace

// The screen stays where it is when it shows.
GuiBaseMapSelection::GuiBaseMapSelection() : GuiAppContainer(kLayer, 0.0f, 0.0f) {}

GuiBaseMapSelection::~GuiBaseMapSelection()
{
    // A texture other than the layout's is released, and the picture is set back to the layout's
    // so that it does not keep a released one.
    if (m_levelShot && m_levelShot->GetTexture() != m_defaultLevelShot)
    {
        ReleaseLevelShot(m_levelShot->GetTexture());
        m_levelShot->SetTexture(m_defaultLevelShot, 1.0f, 1.0f);
    }
}

bool GuiBaseMapSelection::Init()
{
    // Once the layer is loaded a repeated call ends here, before the widgets made below with new
    // are added a second time.
    if (IsLoaded())
    {
        return true;
    }
    // The templates come first because the row height of the list is worked out from one of them.
    if (!FindTemplates())
    {
        return false;
    }
    m_back = screens::BindButton(*this, u"back", [this] { OnBack(); });
    m_back->AddAcceptedKey(gui::kKeyEscape);
    m_continue = screens::BindButton(*this, u"continue", [this] { Continue(); });
    // Stays off until RefreshSelection finds a selected map that may be started.
    m_continue->SetEnabled(false);

    m_mapList = FindWidget<gui::ScrollableContainer>(this, u"maplist",
                                                     gui::WidgetKind::ScrollableContainer);
    m_mapList->SetNrColls(1);
    m_mapList->SetColumnWidth(0, 1.0f);
    // Row heights are a share of the list's height: a template 0.05 high over a list 0.5 high
    // gives 0.1, so ten rows fit in view. The check avoids dividing by a zero height.
    m_mapList->SetRowHeight(m_mapList->GetRelativeHeight() > 0.0f
                                ? m_rowBackTemplate->GetRelativeHeight() /
                                      m_mapList->GetRelativeHeight()
                                : 0.0f);
    m_descriptionBox = FindWidget<gui::ScrollableContainer>(this, u"mapdescription",
                                                            gui::WidgetKind::ScrollableContainer);
    m_description = new gui::Text();
    m_descriptionBox->AddComponent(m_description, true, false);
    if (!AddScrollBarToContainer(u"scroll_maplist_top", u"scroll_maplist_bottom",
                                 u"scroll_maplist_back", u"scroll_maplist_thumb", m_mapList,
                                 this) ||
        !AddScrollBarToContainer(u"scroll_mapdescription_top", u"scroll_mapdescription_bottom",
                                 u"scroll_mapdescription_back", u"scroll_mapdescription_thumb",
                                 m_descriptionBox, this))
    {
        return false;
    }

    m_levelShot = FindWidget<gui::Picture>(this, u"mapshot", gui::WidgetKind::Picture);
    m_levelShot->SetVisible(false);
    m_creditsValue = FindRequired<gui::Text>(*this, u"creditsvalue", gui::WidgetKind::Text);
    auto* creditsLabel = FindRequired<gui::Text>(*this, u"credits", gui::WidgetKind::Text);
    if (!m_creditsValue || !creditsLabel)
    {
        return false;
    }
    m_creditsValue->SetText(u"0", true);
    m_creditsSpin = new gui::SpinControlStartCredits(this, m_creditsValue, creditsLabel);
    BindSpinButtons(m_creditsSpin, this, u"decrease_credits", u"increase_credits");

    m_decreaseLevel =
        screens::BindButton(*this, u"decrease_level", [this] { DecreaseParkLevel(); });
    m_increaseLevel =
        screens::BindButton(*this, u"increase_level", [this] { IncreaseParkLevel(); });
    auto* levelFull = FindWidget<gui::Picture>(this, u"levelfull", gui::WidgetKind::Picture);
    m_parkLevelBar = CreateLifeBarAt(this, true, true, levelFull, u"levelempty");

    if (!BuildSettingRows())
    {
        return false;
    }
    screens::PassClicksThrough(*this, u"back");
    screens::PassClicksThrough(*this, u"continue");
    return true;
}

// The widgets found here are patterns: CreateEntry takes the look, place or size of its row parts
// from them, so the originals are hidden. A missing selection template makes Init fail.
bool GuiBaseMapSelection::FindTemplates()
{
    m_solvedTemplate = FindWidget<gui::Picture>(this, u"solved", gui::WidgetKind::Picture);
    m_lockedTemplate = FindWidget<gui::Picture>(this, u"locked", gui::WidgetKind::Picture);
    m_unlockedTemplate = FindWidget<gui::Picture>(this, u"unlocked", gui::WidgetKind::Picture);
    m_selectedTemplate =
        FindRequired<gui::Picture>(*this, u"containerselected", gui::WidgetKind::Picture);
    if (!m_selectedTemplate)
    {
        return false;
    }
    m_rowBackTemplate = FindWidget<gui::Picture>(this, u"containerback", gui::WidgetKind::Picture);
    m_nameTemplate = FindWidget<gui::Text>(this, u"mapname", gui::WidgetKind::Text);
    for (gui::Component* widget : std::initializer_list<gui::Component*>{
             m_solvedTemplate, m_lockedTemplate, m_unlockedTemplate, m_selectedTemplate,
             m_rowBackTemplate, m_nameTemplate})
    {
        widget->SetVisible(false);
    }
    return true;
}

// Collects a column of numbered widgets. The first one, the prefix plus "0", tells how many copies
// there are: with the prefix "setting_0_" and two copies down, the names are "setting_0_0" and
// "setting_0_1". A missing first widget, or one without grid data, gives false, and through
// BuildSettingRows that fails Init.
template <typename Widget, typename Find>
bool GuiBaseMapSelection::CollectCopies(std::u16string_view prefix, std::vector<Widget*>& copies,
                                        Find find)
{
    copies.clear();
    Widget* first = find(WString(prefix) + u"0");
    int32_t copiesX = 0;
    int32_t copiesY = 0;
    if (!first || !first->GetGridIndex(copiesX, copiesY))
    {
        return false;
    }
    for (int32_t i = 0; i < copiesY; ++i)
    {
        Widget* copy = find(WString(prefix) + ToWString(i));
        BringToFront(copy);
        // The position in this vector is also the bit number in MapInfo's flags, which
        // ShowSettings and ToggleSetting rely on, so the order of the copies must not change.
        copies.push_back(copy);
    }
    return true;
}

bool GuiBaseMapSelection::BuildSettingRows()
{
    auto text = [this](const WString& name) {
        return FindWidget<gui::Text>(this, name, gui::WidgetKind::Text);
    };
    auto picture = [this](const WString& name) {
        return FindWidget<gui::Picture>(this, name, gui::WidgetKind::Picture);
    };
    // Enable and disable buttons share one handler, which finds out from the clicked widget which
    // setting is meant.
    auto toggle = [this](const WString& name) {
        gui::Button* button = nullptr;
        GetButtonWithCallback1Param(
            this, name, [this](gui::Component* clicked) { ToggleSetting(clicked); }, &button);
        return button;
    };
    if (!CollectCopies<gui::Text>(u"setting_0_", m_settingTexts, text) ||
        !CollectCopies<gui::Button>(u"disable_0_", m_disableButtons, toggle) ||
        !CollectCopies<gui::Button>(u"enable_0_", m_enableButtons, toggle) ||
        !CollectCopies<gui::Picture>(u"enable_dis_0_", m_enabledPictures, picture) ||
        !CollectCopies<gui::Picture>(u"disable_dis_0_", m_disabledPictures, picture))
    {
        return false;
    }
    // The current text entry is the screen's own while its layer loads.
    constexpr const char16_t* kSettingNames[] = {u"UnlimitedCreditLine", u"UnlockedFacilities"};
    // The smaller count bounds the loop, so a layout with fewer rows than names is not overrun,
    // and rows beyond the names keep the layout's text.
    for (size_t i = 0; i < std::min(m_settingTexts.size(), std::size(kSettingNames)); ++i)
    {
        m_settingTexts[i]->SetText(LANGUAGE().GetText(kSettingNames[i]), true);
    }
    return true;
}

GuiMapSelectionEntry* GuiBaseMapSelection::CreateEntry(const WString& displayName, int32_t index,
                                                       bool shaded)
{
    if (!IsLoaded())
    {
        return nullptr;
    }
    auto* row = new GuiMapSelectionEntry();
    m_mapList->AddComponentInTable(row, false, false);

    // Each later part goes in front of the ones before: the background stays
    // behind the highlight, and both behind the name and the state icons.
    gui::Picture* background =
        shaded ? gui::Picture::CreateFromRecord(*m_rowBackTemplate) : new gui::Picture();
    row->AddComponent(background, true, true);
    background->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);
    background->SetVisible(shaded);
    row->background = background;

    auto* name = new gui::Text();
    row->AddComponent(name, true, true);
    name->SetRelativePos(RelativeXInList(*m_nameTemplate, *m_mapList),
                         RelativeYInList(*m_nameTemplate, *m_mapList), false);
    // The template's relative size refers to its own parent and not to the row, so the size is
    // carried over in pixels.
    name->SetPixelSize(m_nameTemplate->GetPixelWidth(), m_nameTemplate->GetPixelHeight(), true);
    name->SetText(displayName, true);
    name->SetVisible(true);
    row->nameText = name;

    row->index = index;
    row->AddHandler1Param(gui::EventOf(gui::GuiEvent::Press),
                          [this](gui::Component* pressed) { OnEntryPressed(pressed); });
    row->AddHandler1Param(gui::EventOf(gui::GuiEvent::DoubleClick),
                          [this](gui::Component* clicked) { OnEntryDoubleClick(clicked); });

    row->selectedHighlight = CopyIntoRow(m_selectedTemplate, *row);
    row->selectedHighlight->SetVisible(false);
    // The highlight was added after the name and would cover it, so the name is raised again. The
    // state icons are added later and come out in front of both.
    row->BringToFront(name);
    LanguageImpl& language = LANGUAGE();
    // RebuildEntries has the folder of map names selected when it calls this, so the screen's own
    // folder must be chosen before the tooltips are read.
    language.SelectFolder(kLayer);
    row->solvedIcon = CopyIntoRow(m_solvedTemplate, *row);
    row->solvedIcon->SetTooltip(language.GetText(u"solved"));
    row->lockedIcon = CopyIntoRow(m_lockedTemplate, *row);
    row->lockedIcon->SetTooltip(language.GetText(u"locked"));
    row->unlockedIcon = CopyIntoRow(m_unlockedTemplate, *row);
    row->unlockedIcon->SetTooltip(language.GetText(u"unlocked"));

    row->UpdateStateIcons();
    row->SetInitialised(true);
    row->Update();
    return row;
}

gui::Picture* GuiBaseMapSelection::CopyIntoRow(const gui::Picture* source,
                                               GuiMapSelectionEntry& row)
{
    gui::Picture* copy = gui::Picture::CreateFromRecord(*source);
    row.AddComponent(copy, true, true);
    copy->SetRelativeY(source->GetRelativeY() - m_mapList->GetRelativeY(), true);
    return copy;
}

void GuiBaseMapSelection::RebuildEntries()
{
    m_mapList->RemoveAllItems();
    // The stored row pointers have to go together with the list's items, or ShowHighlight would
    // reach for rows that are no longer in the list.
    m_rows.clear();
    m_mapList->ResetTable();
    LanguageImpl& language = LANGUAGE();
    for (size_t i = 0; i < m_summaries.size(); ++i)
    {
        const MapInfo& summary = m_summaries[i];
        // Chosen again for each row, because CreateEntry switches the language to the screen's own
        // folder.
        language.SelectFolder(u"mapname");
        const WString displayName = language.GetText(summary.fileName.c_str());
        // Rows with an even index, 0, 2, 4 and so on, get the shaded background, so the list is
        // striped.
        GuiMapSelectionEntry* row = CreateEntry(displayName, static_cast<int32_t>(i), i % 2 == 0);
        if (!row)
        {
            continue;
        }
        m_mapList->BringToFront(row);
        row->SetStateBit(GuiMapSelectionEntry::kSolved, summary.solved);
        row->SetStateBit(GuiMapSelectionEntry::kUnlocked, summary.unlocked);
        // CreateEntry updated the icons before the solved and unlocked bits were known, so they
        // are updated again.
        row->UpdateStateIcons();
        m_rows.push_back(row);
    }
    m_mapList->ContentChanged();
}

void GuiBaseMapSelection::OnShow()
{
    if (!IsLoaded())
    {
        return;
    }
    // This must run before SelectRow, which puts a level's picture into the widget: the texture
    // found there now is recorded as the layout's own.
    ClearLevelShot();
    ReloadMaps();
    RebuildEntries();
    if (!m_rows.empty())
    {
        SelectRow(0);
    }
    GuiAppContainer::OnShow();
}

// Takes whatever texture the picture holds as the layout's default. That is right only because
// OnHide has put the default back before the screen shows again.
void GuiBaseMapSelection::ClearLevelShot()
{
    m_defaultLevelShot = m_levelShot->GetTexture();
    m_levelShot->SetTexture(nullptr, 1.0f, 1.0f);
    m_levelShot->RefreshLayout();
    m_levelShot->SetVisible(false);
}

void GuiBaseMapSelection::SelectRow(int32_t index)
{
    // The highlight is taken off while m_selectedIndex still names the old row; after the
    // assignment that row could no longer be found. ShowHighlight ignores an index outside the
    // rows, so a first selection needs no special case.
    ShowHighlight(false);
    m_selectedIndex = index;
    ShowHighlight(true);
    RefreshSelection();
}

void GuiBaseMapSelection::OnHide()
{
    if (!IsLoaded())
    {
        return;
    }
    // Releases the level's picture and puts the layout's texture back, which ClearLevelShot counts
    // on at the next showing.
    SetLevelShot(nullptr);
    m_levelShot->SetVisible(false);
    ShowHighlight(false);
    Container::Hide();
}

void GuiBaseMapSelection::ShowHighlight(bool visible)
{
    if (m_selectedIndex >= 0 && static_cast<size_t>(m_selectedIndex) < m_rows.size())
    {
        m_rows[size_t(m_selectedIndex)]->selectedHighlight->SetVisible(visible);
    }
}

// Gives the level shot picture the texture, or the layout's own one for none,
// releasing the texture it showed before unless that was the layout's.
void GuiBaseMapSelection::SetLevelShot(GuiTexture* texture)
{
    if (m_levelShot->GetTexture() != m_defaultLevelShot)
    {
        ReleaseLevelShot(m_levelShot->GetTexture());
    }
    m_levelShot->SetTexture(texture ? texture : m_defaultLevelShot, 1.0f, 1.0f);
    m_levelShot->RefreshLayout();
}

void GuiBaseMapSelection::OnEntryPressed(gui::Component* pressed)
{
    // The cast gives null for a component that is not a list entry, and such a press is ignored,
    // as is one whose index has no summary.
    auto* row = dynamic_cast<GuiMapSelectionEntry*>(pressed);
    if (!IsLoaded() || !row || row->index < 0 ||
        static_cast<size_t>(row->index) >= m_summaries.size())
    {
        return;
    }
    MapInfo& summary = m_summaries[size_t(row->index)];
    // Pressing a row, even the selected one, discards changed start values: with levelCredits
    // 50000 and startCredits raised to 60000, a press brings back 50000. Only the two change marks
    // are cleared from flags, so the settings switched in the same word survive.
    if (summary.flags & MapInfo::kParkLevelChanged)
    {
        summary.parkLevel = summary.levelParkLevel;
        summary.flags &= ~MapInfo::kParkLevelChanged;
    }
    if (summary.flags & MapInfo::kCreditsChanged)
    {
        summary.startCredits = summary.levelCredits;
        summary.flags &= ~MapInfo::kCreditsChanged;
    }
    SelectRow(row->index);
}

bool GuiBaseMapSelection::ReadMapInfo(size_t index)
{
    return index < m_summaries.size() && m_summaries[index].Read();
}

MapInfo* GuiBaseMapSelection::Selected()
{
    return m_selectedIndex >= 0 && static_cast<size_t>(m_selectedIndex) < m_summaries.size()
               ? &m_summaries[size_t(m_selectedIndex)]
               : nullptr;
}

// Needs a valid selection, as the index is not checked here; StartSelected makes sure of it
// through Selected before calling.
String GuiBaseMapSelection::SelectedFileName() const
{
    const MapInfo& summary = m_summaries[size_t(m_selectedIndex)];
    return WideToNarrow(summary.fileName + summary.extension);
}

void GuiBaseMapSelection::RefreshSelection()
{
    if (!IsLoaded() || m_selectedIndex < 0 || static_cast<size_t>(m_selectedIndex) >= m_rows.size())
    {
        return;
    }
    MapInfo* summary = Selected();
    if (!summary)
    {
        return;
    }
    // Reads the map's details if that has not happened yet. The result is not checked, so after a
    // failed read the widgets show what the summary holds.
    if (!summary->loaded)
    {
        ReadMapInfo(size_t(m_selectedIndex));
    }
    ScrollToTop(*m_descriptionBox);
    m_description->SetRelativeRect(0.0f, 0.0f, 0.99f, 0.99f, true);

    // A level without a picture gives null; SetLevelShot then puts in the layout's texture and the
    // widget is hidden.
    GuiTexture* shot = summary->LoadLevelShot();
    SetLevelShot(shot);
    m_levelShot->SetVisible(shot != nullptr);

    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"mapdescription");
    m_description->SetText(language.GetText(summary->fileName.c_str()), true);
    m_creditsValue->SetText(ToWString(summary->startCredits), true);

    const StatisticLink* statistics = PARKSERVICES().statistics;
    // The bar shows a share of the highest level: park level 5 of 20 gives 0.25. Without the
    // statistics link the maximum counts as 0 and the bar stays empty, which avoids a division by
    // zero.
    const uint16_t maxLevel = statistics ? statistics->GetMaxParkLevel() : 0;
    const float level = maxLevel > 0 ? float(summary->parkLevel) / float(maxLevel) : 0.0f;
    m_parkLevelBar->SetValue(std::clamp(level, 0.0f, 1.0f), true);

    // A saved game can be continued even if its map is not marked as unlocked.
    m_continue->SetEnabled(summary->savedGame || summary->unlocked);
    ShowSettings(*summary);
    // The start values matter only to a fresh start, so a map with a saved game does not let them
    // be edited.
    const bool editable = !summary->savedGame && !m_startValuesLocked;
    m_creditsSpin->SetEnabled(editable);
    m_increaseLevel->SetEnabled(editable);
    m_decreaseLevel->SetEnabled(editable);

    m_descriptionBox->ContentChanged();
    ScrollToTop(*m_descriptionBox);
    m_descriptionBox->UpdateScroll();
}

// Each setting has up to four widgets at one place, of which one is visible: a button for on or
// off while the setting can be changed, a plain picture for on or off while it cannot.
void GuiBaseMapSelection::ShowSettings(const MapInfo& summary)
{
    const bool readOnly = summary.savedGame || m_settingsReadOnly;
    const size_t count = std::min(m_enableButtons.size(), m_disableButtons.size());
    for (size_t i = 0; i < count; ++i)
    {
        // Bit i holds setting i: flags of 2 mean that row 0 is off and row 1 is on. The limit
        // keeps the shift inside the 32-bit word, as a shift by 32 or more is undefined.
        const bool on = i < 32 && (summary.flags & (1u << i)) != 0;
        m_enableButtons[i]->SetVisible(!readOnly && on);
        m_disableButtons[i]->SetVisible(!readOnly && !on);
        if (i < m_enabledPictures.size())
        {
            m_enabledPictures[i]->SetVisible(readOnly && on);
        }
        if (i < m_disabledPictures.size())
        {
            m_disabledPictures[i]->SetVisible(readOnly && !on);
        }
    }
}

void GuiBaseMapSelection::OnBack()
{
    if (IsLoaded())
    {
        GUIMAINMENU().Show();
        Hide();
    }
}

void GuiBaseMapSelection::OnEntryDoubleClick(gui::Component* /*row*/)
{
    // A double click follows the Continue button, so it does nothing on a map that may not start,
    // except while the editor dialog is open, when it goes ahead regardless.
    if (IsLoaded() && (m_continue->IsEnabled() || EditorDialogOpen()))
    {
        Continue();
    }
}

void GuiBaseMapSelection::ToggleSetting(gui::Component* clicked)
{
    MapInfo* summary = Selected();
    if (!IsLoaded() || !clicked || !summary)
    {
        return;
    }
    // Gives the clicked button's position as the bit number, or -1 when the button is not in the
    // list or its position does not fit the 32 bits.
    const auto bitOf = [clicked](const std::vector<gui::Button*>& buttons) {
        const auto found = std::find(buttons.begin(), buttons.end(), clicked);
        return found == buttons.end() || found - buttons.begin() >= 32
                   ? -1
                   : static_cast<int32_t>(found - buttons.begin());
    };
    // The enable button is the one visible while the setting is on, so clicking it switches the
    // setting off: flags of 3 and enable button 1 leave 1. The disable button does the reverse.
    if (const int32_t bit = bitOf(m_enableButtons); bit >= 0)
    {
        summary->flags &= ~(1u << bit);
    }
    else if (const int32_t off = bitOf(m_disableButtons); off >= 0)
    {
        summary->flags |= 1u << off;
    }
    else
    {
        return;
    }
    // Swaps the visible button of the pair to match the new bit.
    RefreshSelection();
}

// True means that the change to the play state was requested. No saved game, an empty path, an
// unreadable file or no location link all give false, and StartSelected then goes on to start the
// level itself.
bool GuiBaseMapSelection::ContinueSavedGame(const MapInfo& summary)
{
    if (!summary.savedGame)
    {
        return false;
    }
    const WString savePath = LEVELLISTS().GetLevelSavePath(WideToNarrow(summary.fileName));
    if (savePath.empty() || !IsReadableFile(savePath))
    {
        return false;
    }
    GameLocationLink* game = SCREENSERVICES().GameLocation();
    if (!game)
    {
        return false;
    }
    game->SetLocationState(LevelLists::kPlayState, savePath);
    return true;
}

// The start argument is a pointer to a LevelLists method, so the caller chooses how the level
// starts while the checks and the result handling stay here. The settings are passed by value, so
// filling in the two options does not touch the caller's copy.
bool GuiBaseMapSelection::StartSelected(StartSettings settings, LevelStart start)
{
    MapInfo* summary = Selected();
    if (!IsLoaded() || !summary)
    {
        return false;
    }
    // Starting afresh would copy the level over the player's saved game.
    if (ContinueSavedGame(*summary))
    {
        Hide();
        return true;
    }
    settings.options.unlimitedCreditLine = (summary->flags & MapInfo::kUnlimitedCreditLine) != 0;
    settings.options.unlockedFacilities = (summary->flags & MapInfo::kUnlockedFacilities) != 0;
    // The screen hides only on success. kNotStarted brings up the notice, and other results return
    // false without one, leaving the screen open in both cases.
    const int result = (LEVELLISTS().*start)(SelectedFileName(), settings);
    if (result == LevelLists::kStarted)
    {
        Hide();
        return true;
    }
    if (result == LevelLists::kNotStarted)
    {
        ShowNotice(u"captionnomission", u"textnomission");
    }
    return false;
}

// Shows a message box with a single OK button. Without a GuiManager nothing appears and the caller
// simply carries on.
void GuiBaseMapSelection::ShowNotice(std::u16string_view caption, std::u16string_view text)
{
    if (GuiManager* boxes = PARKSERVICES().gui)
    {
        boxes->ShowMessageBox(caption, text, gui::MessageBoxW::kNoButton, gui::MessageBoxW::kOk,
                              gui::MessageBoxW::kNoButton, u"", u"", u"", kLayer);
    }
}
