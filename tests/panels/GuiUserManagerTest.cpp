#include "panels/GuiUserManager.h"
#include "gui/Button.h"
#include "screens/ScreenTestSupport.h"

#include <algorithm>

namespace {

constexpr char kUserManagerLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
    "Text|usermanager|captiontext||10|10|280|20\n"
    "ScrollableContainer|usermanager|scrollbar||10|40|260|200\n"
    "Button|usermanager|ok||10|260|80|30\n"
    "Button|usermanager|cancelbutton||100|260|80|30\n"
    "Button|usermanager|delete||190|260|80|30\n"
    "Button|usermanager|newuser||280|260|80|30\n";

constexpr char kNameDialogLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
    "Text|texteditdialog|captiontext||10|10|280|20\n"
    "Text|texteditdialog|text||10|40|280|40\n"
    "EditText|texteditdialog|texteditbox||10|90|280|20\n"
    "Button|texteditdialog|button1||10|160|80|30\n"
    "Button|texteditdialog|button2||110|160|80|30\n"
    "Button|texteditdialog|button3||210|160|80|30\n";

class GuiUserManagerTest : public screentest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        WriteLayout("usermanager", kUserManagerLayout);
        WriteLayout("texteditdialog", kNameDialogLayout);
    }
    GuiUserManager& Screen()
    {
        if (!screen)
        {
            screen = &Loaded<GuiUserManager>();
        }
        return *screen;
    }
    static UserManager::UserMap Users()
    {
        UserManager::UserMap users;
        USERMANAGER().GetUsers(users);
        return users;
    }
    size_t NotCreatedEntries() const
    {
        return static_cast<size_t>(
            std::count(log.debugs.begin(), log.debugs.end(), "Could not create User."));
    }
    GuiUserManager* screen = nullptr;
};

TEST_F(GuiUserManagerTest, NamesThatCannotBeAFileNameAreRefusedBeforeAnythingIsDeleted)
{
    const uint32_t anna = USERMANAGER().AddUser(u"anna");
    ASSERT_NE(anna, 0u);
    Screen().Show();
    for (const char16_t* name :
         {u"shader", u"shadercache", u".", u"..", u"..\\x", u"a/b", u"a:b", u"tab\tname"})
    {
        SCOPED_TRACE(platform::Utf16ToUtf8(name));
        TypeNextName(name);
        AnswerNextBox(1);
        askedText.clear();
        Screen().OnNewUser();
        EXPECT_EQ(askedText, u"textdisallowedusername");
        EXPECT_EQ(Users().size(), 1u);
    }
    EXPECT_EQ(NotCreatedEntries(), 0u);

    // "Shader" is an allowed name: the profile is attempted (and fails without an avatar record).
    TypeNextName(u"Shader");
    Screen().OnNewUser();
    EXPECT_EQ(NotCreatedEntries(), 1u);
}

TEST_F(GuiUserManagerTest, AReplacedProfileIsKeptWhenItsSuccessorCannotBeCreated)
{
    const uint32_t anna = USERMANAGER().AddUser(u"anna");
    Screen().Show();
    TypeNextName(u"anna");
    AnswerNextBox(1);
    Screen().OnNewUser();
    EXPECT_EQ(askedText, u"textuseralreadyexists");
    EXPECT_EQ(NotCreatedEntries(), 1u);
    ASSERT_EQ(Users().count(anna), 1u)
        << "the old profile is deleted only after the new one exists";
    EXPECT_EQ(USERMANAGER().GetActiveUserId(), anna);

    TypeNextName(u"anna");
    AnswerNextBox(3);
    Screen().OnNewUser();
    EXPECT_EQ(NotCreatedEntries(), 1u) << "declined: nothing attempted";
}

TEST_F(GuiUserManagerTest, DeletingTheActiveProfileLeavesCancelNothingToReturnTo)
{
    const uint32_t bert = USERMANAGER().AddUser(u"bert");
    const uint32_t anna = USERMANAGER().AddUser(u"anna");
    GuiUserManager& users = Screen();
    users.Show();
    EXPECT_EQ(users.GetSelectedId(), ToWString(anna));
    EXPECT_TRUE(users.GetDeleteButton()->IsEnabled());
    users.OnDelete();
    EXPECT_EQ(Users().count(anna), 0u);
    EXPECT_TRUE(users.GetSelectedId().empty()) << "the selection went with the profile";
    EXPECT_FALSE(users.GetDeleteButton()->IsEnabled());

    AnswerNextBox(1);
    users.OnCancel();
    EXPECT_EQ(askedText, u"textselectorcreateuser");
    EXPECT_TRUE(users.IsShown()) << "the screen stays";
    EXPECT_EQ(Users().count(bert), 1u);

    AnswerNextBox(1);
    askedText.clear();
    users.OnOk();
    EXPECT_EQ(askedText, u"textselectorcreateuser") << "no selection";
}

TEST_F(GuiUserManagerTest, OkWithoutAnyUserStopsWhenTheNameDialogCannotBeShown)
{
    WriteLayout("texteditdialog", "Type|Parent|Name\n");
    GuiUserManager& users = Screen();
    users.Show();
    ASSERT_TRUE(Users().empty());
    users.OnOk();
    EXPECT_TRUE(Users().empty());
    EXPECT_TRUE(users.IsShown());
}

} // namespace
