/*
 * Runs the avatar creation and avatar selection screens from small layout tables, with message
 * boxes answered ahead of time. Each fixture writes its layout before loading the screen, because
 * the widgets the tests look up come from that table. The tests act through the screens' handlers
 * and read back names, rows, button states and the text of the last question. Profiles on disk
 * feed the selection list, and a recording link takes the location switches.
 */
#include "ScreenTestSupport.h"
#include "app/events/EventSystem.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/EditText.h"
#include "gui/widgets/ScrollableContainer.h"
#include "screens/GameLocationLink.h"
#include "screens/ScreenServices.h"
#include "screens/frontend/GuiAvatarCreate.h"
#include "screens/frontend/GuiAvatarSelection.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// The Parent column has to carry the layer's name, and the Name column holds the names the tests
// search for.
constexpr char kAvatarCreateLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
    "Button|avatarcreate|previous||10|500|80|30\n"
    "Button|avatarcreate|next||100|500|80|30\n"
    "EditText|avatarcreate|avatarname||10|10|300|20\n";

constexpr char kAvatarSelectionLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
    "Button|avatarselection|continue_with_selected_avatar||10|500|80|30\n"
    "Button|avatarselection|delete||100|500|80|30\n"
    "ScrollableContainer|avatarselection|scrolltext||10|10|300|400\n";

class GuiAvatarCreateTest : public screentest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        WriteLayout("avatarcreate", kAvatarCreateLayout);
        screen = &Loaded<GuiAvatarCreate>();
    }
    // Sends each character through OnChar, so that a filter on typed input gets to see it. The
    // field is selected first, as it would be while a player types.
    void Type(std::u16string_view text)
    {
        gui::EditText* field = Field();
        field->Select();
        for (const char16_t c : text)
        {
            field->OnChar(c, false);
        }
    }
    gui::EditText* Field()
    {
        // The static_cast holds only because the search is limited to the same kind; change both
        // together.
        return static_cast<gui::EditText*>(screen->FindComponent(
            u"avatarname", gui::KindOf(gui::WidgetKind::EditText), false, false));
    }
    GuiAvatarCreate* screen = nullptr;
};

TEST_F(GuiAvatarCreateTest, NamesNeverHoldPathCharacters)
{
    screen->OnEditName();
    Type(u"a-b\\c/d:e");
    EXPECT_EQ(screen->GetAvatarName(), u"abcde");
}

TEST_F(GuiAvatarCreateTest, EmptyAndDotNamesAreRefusedAndTakenNamesAsked)
{
    // In a path "." and ".." name the folder itself and its parent, so like the empty name they
    // cannot name a new folder.
    for (const char16_t* name : {u"", u".", u".."})
    {
        Field()->SetText(name);
        askedText.clear();
        // Queued before OnContinue, since the box is answered while that handler runs.
        AnswerNextBox(1);
        screen->OnContinue();
        EXPECT_EQ(askedText, u"textnoname") << platform::Utf16ToUtf8(name);
    }

    ASSERT_NE(users->AddUser(u"anna"), 0u);
    Field()->SetText(u"anna");
    askedText.clear();
    // Answer 3 is No, as in the deletion test below.
    AnswerNextBox(3);
    screen->OnContinue();
    EXPECT_EQ(askedText, u"textnamealreadyused");

    askedText.clear();
    Field()->SetText(u"Anna");
    screen->OnContinue();
    EXPECT_TRUE(askedText.empty()) << "another letter case is another name";
}

TEST_F(GuiAvatarCreateTest, WithoutModelsNoAvatarIsMadeAndTheArrowsDoNothing)
{
    EXPECT_TRUE(screen->GetModels().empty());
    screen->Show();
    EXPECT_TRUE(log.debugs.end() !=
                std::find(log.debugs.begin(), log.debugs.end(), "Avatar could not be created!"));
    // With no models there is no index to step or wrap to, so 0 has to stay.
    screen->OnNext();
    EXPECT_EQ(screen->GetCurrentIndex(), 0u);
}

class GuiAvatarSelectionTest : public screentest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        WriteLayout("avatarselection", kAvatarSelectionLayout);
        screen = &Loaded<GuiAvatarSelection>();
    }
    // Each child of the list is one profile row.
    size_t Rows() const { return screen->GetUserList()->GetChildren().size(); }
    gui::Button* Widget(const char16_t* name)
    {
        return static_cast<gui::Button*>(
            screen->FindComponent(name, gui::KindOf(gui::WidgetKind::Button), false, false));
    }
    GuiAvatarSelection* screen = nullptr;
};

TEST_F(GuiAvatarSelectionTest, AProfileAddedOnDiskIsListedAndSelected)
{
    screen->Show();
    EXPECT_EQ(Rows(), 0u);
    EXPECT_FALSE(Widget(u"delete")->IsVisible());
    EXPECT_FALSE(Widget(u"continue_with_selected_avatar")->IsEnabled());

    screen->Hide();
    WriteProfile(u"anna", 2, u"park.sav", "outdoor");
    // The first Show already ran with the old user store, so a new one is made to pick up the
    // profile now on disk. Tests that write the profile before their first Show do without this.
    users.emplace();
    screen->Show();
    EXPECT_EQ(Rows(), 1u);
    // The number 2 given to WriteProfile comes back as text, and the only profile is selected
    // without a click.
    EXPECT_EQ(screen->GetSelectedId(), u"2");
    EXPECT_TRUE(Widget(u"delete")->IsVisible());
    EXPECT_TRUE(Widget(u"continue_with_selected_avatar")->IsEnabled());
}

TEST_F(GuiAvatarSelectionTest, DeletingAsksFirst)
{
    WriteProfile(u"anna", 2, u"park.sav", "outdoor");
    screen->Show();
    AnswerNextBox(3);
    screen->OnDelete();
    EXPECT_EQ(askedText, u"textdelete");
    EXPECT_EQ(Rows(), 1u) << "No changes nothing";

    // Answer 1 confirms. With the last row gone the selected id must be emptied too, or the
    // buttons would act on a profile that no longer exists.
    AnswerNextBox(1);
    screen->OnDelete();
    EXPECT_EQ(Rows(), 0u);
    EXPECT_FALSE(Widget(u"delete")->IsVisible());
    EXPECT_FALSE(Widget(u"continue_with_selected_avatar")->IsEnabled());
    EXPECT_TRUE(screen->GetSelectedId().empty());
}

// The location switches the screens ask of the game.
struct RecordedSwitches final : GameLocationLink
{
    void SetLocationState(std::string_view state, const WString& location) override
    {
        // The state is copied into a string, because a string_view need not stay valid after the
        // call.
        switches.emplace_back(std::string(state), location);
    }
    std::vector<std::pair<std::string, WString>> switches;
};

TEST_F(GuiAvatarSelectionTest, BackAndContinueSwitchTheGamesLocationThroughItsLink)
{
    SCREENSERVICES().Clear();
    RecordedSwitches game;
    SCREENSERVICES().gameLocation = &game;
    WriteProfile(u"anna", 2, u"park.sav", "outdoor");
    screen->Show();
    // No avatar is loaded here: continuing has nothing to resume and asks nothing of the game.
    screen->OnContinue();
    screen->OnBack();
    // One entry proves both halves: OnBack switched to mainmenu and OnContinue added nothing.
    EXPECT_EQ(game.switches, (std::vector<std::pair<std::string, WString>>{{"mainmenu", u""}}));

    // Without the game's link the screens say so once and stay.
    SCREENSERVICES().gameLocation = nullptr;
    screen->Show();
    screen->OnBack();
    screen->OnBack();
    EXPECT_EQ(std::count(log.console.begin(), log.console.end(), "GameLocationLink not available"),
              1);
    // Still the one switch from the first half, so neither of the last two presses reached the
    // recorder.
    EXPECT_EQ(game.switches.size(), 1u);
}

} // namespace
