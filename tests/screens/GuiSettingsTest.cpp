/*
 * Exercises the settings screen with an option description, a saved config file and a layout
 * written for each test. A page builds one row per option in the option list; clicks on a row's
 * widgets go through the screen into the Options singleton, where the tests read the result. An
 * option has a value being edited and a stored value, and the tests tell changes that are applied
 * from those that are merely loaded. Open runs the screen as a modal dialog, so work on an open
 * screen is handed to InsideNextModal beforehand and ends with OnOk or OnCancel to let Open
 * return.
 */
#include "screens/settings/GuiSettings.h"
#include "ScreenTestSupport.h"
#include "app/options/Options.h"
#include "app/options/SpecialFlags.h"
#include "core/files/UserFolders.h"
#include "core/records/DataImpl.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Slider.h"
#include "gui/widgets/Text.h"
#include "objects/RecordFolderReader.h"

#include <algorithm>
#include <fstream>

namespace {

// The enable and disable buttons share one position, since a switch row shows one of them at a
// time. The containerback picture is 30 high, the row height that the preset list test expects.
constexpr char kSettingsLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
    "Button|settings|ok||10|550|80|30\n"
    "Button|settings|cancel||100|550|80|30\n"
    "Button|settings|exit||770|0|30|30\n"
    "Text|settings|captiontext||10|10|300|20\n"
    "Text|settings|text1||110|110|200|20\n"
    "Text|settings|value1||400|110|100|20\n"
    "Button|settings|increase||600|110|20|10\n"
    "Button|settings|decrease||600|120|20|10\n"
    "Button|settings|enable||400|110|60|20\n"
    "Button|settings|disable||400|110|60|20\n"
    "Button|settings|popup||560|110|20|20\n"
    "Picture|settings|containerback||100|100|600|30\n"
    "Picture|settings|optionsscroll_thumb||710|120|20|20\n"
    "ScrollableContainer|settings|settings||100|100|600|400\n";

// Holds one option for each kind of row. Ordner decides the page (gfx for graphics, sound for
// audio) and SortIndex the order within it. Blank is a spacer without a value and gives no label.
// Musicvolume is the one option with a value that needs no restart.
constexpr char kOptions[] = "[GraphicQuality]\nOrdner = gfx\nDefaultvalue = Custom\n"
                            "Values = Low, Middle, High, Custom\nGUIElement = Combo\n"
                            "SortIndex = 1\nNeedRestart\n"
                            "[Fullscreen]\nOrdner = gfx\nDefaultvalue = 0\nGUIElement = On/Off\n"
                            "SortIndex = 2\nNeedRestart\n"
                            "[Blank]\nOrdner = gfx\nGUIElement = ClearLine\nSortIndex = 3\n"
                            "[TextureQuality]\nOrdner = gfx\nDefaultvalue = low\n"
                            "Values = low, medium, high\nGUIElement = Inc/Dec\nSortIndex = 4\n"
                            "NeedRestart\n"
                            "[Musicvolume]\nOrdner = sound\nDefaultvalue = 40\n"
                            "ValueRange = 0, 100\nGUIElement = Scrollbar\nSortIndex = 5\n";

class GuiSettingsTest : public screentest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        WriteLayout("settings", kSettingsLayout);
        folder.Write("init/options.ini", kOptions);
        game.m_initPathList = {u"init"};
        // Needs both the written options.ini and the init path list, so it comes after them.
        OPTIONS().ReadDescription(game.m_initPathList);
        OPTIONS().Commit();
        const std::filesystem::path settings = HostPath(GetFolderPath(kFolderSettings, false));
        std::filesystem::create_directories(settings);
        // This is the same value as the default in kOptions, so TextureQuality starts at the first
        // of its values whichever source is used.
        std::ofstream(settings / "config.ini") << "texturequality = low\n";
    }
    void TearDown() override
    {
        // Options is a singleton; destroying it keeps values changed by one test out of the next.
        Singleton<Options>::Destroy();
        ScreenTest::TearDown();
    }
    // Loads the screen at the first call and keeps it, so a test can still change options, files
    // or records before that call.
    GuiSettings& Screen()
    {
        if (!screen)
        {
            screen = &Loaded<GuiSettings>();
        }
        return *screen;
    }
    // The row labels (texts named after options) of the current page, in order.
    std::vector<std::string> Labels()
    {
        std::vector<std::string> names;
        for (const gui::Component* child : Screen().GetOptionList()->GetChildren())
        {
            // The list also holds the texts that show values, so a text counts as a label only if
            // its wording is the name of an option. This relies on labels showing that name
            // unchanged.
            const std::string text = platform::Utf16ToUtf8(child->GetText());
            if (child->GetKind() == gui::KindOf(gui::WidgetKind::Text) &&
                OPTIONS().FindOption(text))
            {
                names.push_back(text);
            }
        }
        return names;
    }
    // Collects the widgets of one option's row in child order, which need not be their order on
    // the screen. The kind has to match Widget, because the cast relies on the kind check alone.
    template <typename Widget>
    std::vector<Widget*> Named(const char16_t* name, gui::WidgetKind kind)
    {
        std::vector<Widget*> found;
        for (gui::Component* child : Screen().GetOptionList()->GetChildren())
        {
            if (child->GetKind() == gui::KindOf(kind) && child->GetName() == name)
            {
                found.push_back(static_cast<Widget*>(child));
            }
        }
        return found;
    }
    // The option has to exist, as the pointer is used without a check. The reference leads to the
    // live value, so each call sees the latest change.
    static const String& Value(const char* name) { return OPTIONS().FindOption(name)->value; }

    GuiSettings* screen = nullptr;
};

// With Custom the single graphics options can be edited. A fixed preset hides TextureQuality, and
// the developer flag brings the row back with its arrows disabled.
TEST_F(GuiSettingsTest, TheQualityPresetDecidesWhichGraphicsRowsAppear)
{
    struct Case
    {
        const char* quality;
        bool developer;
        std::vector<std::string> labels;
        bool texturesEnabled;
    };
    const Case cases[] = {
        {"Custom", false, {"GraphicQuality", "Fullscreen", "TextureQuality"}, true},
        {"Low", false, {"GraphicQuality", "Fullscreen"}, false},
        {"Low", true, {"GraphicQuality", "Fullscreen", "TextureQuality"}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.quality) + (c.developer ? " developer" : ""));
        OPTIONS().FindOption("GraphicQuality")->value = c.quality;
        // The flag is added and nothing in this loop takes it back, so the developer case has to
        // come last.
        game.AddSpecialFlags(c.developer ? kFlagDeveloperGame : 0);
        Screen().ShowGraphicsPage();
        EXPECT_EQ(Labels(), c.labels);
        for (gui::Button* arrow : Named<gui::Button>(u"TextureQuality", gui::WidgetKind::Button))
        {
            // Checks one direction only: arrows must not be enabled where textures are locked.
            // With Custom it demands nothing, since the decrease arrow is disabled there too while
            // the value is "low".
            EXPECT_FALSE(arrow->IsEnabled() && !c.texturesEnabled);
        }
    }
    Screen().ShowAudioPage();
    EXPECT_EQ(Labels(), std::vector<std::string>{"Musicvolume"});
}

TEST_F(GuiSettingsTest, IncDecRowsStepThroughTheValuesAndApplyAtOnce)
{
    Screen().ShowGraphicsPage();
    const auto arrows = Named<gui::Button>(u"TextureQuality", gui::WidgetKind::Button);
    // These pointers are used again after each click, so a step has to update the arrows in place
    // and may not rebuild the row.
    ASSERT_EQ(arrows.size(), 2u);
    // Both arrows are inserted at the front: the decrease arrow went in last.
    gui::Button* decrease = arrows[0];
    gui::Button* increase = arrows[1];
    EXPECT_FALSE(decrease->IsEnabled()) << "the first value";
    EXPECT_TRUE(increase->IsEnabled());

    increase->FireEvent(gui::EventOf(gui::GuiEvent::ButtonClicked));
    EXPECT_EQ(Value("TextureQuality"), "medium");
    EXPECT_EQ(OPTIONS().FindOption("TextureQuality")->storedValue, "medium");
    EXPECT_TRUE(OPTIONS().IsRestartPending()) << "applied at once";
    EXPECT_TRUE(decrease->IsEnabled());
    increase->FireEvent(gui::EventOf(gui::GuiEvent::ButtonClicked));
    EXPECT_FALSE(increase->IsEnabled()) << "the last value";
    // A click on the disabled arrow changes nothing: the value went from low to medium to high and
    // stays there.
    increase->FireEvent(gui::EventOf(gui::GuiEvent::ButtonClicked));
    EXPECT_EQ(Value("TextureQuality"), "high");
    EXPECT_TRUE(Screen().IsRestartTouched());
}

TEST_F(GuiSettingsTest, SwitchRowsShowTheOtherHalfAndStoreZeroOrOne)
{
    // Set before the page is built. A click that gives "0" afterwards shows that the row started
    // from this stored "1".
    OPTIONS().FindOption("Fullscreen")->storedValue = "1";
    Screen().ShowGraphicsPage();
    const auto halves = Named<gui::Button>(u"Fullscreen", gui::WidgetKind::Button);
    ASSERT_EQ(halves.size(), 2u);
    const auto visible = [&] {
        return std::count_if(halves.begin(), halves.end(),
                             [](const gui::Button* b) { return b->IsVisible(); });
    };
    ASSERT_EQ(visible(), 1);
    // Both halves carry the option's name; the visible one is the one that can be clicked. Its
    // click hides it and reveals the other, so the count stays at one.
    gui::Button* shown = *std::find_if(halves.begin(), halves.end(),
                                       [](const gui::Button* b) { return b->IsVisible(); });
    shown->FireEvent(gui::EventOf(gui::GuiEvent::ButtonClicked));
    EXPECT_EQ(Value("Fullscreen"), "0");
    EXPECT_FALSE(shown->IsVisible());
    EXPECT_EQ(visible(), 1);
}

// The position is stored without trailing zeros: 37.5 becomes "37.5" and 50 becomes "50", not
// "50.0".
TEST_F(GuiSettingsTest, SliderRowsStoreTheirPositionAsText)
{
    ASSERT_NE(Screen().GetSliderTemplate(), nullptr);
    EXPECT_FALSE(Screen().GetSliderTemplate()->IsVisible());
    Screen().ShowAudioPage();
    const auto bars = Named<gui::ScrollBar>(u"Musicvolume", gui::WidgetKind::ScrollBar);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(Value("Musicvolume"), "40") << "building the row applies nothing";
    for (const auto& [position, text] : {std::pair{37.5f, "37.5"}, {50.0f, "50"}})
    {
        // The slider is moved directly, and the handler is then called by hand to carry its
        // position into the option.
        bars[0]->GetSlider()->SetValue(position);
        Screen().OnScrollbarChanged(bars[0]);
        EXPECT_EQ(Value("Musicvolume"), text);
    }
}

// The tabs switch the page; opening starts on the graphics page with its tab selected.
TEST_F(GuiSettingsTest, TheTabsChooseThePageAndTheOptionListScrolls)
{
    const auto& tabs = Screen().GetTabs();
    ASSERT_TRUE(std::all_of(tabs.begin(), tabs.end(), [](auto* tab) { return tab != nullptr; }));
    EXPECT_NE(Screen().GetOptionList()->GetVerticalScrollBar(), nullptr);
    // Tab 0 is graphics, 1 audio and 2 interface. Graphics comes last so that its tab also has to
    // switch away from another page.
    const struct
    {
        size_t tab;
        const char* page;
    } pages[] = {{1, GuiSettings::kAudioPage},
                 {2, GuiSettings::kInterfacePage},
                 {0, GuiSettings::kGraphicsPage}};
    for (const auto& entry : pages)
    {
        tabs[entry.tab]->FireEvent(gui::EventOf(gui::GuiEvent::RadioSelectionChanged));
        EXPECT_EQ(Screen().GetPageFolder(), entry.page);
    }
    // Leaves the screen on the audio page with the audio tab selected, so the checks inside the
    // dialog prove that opening resets both.
    Screen().ShowAudioPage();
    tabs[1]->SetSelected(true);
    InsideNextModal([&] {
        EXPECT_EQ(Screen().GetPageFolder(), GuiSettings::kGraphicsPage);
        EXPECT_TRUE(tabs[0]->IsSelected());
        EXPECT_FALSE(tabs[1]->IsSelected());
        EXPECT_FALSE(Screen().GetPresetList()->IsVisible());
        Screen().OnCancel();
    });
    Screen().Open(false);
}

TEST_F(GuiSettingsTest, OkAsksForARestartOnlyWhenARestartOptionReallyChanged)
{
    // Arrow 0 decreases and arrow 1 increases. The button is looked up at each click, because
    // opening the screen shows the page anew and older pointers may no longer belong to it.
    const auto click = [this](int arrow) {
        Named<gui::Button>(u"TextureQuality", gui::WidgetKind::Button)[size_t(arrow)]->FireEvent(
            gui::EventOf(gui::GuiEvent::ButtonClicked));
    };
    InsideNextModal([&] {
        // The value goes from low to medium and back to low. Each click is applied at once, yet OK
        // compares with the state at opening and finds no difference.
        click(1);
        click(0);
        Screen().OnOk();
    });
    Screen().Open(false);
    EXPECT_TRUE(game.quits.empty()) << "changed back: nothing to ask";
    EXPECT_TRUE(askedText.empty());
    EXPECT_FALSE(Screen().IsShown());

    struct Case
    {
        bool inGame;
        int answer;
        std::vector<std::array<bool, 3>> quits;
    };
    // Answer 1 quits and answer 3 does not. The first and third flags of a quit follow inGame,
    // while the second is true in both.
    const Case cases[] = {
        {false, 1, {{false, true, false}}}, {true, 1, {{true, true, true}}}, {false, 3, {}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.inGame) + " answer " + std::to_string(c.answer));
        // Both records collect over the whole test, so they are emptied for each case.
        game.quits.clear();
        askedText.clear();
        InsideNextModal([&] {
            // The value carries over between the cases: the first goes from low to medium, the
            // second from medium to high. There the increase arrow is disabled, so the third case,
            // the one without a quit, has to step down to medium to make a change.
            click(c.quits.empty() ? 0 : 1);
            AnswerNextBox(c.answer);
            Screen().OnOk();
        });
        Screen().Open(c.inGame);
        // The question appears in all three cases, also when the answer leads to no quit.
        EXPECT_EQ(askedText, u"restarttext");
        EXPECT_EQ(game.quits, c.quits);
    }
}

TEST_F(GuiSettingsTest, APresetLoadsItsFileIntoTheRowsWithoutApplyingIt)
{
    // The preset "High" is read from high.ini, in lower case. The file sets the preset option
    // itself as well as the texture quality.
    folder.Write("init/config/high.ini", "graphicquality = High\ntexturequality = high\n");
    Screen().ShowGraphicsPage();
    // The entries of the drop-down list, in order; a click on "High" picks it.
    const gui::Container* list = Screen().GetPresetList();
    ASSERT_NE(list, nullptr);
    std::vector<gui::Button*> entries;
    std::vector<WString> names;
    for (gui::Component* child : list->GetChildren())
    {
        entries.push_back(dynamic_cast<gui::Button*>(child));
        ASSERT_NE(entries.back(), nullptr);
        names.push_back(entries.back()->GetStateCaption(0)->GetText());
    }
    EXPECT_EQ(names, (std::vector<WString>{u"Low", u"Middle", u"High", u"Custom"}));
    Screen().TogglePresetList();
    ASSERT_TRUE(list->IsVisible());
    // Index 2 is "High", as the comparison of the names above makes sure.
    entries[2]->FireEvent(gui::EventOf(gui::GuiEvent::ButtonClicked));
    EXPECT_FALSE(list->IsVisible()) << "a pick closes the list";
    // The list closes at the click itself, but the loaded values and the rebuilt rows are checked
    // after an update.
    Screen().Update();
    EXPECT_EQ(Value("TextureQuality"), "high");
    EXPECT_EQ(Value("GraphicQuality"), "High");
    EXPECT_FALSE(OPTIONS().IsRestartPending()) << "loaded, not applied";
    EXPECT_TRUE(Screen().IsRestartTouched());
    // The preset is now High and no longer Custom, so the TextureQuality row is gone although its
    // value was loaded.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"GraphicQuality", "Fullscreen"}));

    Screen().OnCancel();
    EXPECT_EQ(Value("TextureQuality"), "low") << "Cancel restores the saved values";
}

TEST_F(GuiSettingsTest, AFailedSaveIsLogged)
{
    const std::filesystem::path file =
        HostPath(GetFolderPath(kFolderSettings, false)) / "config.ini";
    // A folder in the place of config.ini makes the save fail, because it cannot be opened as a
    // file for writing. The file has to go first, since a folder cannot be created over it.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file);
    InsideNextModal([this] { Screen().OnOk(); });
    Screen().Open(false);
    EXPECT_TRUE(log.HasError("Could not save the settings"));
}

TEST_F(GuiSettingsTest, WithoutTheResolutionRecordTheScreenStaysUnusable)
{
    const std::filesystem::path data(TOLVENAR_TEST_DATA);
    // The records live in a singleton, so the full set is dropped and the "bare" one, which lacks
    // the resolution record, is read in its place.
    Singleton<DataImpl>::Destroy();
    ASSERT_TRUE(ReadRecordFolder(data / "bare"));
    // Made without loading, because the load is expected to fail and is called separately below.
    GuiSettings& broken = Make<GuiSettings>();
    EXPECT_FALSE(broken.LoadLayer(false));
    EXPECT_TRUE(log.HasError("Could not load resolution Ini "));
    // No modal callback is set up here, so Open has to return by itself when the layer is not
    // loaded.
    broken.Open(false);
    EXPECT_FALSE(broken.IsShown());
    // Puts the full record set back, so that the code running after this test does not work with
    // the bare one.
    Singleton<DataImpl>::Destroy();
    ASSERT_TRUE(ReadRecordFolder(data / "records"));
}

} // namespace

// A press reaches every control of a row: the labels let presses through to a slider's
// arrow reaching into their column, a combo's arrow is its option's like the other
// controls, and the opened preset list holds its four entries, one row each.
TEST_F(GuiSettingsTest, RowControlsTakeTheirPressesAndThePresetListHoldsItsEntries)
{
    Screen().ShowGraphicsPage();
    for (gui::Component* child : Screen().GetOptionList()->GetChildren())
    {
        const std::string text = platform::Utf16ToUtf8(child->GetText());
        if (child->GetKind() == gui::KindOf(gui::WidgetKind::Text) && OPTIONS().FindOption(text))
        {
            // A clickable label would take a press meant for a control that reaches into its
            // column.
            EXPECT_FALSE(child->IsClickable()) << text;
        }
    }
    // A combo row has a single arrow under its option's name, unlike the two of an Inc/Dec row.
    EXPECT_EQ(Named<gui::Button>(u"GraphicQuality", gui::WidgetKind::Button).size(), 1u)
        << "the combo's arrow";
    const gui::Container& list = *Screen().GetPresetList();
    ASSERT_EQ(list.GetChildren().size(), 4u);
    for (const gui::Component* entry : list.GetChildren())
    {
        SCOPED_TRACE(platform::Utf16ToUtf8(entry->GetName()));
        // The top and bottom edges of each entry have to lie within the list. Four rows of 30
        // without overlap therefore need a list at least 120 high.
        EXPECT_GE(entry->GetPixelY(), list.GetPixelY());
        EXPECT_LE(entry->GetPixelY() + entry->GetPixelHeight(),
                  list.GetPixelY() + list.GetPixelHeight());
        EXPECT_EQ(entry->GetPixelHeight(), 30) << "one row of the option list";
    }
}
