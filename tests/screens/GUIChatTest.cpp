/*
 * Drives the chat window through a fake client connection and checks what comes out of it: the
 * history text, the lines handed to the connection and the locations entered. The fixture
 * publishes the fake and the client mode through the global service objects before the window is
 * loaded, and takes them back before the base fixture shuts down. Showing the window restarts the
 * history with the welcome lines, so tests that look at later lines cut that prefix off before
 * comparing.
 */
#include "screens/GUIChat.h"
#include "FakeClientConnection.h"
#include "ScreenTestSupport.h"

#include "gui/widgets/Button.h"
#include "gui/widgets/EditText.h"
#include "online/OnlineServices.h"
#include "screens/ScreenServices.h"

#include <algorithm>
#include <filesystem>

namespace {

// One row per widget with | between the columns, the first row naming them. The EditText row has
// to stay directly before the send button's row: the first test cuts the input out by erasing
// everything between the two.
constexpr char kChatLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
    "Text|chat|chatcaptiontext||10|10|200|20\n"
    "Button|chat|exit||220|10|20|20\n"
    "ScrollableContainer|chat|texthistory||10|40|200|100\n"
    "Picture|chat|scroll_top||215|40|10|10\n"
    "Picture|chat|scroll_bottom||215|130|10|10\n"
    "Picture|chat|scroll_back||215|50|10|80\n"
    "Picture|chat|scroll_thumb||215|50|10|10\n"
    "EditText|chat|textinput||10|150|200|20\n"
    "Button|chat|send||220|150|20|20\n";

class GUIChatTest : public screentest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        WriteLayout("chat", kChatLayout);
        connection.userName = "anna";
        connection.locations = {{3, u"Zoo"}, {12, u"Camp"}};
        ONLINESERVICES().clientConnection = &connection;
        SCREENSERVICES().clientMode = true;
        // Loaded last, once the layout, the user name and the services are in place.
        chat = &Loaded<GUIChat>();
    }
    void TearDown() override
    {
        // The services hold a pointer to the fixture's own connection, so they are reset here,
        // before the fixture and its members are destroyed.
        SCREENSERVICES().Clear();
        ONLINESERVICES().clientConnection = nullptr;
        SCREENSERVICES().clientMode = false;
        ScreenTest::TearDown();
    }
    // The history after sending the input, counted from the welcome line on.
    WString Sent(std::u16string_view input)
    {
        // Showing again starts a fresh history, so a test may call this repeatedly and see only
        // the lines of the latest input.
        chat->Show();
        chat->GetInput()->SetText(input);
        chat->GetSendButton()->FireEvent(gui::EventOf(gui::GuiEvent::ButtonClicked));
        EXPECT_EQ(chat->GetInput()->GetText(), u"") << "the input is emptied";
        // Cuts by length without comparing the prefix. A history shorter than the welcome lines
        // makes substr throw, which fails the test.
        return chat->GetHistory().substr(kWelcomeLines.size());
    }

    const WString kWelcomeLines =
        u"Welcome to the chat! Type /help for more available commands\n\n";
    screentest::FakeClientConnection connection;
    GUIChat* chat = nullptr;
};

TEST_F(GUIChatTest, ALayerWithoutItsInputOrSettingsLeavesTheWindowUnusable)
{
    ASSERT_TRUE(chat->IsLoaded());
    EXPECT_EQ(chat->GetSessionAddress(), "SESSION://UDP@127.0.0.1:5000/{SESSIONNAME=zoo}");

    std::string withoutInput = kChatLayout;
    withoutInput.erase(withoutInput.find("EditText"),
                       withoutInput.find("Button|chat|send") - withoutInput.find("EditText"));
    WriteLayout("chat", withoutInput);
    // A second window is needed because the fixture's one has already loaded the complete layout.
    GUIChat& broken = Make<GUIChat>();
    EXPECT_FALSE(broken.LoadLayer(false));
    broken.Show();
    EXPECT_FALSE(broken.IsShown());
}

TEST_F(GUIChatTest, OnlyTheClientOpensTheWindowWithAFreshHistory)
{
    // The mode is read at each showing and not at loading, so flipping it on a loaded window is
    // enough.
    SCREENSERVICES().clientMode = false;
    chat->Show();
    EXPECT_FALSE(chat->IsShown());
    EXPECT_TRUE(std::find(log.debugs.begin(), log.debugs.end(),
                          "Only Clients can open the chat window") != log.debugs.end());

    SCREENSERVICES().clientMode = true;
    chat->AppendLine("old line");
    chat->Show();
    EXPECT_TRUE(chat->IsShown());
    EXPECT_EQ(chat->GetHistory(), kWelcomeLines);
    EXPECT_EQ(chat->GetOwnName(), "anna");
}

TEST_F(GUIChatTest, InputIsACommandOrTheUsersOwnLine)
{
    data.Write("texts/help.txt", "first help line\r\nsecond\n");
    struct Case
    {
        std::u16string_view input;
        std::u16string_view shown;
        std::vector<uint32_t> entered;
    };
    // Camp is found by name in the location list and gives 12. The 7 after two spaces is taken as
    // an id although no listed location has it. 0 and nowhere are neither, so the whole input goes
    // out as chat, as does /HELP, because commands are matched by exact case.
    const Case cases[] = {
        {u"hello", u"anna: hello\n", {}},
        {u"/", u"anna: /\n", {}},
        {u"/help", u"first help line\nsecond\n", {}},
        {u"/HELP", u"anna: /HELP\n", {}},
        {u"/showlocations",
         u"Currently available Locations:\n[ID] - NAME\n[3] - Zoo\n[12] - Camp\n\n",
         {}},
        {u"/enterlocation Camp", u"", {12}},
        {u"/enterlocation  7", u"", {7}},
        {u"/enterlocation nowhere", u"anna: /enterlocation nowhere\n", {}},
        {u"/enterlocation 0", u"anna: /enterlocation 0\n", {}},
    };
    for (const Case& c : cases)
    {
        // Only the entered locations are cleared for each case. The sent lines pile up over the
        // loop, so the check after it also proves their order.
        connection.entered.clear();
        EXPECT_EQ(Sent(c.input), c.shown) << WideToNarrow(c.input);
        EXPECT_EQ(connection.entered, c.entered) << WideToNarrow(c.input);
    }
    // Only the lines that are no command go to the other users.
    EXPECT_EQ(connection.sent,
              (std::vector<std::string>{"hello", "/", "/HELP", "/enterlocation nowhere",
                                        "/enterlocation 0"}));

    // The help text is read again for each command, so removing the file between two calls changes
    // the answer.
    std::filesystem::remove(data.Host("texts/help.txt"));
    EXPECT_EQ(Sent(u"/help"), u"") << "no help file, nothing shown";

    // A line the connection does not take shows, but not as said.
    connection.chatDown = true;
    EXPECT_EQ(Sent(u"anyone?"), u"anna: anyone? (not sent)\n");
}

TEST_F(GUIChatTest, SessionEventsShowAsLines)
{
    // The join, the first name and the repeated name add no line. Only the message, the change
    // from bob to rob and the leaving do, which makes three lines.
    chat->Show();
    chat->OnJoin(7);
    chat->OnNameChanged(7, "bob");
    chat->OnNameChanged(7, "bob");
    chat->OnMessage(7, "hi");
    chat->OnNameChanged(7, "rob");
    chat->OnLeave(7);
    EXPECT_EQ(chat->GetHistory().substr(kWelcomeLines.size()),
              u"bob: hi\nbob changed name to: rob\nrob[7] left the Session\n\n");
    EXPECT_EQ(chat->GetUserCount(), 0u);
}

TEST_F(GUIChatTest, TheHistoryKeepsItsNewestLinesWithinItsLimit)
{
    chat->Show();
    // With its line break each line takes 1001 characters, so the hundred lines come to 100100.
    const String line(1000, 'x');
    for (int i = 0; i < 100; ++i)
    {
        chat->AppendLine(line);
    }
    chat->AppendLine("last");
    EXPECT_LE(chat->GetHistory().size(), GUIChat::kMaxHistory);
    EXPECT_EQ(chat->GetHistory().substr(chat->GetHistory().size() - 5), u"last\n");
    // Without the five characters of last and its break, the rest must be a multiple of 1001. A
    // remainder would mean a line cut in the middle or a leftover of the welcome lines.
    EXPECT_EQ((chat->GetHistory().size() - 5) % (line.size() + 1), 0u) << "whole lines go";
}

} // namespace
