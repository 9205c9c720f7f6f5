/*
 * Runs the login screen against a fake connection and follows the name and password from storage
 * into the fields and on into the recorded login. The fixture only makes the screen; each test
 * loads the layer itself, because that load fills the stored values into the fields. The fake
 * refuses logins until a test sets its accept flag.
 */
#include "screens/frontend/GUILogin.h"
#include "FakeClientConnection.h"
#include "ScreenTestSupport.h"
#include "gui/widgets/EditText.h"
#include "online/OnlineServices.h"
#include "platform/window/Shell.h"

namespace {

constexpr char kLoginLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
    "Button|login|loginbutton||10|200|80|30\n"
    "Button|login|exitbutton||100|200|80|30\n"
    "Button|login|weblinkbutton||190|200|80|30\n"
    "Button|login|settings||280|200|80|30\n"
    "EditText|login|insertusername||10|10|200|20\n"
    "EditText|login|insertpassword||10|40|200|20\n";

using FakeConnection = screentest::FakeClientConnection;

class GUILoginTest : public screentest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        WriteLayout("login", kLoginLayout);
        // Made but not loaded, so a test can still store a password or replace the layout.
        login = &Make<GUILogin>();
        ONLINESERVICES().clientConnection = &connection;
    }
    void TearDown() override
    {
        ONLINESERVICES().clientConnection = nullptr;
        ScreenTest::TearDown();
    }
    // Searches for the text inside the entries of all three logs, so a password within a longer
    // message is found too.
    bool AnyLogHolds(const std::string& text) const
    {
        for (const auto* list : {&log.errors, &log.debugs, &log.console})
        {
            for (const std::string& entry : *list)
            {
                if (entry.find(text) != std::string::npos)
                {
                    return true;
                }
            }
        }
        return false;
    }

    FakeConnection connection;
    GUILogin* login = nullptr;
};

TEST_F(GUILoginTest, TheStoredPasswordGoesIntoTheMaskedFieldAndNowhereElse)
{
    login->SetStoredUserName("anna");
    login->SetStoredPassword("s3cret");
    ASSERT_TRUE(login->LoadLayer(false));
    EXPECT_EQ(login->GetUserNameField()->GetText(), u"anna");
    EXPECT_EQ(login->GetPasswordField()->GetText(), u"s3cret");
    EXPECT_TRUE(login->GetPasswordField()->password);
    EXPECT_FALSE(login->HasStoredPassword()) << "the screen keeps no copy once the field has it";

    // The field was filled during loading, so this value has nowhere to go and is dropped.
    login->SetStoredPassword("later");
    EXPECT_FALSE(login->HasStoredPassword()) << "a password too late for the field is not kept";

    login->OnLogin();
    // The fake joins name and password with a slash. The first password shows that the late one
    // did not replace the field's text.
    EXPECT_EQ(connection.logins, std::vector<std::string>{"anna/s3cret"});
    EXPECT_FALSE(AnyLogHolds("s3cret"));
}

TEST_F(GUILoginTest, ARefusedLoginNamesTheServiceAddress)
{
    ASSERT_TRUE(login->LoadLayer(false));
    login->OnLogin();
    // The fake records a login before it answers, so a refused one is listed too. Empty name and
    // empty password leave just the slash.
    EXPECT_EQ(connection.logins, std::vector<std::string>{"/"}) << "empty fields pass as they are";
    ASSERT_EQ(connection.errors.size(), 1u);
    EXPECT_EQ(connection.errors[0],
              u"Could not connect to LoginService (10.0.0.7:4711), probably the server is down at "
              u"the moment. please inform your service provider.");

    connection.accept = true;
    login->OnLogin();
    // Still the one message from the refused login: an accepted login adds none.
    EXPECT_EQ(connection.errors.size(), 1u);
}

TEST_F(GUILoginTest, TabAlternatesBetweenNameAndPassword)
{
    ASSERT_TRUE(login->LoadLayer(false));
    login->OnTab();
    // Either state will do, as a field may still be on its way to being selected. With nothing
    // selected before, the first tab goes to the name.
    EXPECT_TRUE(login->GetUserNameField()->IsSelected() ||
                login->GetUserNameField()->IsSelecting());
    login->OnTab();
    EXPECT_TRUE(login->GetPasswordField()->IsSelected() ||
                login->GetPasswordField()->IsSelecting());
    EXPECT_FALSE(login->GetUserNameField()->IsSelected());
}

TEST_F(GUILoginTest, WithoutEitherFieldTheScreenFailsAndTheWebLinkOpensTheSite)
{
    // This table has the name field but no password field, and that alone must fail the load. The
    // stored password is dropped even then.
    WriteLayout("login", "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
                         "EditText|login|insertusername||10|10|200|20\n");
    login->SetStoredPassword("s3cret");
    EXPECT_FALSE(login->LoadLayer(false));
    EXPECT_FALSE(login->HasStoredPassword());

    std::vector<std::string> opened;
    platform::SetShellRecorder(
        [&](const std::string&, const std::vector<std::string>& arguments) { opened = arguments; });
    login->OnWebLink();
    // The recorder writes into a local vector, so it is taken out before the test ends.
    platform::SetShellRecorder(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{GUILogin::kWebAddress});
}

} // namespace
