/*
 * Runs the options screen, whose graphics, audio and interface pages share one table of rows. Init
 * finds the hidden template widgets and sets up the table; Open records the options that need a
 * restart or a shader update and shows the graphics page. OnOk compares the options with that
 * snapshot, saves them and offers a restart or updates the shaders, while OnCancel goes back
 * through the global Options. A chosen preset is only noted in the click handler; Update applies
 * it later, outside the click, and the rows are rebuilt.
 */
#include "screens/settings/GuiSettings.h"

#include "app/Application.h"
#include "app/options/Options.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/records/DataImpl.h"
#include "gui/KeyCodes.h"
#include "gui/dialogs/MessageBoxW.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "park/ParkServices.h"
#include "park/ui/GuiManager.h"
#include "screens/GuiGlobals.h"
#include "screens/widgets/ScreenWidgets.h"

using screens::BindButton;

namespace {

constexpr char16_t kSettingsSource[] = u"Source\\GuiSettings";

// The snapshot and RestartRequired share this test, so both loops cover the same options. A change
// to it affects both.
bool NeedsSnapshot(const Option& option)
{
    return option.needsRestart || option.needsShaderUpdate;
}

// The button hidden, its normal-state picture not hit by its alpha.
void HideRowTemplate(gui::Button* button)
{
    button->SetVisible(false);
    // The cast gives null when state 0 has no picture or another kind of widget, and the step is
    // then skipped.
    if (auto* picture = dynamic_cast<gui::Picture*>(button->GetStatePicture(0)))
    {
        picture->SetAlphaHitTest(false);
    }
}

} // namespace

GuiSettings::GuiSettings() : GuiAppContainer(kLayer)
{
    // Init sets this to true near its end, so an Init that fails halfway leaves it false.
    SetInitialised(false);
    SetModal(true);
}

GuiSettings::~GuiSettings()
{
    // The tabs go with the screen's children, after this group.
    gui::Radiobutton::ReleaseGroup(&m_tabGroup);
    // The preset list is no row of the option list and is not deleted with it.
    delete m_presetList;
}

bool GuiSettings::Init()
{
    // A repeated call ends here, so buttons, tabs and handlers are not created twice.
    if (IsLoaded())
    {
        return true;
    }
    if (!DATA().SelectFolderRecord(u"config", u"resolution"))
    {
        // Without the screen sizes the graphics page cannot be built; the
        // screen stays unusable and start-up hears of it.
        ERRORLOG().At(kSettingsSource, 94).Error(u"Could not load # Ini ", u"resolution");
        return false;
    }
    LANGUAGE().SelectFolder(kLayer);

    m_ok = BindButton(*this, u"ok", [this] { OnOk(); });
    AdoptLayoutCaption(this, u"ok", m_ok);
    BringToFront(m_ok);
    m_ok->SetEnabled(true);
    m_ok->AddAcceptedKey(gui::kKeyReturn);
    m_cancel = BindButton(*this, u"cancel", [this] { OnCancel(); });
    AdoptLayoutCaption(this, u"cancel", m_cancel);
    BringToFront(m_cancel);
    m_cancel->SetEnabled(true);
    m_cancel->AddAcceptedKey(gui::kKeyEscape);

    m_caption = FindWidget<gui::Text>(this, u"captiontext", gui::WidgetKind::Text);
    m_caption->SetColor(1.0f, 1.0f, 1.0f, 1.0f, true);
    BringToFront(m_caption);
    // The sample row of the layout is hidden, not shown as a row. The position of this label also
    // gives the offset of the first table cell further down.
    m_labelTemplate = FindWidget<gui::Text>(this, u"text1", gui::WidgetKind::Text);
    m_labelTemplate->SetVisible(false);
    FindWidget<gui::Text>(this, u"value1", gui::WidgetKind::Text)->SetVisible(false);
    m_increaseTemplate = FindWidget<gui::Button>(this, u"increase", gui::WidgetKind::Button);
    m_decreaseTemplate = FindWidget<gui::Button>(this, u"decrease", gui::WidgetKind::Button);
    m_disableTemplate = FindWidget<gui::Button>(this, u"disable", gui::WidgetKind::Button);
    m_enableTemplate = FindWidget<gui::Button>(this, u"enable", gui::WidgetKind::Button);
    for (gui::Button* row :
         {m_increaseTemplate, m_decreaseTemplate, m_disableTemplate, m_enableTemplate})
    {
        HideRowTemplate(row);
    }
    m_rowBackground = FindWidget<gui::Picture>(this, u"containerback", gui::WidgetKind::Picture);
    m_rowBackground->SetVisible(false);

    // This button, Cancel and the Escape key all end in OnCancel.
    gui::Button* exit = BindButton(*this, u"exit", [this] { OnCancel(); });
    AdoptLayoutCaption(this, u"exit", exit);
    BringToFront(exit);
    exit->SetEnabled(true);

    // The tabs share m_tabGroup. Their places in m_tabs are fixed, 0 for graphics, 1 for audio and
    // 2 for interface, and Open relies on 0 being the graphics tab.
    CreateRadiobuttonWithCallback(
        this, u"graphicsettings_off", u"graphicsettings_on", &m_tabGroup,
        [this] { ShowGraphicsPage(); }, &m_tabs[0]);
    CreateRadiobuttonWithCallback(
        this, u"audiosettings_off", u"audiosettings_on", &m_tabGroup, [this] { ShowAudioPage(); },
        &m_tabs[1]);
    CreateRadiobuttonWithCallback(
        this, u"interfacesettings_off", u"interfacesettings_on", &m_tabGroup,
        [this] { ShowInterfacePage(); }, &m_tabs[2]);
    m_tabs[0]->SetSelected(true);

    m_arrowTemplate = BindButton(*this, u"popup", [this] { TogglePresetList(); });
    m_arrowTemplate->SetEnabled(true);
    m_arrowTemplate->SetVisible(false);

    std::array<gui::Button*, 4> presets{};
    const std::array<const char*, 4> presetNames = {"Low", "Middle", "High", "Custom"};
    for (size_t i = 0; i < presets.size(); ++i)
    {
        presets[i] = CreateTextButton(presetNames[i]);
        // An entry is one row tall; the list is built five entries tall from the last one.
        presets[i]->SetPixelSize(m_rowBackground->GetPixelWidth(),
                                 m_rowBackground->GetPixelHeight(), true);
        // The captured pointer leads to a string literal, so it stays valid after presetNames has
        // gone out of scope.
        presets[i]->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked),
                               [this, preset = presetNames[i]] { OnPresetChosen(preset); });
    }
    // Init can still fail after the list has been made, as in the thumb check below. A later
    // attempt would then lose the earlier list without this delete; on the first attempt the
    // pointer is null.
    delete m_presetList;
    m_presetList = CreateDropDownList(*presets.back());
    for (gui::Button* entry : presets)
    {
        m_presetList->AddComponentInTable(entry, false, false);
    }

    // The scroll bar's thumb picture is required; without it Init gives up before the option table
    // is set up.
    if (!screens::FindRequired<gui::Picture>(*this, u"optionsscroll_thumb",
                                             gui::WidgetKind::Picture))
    {
        return false;
    }
    m_optionList = FindWidget<gui::ScrollableContainer>(this, u"settings",
                                                        gui::WidgetKind::ScrollableContainer);
    AddScrollBarToContainer(u"optionsscroll_top", u"optionsscroll_bottom", u"optionsscroll_back",
                            u"optionsscroll_thumb", m_optionList, this);
    m_optionList->RefreshLayout();
    BringToFront(m_optionList);
    m_sliderTemplate = CreateScrollBar(this, u"scroll_left", u"scroll_back", u"scroll_thumb",
                                       u"scroll_right", 0, 0);
    m_sliderTemplate->SetVisible(false);

    // The label's offset inside the row background: a label at x 130 over a background at x 120
    // gives 10. The two members hold pixels only for a moment, until the converted values from
    // firstX and firstY replace them.
    m_firstCellX = m_labelTemplate->GetPixelX() - m_rowBackground->GetPixelX();
    m_firstCellY = m_labelTemplate->GetPixelY() - m_rowBackground->GetPixelY();
    float firstX = 0.0f;
    float firstY = 0.0f;
    m_optionList->PixelSizeToRelative(firstX, firstY, static_cast<int32_t>(m_firstCellX),
                                      static_cast<int32_t>(m_firstCellY));
    m_firstCellX = firstX;
    m_firstCellY = firstY;
    m_optionList->StartTableAt(m_firstCellX, m_firstCellY);
    m_optionList->SetNrColls(2);
    // The label column reaches to the slider's left edge and the value column takes the rest, so a
    // label width of 0.6 leaves 0.4.
    const float labelWidth =
        m_sliderTemplate ? m_optionList->PixelXToRelative(m_sliderTemplate->GetPixelX()) : 0.5f;
    m_optionList->SetColumnWidth(0, labelWidth);
    m_optionList->SetColumnWidth(1, 1.0f - labelWidth);
    float rowWidth = 0.0f;
    float rowHeight = 0.0f;
    // A row is as tall as the row background, converted to the list's relative units. With the
    // spacing at zero the rows follow each other without gaps.
    m_optionList->PixelSizeToRelative(rowWidth, rowHeight, 0, m_rowBackground->GetPixelHeight());
    m_optionList->SetRowHeight(rowHeight);
    m_optionList->SetColumnSpacing(0.0f);
    m_optionList->SetRowSpacing(0.0f);
    m_optionList->SetHitAsWhole(true);
    SetInitialised(true);
    if (m_presetList)
    {
        // Makes the drop-down as wide as the value column: a list of 400 pixels with a column
        // width of 0.4 gives 160. The added 0.5 rounds to the nearest pixel, where the cast alone
        // would cut the fraction off.
        const float width =
            static_cast<float>(m_optionList->GetPixelWidth()) * m_optionList->GetColumnWidths()[1];
        m_presetList->SetPixelSize(static_cast<int32_t>(width + 0.5f),
                                   m_presetList->GetPixelHeight(), true);
    }
    return true;
}

void GuiSettings::Open(bool inGame)
{
    if (!IsLoaded())
    {
        return;
    }
    m_inGame = inGame;
    m_restartTouched = false;
    m_tabs[0]->SetSelected(true);
    // Taken as the screen opens, so it holds the values from before the player changes anything
    // here.
    SnapshotRestartOptions();
    ShowGraphicsPage();
    if (m_presetList)
    {
        m_presetList->SetVisible(false);
    }
    Container::Show();
}

void GuiSettings::SnapshotRestartOptions()
{
    m_snapshot.clear();
    for (const Option& option : OPTIONS().GetOptions())
    {
        if (NeedsSnapshot(option))
        {
            // Stored by name, so RestartRequired can still find the old value after the option
            // itself has changed.
            m_snapshot[option.name] = option.value;
        }
    }
}

void GuiSettings::Hide()
{
    // RestartRequired must run before this. With an empty snapshot an old value reads as an empty
    // string, and unchanged options would look changed.
    m_snapshot.clear();
    Container::Hide();
}

void GuiSettings::ShowPage(const char* folder, const char16_t* captionKey)
{
    if (!IsLoaded())
    {
        return;
    }
    // BuildOptionRows takes no argument, so the folder has to be set before the call. The text
    // section is selected after it, so the caption does not depend on which section was in use
    // before.
    m_pageFolder = folder;
    BuildOptionRows();
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(kLayer);
    m_caption->SetText(language.GetText(captionKey), true);
}

void GuiSettings::ShowGraphicsPage()
{
    ShowPage(kGraphicsPage, u"graphicsettings");
}

void GuiSettings::ShowAudioPage()
{
    ShowPage(kAudioPage, u"audiosettings");
}

void GuiSettings::ShowInterfacePage()
{
    ShowPage(kInterfacePage, u"interfacesettings");
}

void GuiSettings::TogglePresetList()
{
    if (IsLoaded() && m_presetList)
    {
        m_presetList->SetVisible(!m_presetList->IsVisible());
    }
}

void GuiSettings::OnPresetChosen(std::string_view preset)
{
    if (!IsLoaded())
    {
        return;
    }
    if (m_presetList)
    {
        m_presetList->SetVisible(false);
    }
    // Only a note for Update, which calls ApplyPreset. The quality option below is changed at
    // once, if there is one.
    m_presetPending = true;
    m_chosenPreset = String(preset);
    if (m_qualityOption)
    {
        m_qualityOption->value = m_chosenPreset;
        m_qualityOption->storedValue = m_chosenPreset;
        // An earlier touch is kept; the choice adds one only if the quality option itself needs a
        // restart.
        m_restartTouched = m_restartTouched || m_qualityOption->needsRestart;
    }
}

void GuiSettings::Update()
{
    // The container finishes its own update first, so the rows are not replaced in the middle of
    // it.
    Container::Update();
    if (IsLoaded() && m_presetPending)
    {
        ApplyPreset();
    }
}

void GuiSettings::ApplyPreset()
{
    if (!IsLoaded())
    {
        return;
    }
    // Cleared before the work, so a choice is tried once and not again on later updates, even when
    // no file could be loaded.
    m_presetPending = false;
    // "Custom" and any other unlisted name give null. No values are loaded then, and the rows are
    // just rebuilt.
    const char16_t* file = m_chosenPreset == "Low"      ? u"low.ini"
                           : m_chosenPreset == "Middle" ? u"middle.ini"
                           : m_chosenPreset == "High"   ? u"high.ini"
                                                        : nullptr;
    if (!file)
    {
        BuildOptionRows();
        return;
    }
    Options& options = OPTIONS();
    const Application* application = GetApplication();
    if (!application)
    {
        return;
    }
    // Folders are tried in list order and the first one that yields the file ends the search. The
    // values are committed before the rows are built from them. If no folder has the file, options
    // and rows are not refreshed.
    for (const WString& folder : application->m_initPathList)
    {
        if (options.LoadValues(folder + u"\\config", file))
        {
            options.Commit();
            BuildOptionRows();
            return;
        }
    }
}

bool GuiSettings::RestartRequired() const
{
    // A restart takes both a touched option and a value that differs from the snapshot. An option
    // set from "1" to "2" and back to "1" asks for none, although the touched flag stays set.
    if (!m_restartTouched)
    {
        return false;
    }
    for (const Option& option : OPTIONS().GetOptions())
    {
        if (!NeedsSnapshot(option))
        {
            continue;
        }
        const auto stored = m_snapshot.find(option.name);
        // An option that is not in the snapshot is compared with an empty string.
        if (option.value != (stored == m_snapshot.end() ? String() : stored->second))
        {
            return true;
        }
    }
    return false;
}

void GuiSettings::OnOk()
{
    if (!IsLoaded())
    {
        return;
    }
    // Decided before Hide, which clears the snapshot that the answer depends on.
    const bool restart = RestartRequired();
    Options& options = OPTIONS();
    // A failed save is logged, and the screen closes all the same.
    if (!options.Save())
    {
        ERRORLOG().At(kSettingsSource, __LINE__).Error(u"Could not save the settings");
    }
    Hide();
    Application* application = GetApplication();
    if (restart)
    {
        // Without a GuiManager the answer is kNoButton and nothing restarts. This branch returns
        // whatever the answer, so the shader update below runs only when no restart was required.
        GuiManager* boxes = PARKSERVICES().gui;
        const int32_t answer =
            boxes ? boxes->ShowMessageBox(u"restartcaption", u"restarttext", gui::MessageBoxW::kYes,
                                          gui::MessageBoxW::kNoButton, gui::MessageBoxW::kNo, u"",
                                          u"", u"", kLayer)
                  : gui::MessageBoxW::kNoButton;
        if (answer == gui::MessageBoxW::kYes && application)
        {
            // In game the player may save first or call the restart off; from the menus the
            // program restarts at once.
            application->QuitDialog(m_inGame, true, m_inGame);
        }
        return;
    }
    if (options.IsShaderUpdatePending() && application)
    {
        application->UpdateShaders(true);
    }
}

void GuiSettings::OnCancel()
{
    if (!IsLoaded())
    {
        return;
    }
    // The old values come from Options, not from m_snapshot, which covers only the restart and
    // shader options and is dropped by Hide.
    Options& options = OPTIONS();
    options.Load();
    options.Commit();
    options.Revert();
    options.ClearPending();
    Hide();
}
