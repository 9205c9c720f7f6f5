/*
 * Runs the modal user manager screen and checks which profiles exist after creating, replacing,
 * deleting and cancelling. Each test queues typed names and box answers before calling a handler,
 * because the dialogs open inside that call. Creating a profile through the screen fails in this
 * fixture, as there is no avatar record, and the tests use that: the log entry of the failure
 * shows that creation was attempted. The shared user list shows what was kept.
 */
#include "panels/menus/GuiUserManager.h"
#include "gui/widgets/Button.h"
#include "screens/ScreenTestSupport.h"
#include "screens/frontend/GuiMainMenu.h"

#include <algorithm>
#include <functional>

namespace {

constexpr char kUserManagerLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
    "Text|usermanager|captiontext||10|10|280|20\n"
    "ScrollableContainer|usermanager|scrollbar||10|40|260|200\n"
    "Button|usermanager|ok||10|260|80|30\n"
    "Button|usermanager|cancelbutton||100|260|80|30\n"
    "Button|usermanager|delete||190|260|80|30\n"
    "Button|usermanager|newuser||280|260|80|30\n";

// Each button has a text of its own at the same place, and the dialog cannot be shown without its
// widgets, as the last test relies on.
constexpr char kNameDialogLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
    "Text|texteditdialog|captiontext||10|10|280|20\n"
    "Text|texteditdialog|text||10|40|280|40\n"
    "EditText|texteditdialog|texteditbox||10|90|280|20\n"
    "Picture|texteditdialog|texteditdialogback||0|0|300|200\n"
    "Button|texteditdialog|button1||10|160|80|30\n"
    "Text|texteditdialog|button1text||10|160|80|30\n"
    "Button|texteditdialog|button2||110|160|80|30\n"
    "Text|texteditdialog|button2text||110|160|80|30\n"
    "Button|texteditdialog|button3||210|160|80|30\n"
    "Text|texteditdialog|button3text||210|160|80|30\n";

class GuiUserManagerTest : public screentest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        WriteLayout("usermanager", kUserManagerLayout);
        WriteLayout("texteditdialog", kNameDialogLayout);
        // Message boxes show the texts of their keys: here the keys themselves.
        std::string rows = "global\tYes\tYes\t\t\n";
        // Each text equals its key, so a test can compare askedText with the key and needs no
        // wording.
        for (const char* key :
             {"textdisallowedusername", "textuseralreadyexists", "textselectorcreateuser"})
        {
            rows += std::string("usermanager\t") + key + "\t" + key + "\t\t\n";
        }
        WriteTexts(rows);
    }
    void TearDown() override
    {
        // Choosing a user refreshes the main menu's user line through its accessor.
        Singleton<GuiMainMenu>::Destroy();
        ScreenTest::TearDown();
    }
    // Shows the modal screen, runs the steps while it is up, then closes it.
    void WhileShown(const std::function<void(GuiUserManager&)>& steps)
    {
        GuiUserManager& screen = Loaded<GuiUserManager>();
        // The steps are handed over before Show, because a modal Show does not return until the
        // screen is closed. Hide at the end of the lambda lets it return. A failed ASSERT inside
        // the steps leaves only the steps, so Hide still runs.
        InsideNextModal([&] {
            steps(screen);
            screen.Hide();
        });
        screen.Show();
    }
    UserManager::UserMap Users() const
    {
        // A new map is filled on each call, so a check after a handler sees the list as it is
        // then.
        UserManager::UserMap known;
        users->GetUsers(known);
        return known;
    }
    size_t NotCreatedEntries() const
    {
        // Compares the whole message, so it counts failed attempts at creation and nothing else in
        // the log.
        return static_cast<size_t>(
            std::count(log.debugs.begin(), log.debugs.end(), "Could not create User."));
    }
};

TEST_F(GuiUserManagerTest, NamesThatCannotBeAFileNameAreRefusedBeforeAnythingIsDeleted)
{
    // One existing profile makes both mistakes visible: the count would change if a refused name
    // added a user or deleted this one.
    const uint32_t anna = users->AddUser(u"anna");
    ASSERT_NE(anna, 0u);
    WhileShown([&](GuiUserManager& screen) {
        // The names cover reserved words, the dot names, both slashes, a colon and a control
        // character.
        for (const char16_t* name :
             {u"shader", u"shadercache", u".", u"..", u"..\\x", u"a/b", u"a:b", u"tab\tname"})
        {
            SCOPED_TRACE(platform::Utf16ToUtf8(name));
            TypeNextName(name);
            AnswerNextBox(1);
            // Without clearing, the text of the previous round would satisfy the check even if no
            // box appeared.
            askedText.clear();
            screen.OnNewUser();
            EXPECT_EQ(askedText, u"textdisallowedusername");
            EXPECT_EQ(Users().size(), 1u);
        }
        EXPECT_EQ(NotCreatedEntries(), 0u);

        // "Shader" is an allowed name: the profile is attempted (and fails without an avatar
        // record).
        TypeNextName(u"Shader");
        // No box answer is queued, since none should be asked. The single log entry shows that
        // "Shader" passed the check that refuses "shader".
        screen.OnNewUser();
        EXPECT_EQ(NotCreatedEntries(), 1u);
    });
}

TEST_F(GuiUserManagerTest, AReplacedProfileIsKeptWhenItsSuccessorCannotBeCreated)
{
    const uint32_t anna = users->AddUser(u"anna");
    WhileShown([&](GuiUserManager& screen) {
        TypeNextName(u"anna");
        // Answer 1 agrees to the replacement. The new profile then fails, and the old one must
        // still be there and still be active.
        AnswerNextBox(1);
        screen.OnNewUser();
        EXPECT_EQ(askedText, u"textuseralreadyexists");
        EXPECT_EQ(NotCreatedEntries(), 1u);
        ASSERT_EQ(Users().count(anna), 1u)
            << "the old profile is deleted only after the new one exists";
        EXPECT_EQ(users->GetActiveUserId(), anna);

        TypeNextName(u"anna");
        // Answer 3 declines, so the count stays at the 1 left by the first attempt.
        AnswerNextBox(3);
        screen.OnNewUser();
        EXPECT_EQ(NotCreatedEntries(), 1u) << "declined: nothing attempted";
    });
}

TEST_F(GuiUserManagerTest, DeletingTheActiveProfileLeavesCancelNothingToReturnTo)
{
    const uint32_t bert = users->AddUser(u"bert");
    // Added last, anna is the active user, and the screen opens with the active user selected.
    const uint32_t anna = users->AddUser(u"anna");
    WhileShown([&](GuiUserManager& screen) {
        EXPECT_EQ(screen.GetSelectedId(), ToWString(anna));
        EXPECT_TRUE(screen.GetDeleteButton()->IsEnabled());
        screen.OnDelete();
        EXPECT_EQ(Users().count(anna), 0u);
        // The selection does not pass to bert, so the buttons have nobody to act on although a
        // profile is left.
        EXPECT_TRUE(screen.GetSelectedId().empty()) << "the selection went with the profile";
        EXPECT_FALSE(screen.GetDeleteButton()->IsEnabled());

        // Cancel would normally go back to the active user; that user is gone, so the screen asks
        // for a choice and stays open.
        AnswerNextBox(1);
        screen.OnCancel();
        EXPECT_EQ(askedText, u"textselectorcreateuser");
        EXPECT_TRUE(screen.IsShown()) << "the screen stays";
        EXPECT_EQ(Users().count(bert), 1u);

        AnswerNextBox(1);
        askedText.clear();
        screen.OnOk();
        EXPECT_EQ(askedText, u"textselectorcreateuser") << "no selection";
    });
}

TEST_F(GuiUserManagerTest, OkWithoutAnyUserStopsWhenTheNameDialogCannotBeShown)
{
    // Replaces the layout from SetUp with a header that has no rows, so the name dialog has no
    // widgets.
    WriteLayout("texteditdialog", "Type|Parent|Name\n");
    WhileShown([&](GuiUserManager& screen) {
        ASSERT_TRUE(Users().empty());
        // With no users at all, OK turns to the name dialog. When that fails, the call has to
        // return and leave the screen open, not ask again without end.
        screen.OnOk();
        EXPECT_TRUE(Users().empty());
        EXPECT_TRUE(screen.IsShown());
    });
}

} // namespace
