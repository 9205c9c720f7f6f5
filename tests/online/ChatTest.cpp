// The chat session's lines for every event, and the relayed chat payload.
#include "online/chat/ChatFrame.h"
#include "online/chat/ChatSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// The steps share one session and depend on their order, since each expected line reflects the
// joins, names and leaves before it. Id 9 never joins, yet its message and its leave are still
// reported, without a name.
TEST(ChatSession, ReportsEachEventAsALine)
{
    std::ostringstream out;
    ChatSession session(out);
    struct Step
    {
        std::function<void()> event;
        const char* line;
    };
    const Step steps[] = {
        {[&] { session.OnJoin(7); }, "User with sessionId 7 joined\n"},
        // A joined user is nameless until a name change names it.
        {[&] { session.OnNameChanged(7, "ann"); }, "7  changed name to ann\n"},
        {[&] { session.OnNameChanged(7, "ann"); }, ""},
        {[&] { session.OnMessage(7, "hi"); }, "7ann: hi\n"},
        {[&] { session.OnWhisper(7, "psst"); }, "Whisper from 7ann: psst\n"},
        {[&] { session.OnMessage(9, "who"); }, "9: who\n"},
        {[&] { session.OnLeave(9); }, "9  left\n"},
        {[&] { session.OnJoin(7); }, "User with sessionId 7 joined\n"},
        {[&] { session.OnLeave(7); }, "7 ann left\n"},
        // The second node of id 7 stays, nameless.
        {[&] { session.OnLeave(7); }, "7  left\n"},
        {[&] { session.OnLeave(7); }, "7  left\n"},
    };
    for (size_t i = 0; i < std::size(steps); ++i)
    {
        // Emptying the buffer first means that each comparison sees the text of one step only,
        // including the step that must print nothing.
        out.str("");
        steps[i].event();
        EXPECT_EQ(out.str(), steps[i].line) << "step " << i;
    }
    // Leaving once more than was joined must not take the count below zero.
    EXPECT_EQ(session.GetUserCount(), 0u);
    EXPECT_EQ(session.GetOwnSessionId(), -1);
    EXPECT_EQ(session.GetOwnName(), "TestClient");
}

TEST(ChatFrame, RelayedLinesRoundTripAndShortOrLongOnesAreRefused)
{
    const String text = "hello there";
    const std::vector<uint8_t> payload = ChatFrame::EncodeRelayed(
        "bob", std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    String name;
    String decoded;
    ASSERT_TRUE(ChatFrame::DecodeRelayed(payload, name, decoded));
    EXPECT_EQ(name, "bob");
    EXPECT_EQ(decoded, text);

    EXPECT_FALSE(ChatFrame::DecodeRelayed({}, name, decoded));
    // Three bytes cannot hold the whole name field for "bob", so decoding has to stop at the
    // length of the payload.
    const std::vector<uint8_t> cut(payload.begin(), payload.begin() + 3);
    EXPECT_FALSE(ChatFrame::DecodeRelayed(cut, name, decoded));
    std::vector<uint8_t> longLine{0};
    // One byte for an empty name, then a text one byte over the limit, so the text length alone is
    // the reason for refusal.
    longLine.resize(1 + ChatFrame::kMaxTextBytes + 1, 'x');
    EXPECT_FALSE(ChatFrame::DecodeRelayed(longLine, name, decoded));
}

} // namespace
