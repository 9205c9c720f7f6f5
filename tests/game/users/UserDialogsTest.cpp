/*
 * Runs the user manager's save and load dialogs against a fake GUI that answers with a button and
 * a file name set by the test. A profile is accepted when the name and id in its file name match a
 * known user, so the tests add "anna" as user 2 first and then vary the chosen file.
 */
#include "game/input/InputActionFakes.h"
#include "game/users/UserFixture.h"

#include "game/links/GameServices.h"

namespace {

class UserDialogsTest : public UserFixture
{
protected:
    UserDialogsTest()
    {
        UseInitFolder();
        GAMESERVICES().inputGui = &gui;
        gui.dialogAnswer = InputGuiLink::kButtonOk;
    }
    // Clears the table while the fake is still alive, since members are destroyed after this body.
    ~UserDialogsTest() override { GAMESERVICES() = GameServices(); }

    StateJournal journal;
    FakeInputGui gui{journal};
};

TEST_F(UserDialogsTest, TheChosenProfileIsStoredAndLoadedForItsKnownUser)
{
    MakeUserWorld();
    ASSERT_EQ(users.AddUser(u"anna"), 2u);
    gui.chosenFile = u"anna-2.usr";
    users.SaveUserDialog();
    EXPECT_TRUE(journal.Has("save dialog usr"));
    ASSERT_TRUE(std::filesystem::exists(SettingsFile("anna-2.usr")));

    // Remembered because loading replaces the avatar; the old object must be gone afterwards.
    const uint32_t oldAvatar = avatar->id;
    users.LoadUserDialog();
    EXPECT_TRUE(journal.Has("load dialog usr"));
    EXPECT_FALSE(GAMEOBJECTMANAGER().FindObject(oldAvatar));
    EXPECT_TRUE(users.GetAvatar());
    EXPECT_FALSE(LogHas(log.debugs, "could not load"));
}

TEST_F(UserDialogsTest, AProfileOfAnUnknownUserIsNotLoaded)
{
    MakeUserWorld();
    ASSERT_EQ(users.AddUser(u"anna"), 2u);
    // Three mismatches: an unknown name, a known name with a wrong id, and no id at all.
    for (const char16_t* file : {u"bob-2.usr", u"anna-7.usr", u"anna.usr"})
    {
        // Without this the message of an earlier round would satisfy the check of a later one.
        log.Clear();
        gui.chosenFile = file;
        users.LoadUserDialog();
        EXPECT_TRUE(LogHas(log.debugs, "could not load")) << JournalText(file);
        // A refused load must leave the present avatar in place.
        EXPECT_TRUE(GAMEOBJECTMANAGER().FindObject(avatar->id));
    }
}

TEST_F(UserDialogsTest, ACancelledDialogDoesNothing)
{
    MakeUserWorld();
    ASSERT_EQ(users.AddUser(u"anna"), 2u);
    gui.dialogAnswer = InputGuiLink::kDialogCancelled;
    users.SaveUserDialog();
    EXPECT_FALSE(std::filesystem::exists(SettingsFile("anna-2.usr")));
}

} // namespace
