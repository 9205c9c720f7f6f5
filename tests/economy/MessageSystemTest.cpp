/*
 * Checks the two kinds of messages the system keeps: the news list, newest first, and the local
 * messages queued for each object. Add calls and the link's PostMessageForObject feed the news,
 * while PostMessage feeds the local queues. The later tests save and load both through XML,
 * including files that hold less than they claim.
 */
#include "EconomyFixtures.h"

#include "economy/MessageSystem.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"

namespace {
class MessageSystemTest : public ::testing::Test
{
protected:
    WStringList NewsKeys() const
    {
        WStringList keys;
        for (size_t i = 0; i < messages.GetMessageCount(); ++i)
        {
            keys.push_back(messages.GetMessage(i).key);
        }
        return keys;
    }

    // Declared before the message system, so the faked services exist before it is made and
    // outlive it.
    FakeParkServices fakes;
    MessageSystem messages;
};

TEST_F(MessageSystemTest, NewsIsNewestFirstAndFoundByItsOwnId)
{
    messages.AddMessage(u"first");
    messages.AddMessage(u"injured", 7, u"Rex");
    messages.AddQuestMessage(u"quest", 40, 2);
    EXPECT_EQ(NewsKeys(), (WStringList{u"quest", u"injured", u"first"}));
    EXPECT_TRUE(messages.GetMessage(0).questMessage);
    EXPECT_EQ(messages.GetMessage(0).questCategory, 2);
    EXPECT_EQ(messages.GetMessage(1).questCategory, MessageSystem::kDefaultQuestCategory);

    // Positions shift when news arrives, as new entries go to the front; the id stays with its
    // record and is the way to find it again.
    const int32_t id = messages.GetMessage(1).id;
    ASSERT_NE(messages.FindMessage(id), nullptr);
    EXPECT_EQ(messages.FindMessage(id)->objectId, 7u);
    const MessageSystem::tMessage copy = messages.GetMessage(1);
    EXPECT_NE(copy.id, id) << "a copy is a new record";
    EXPECT_EQ(messages.FindMessage(copy.id), nullptr);
}

TEST_F(MessageSystemTest, TheLinkPostsAboutObjectsAndResetsBothLists)
{
    // The same object seen through the interface that other systems use, so what is posted here
    // can be read back from messages.
    MessageSystemLink& link = messages;
    link.PostMessageForObject(u"skillupgrade", 9, u"Anna");
    link.AddMessage(u"no batching");
    // A local message: it must not turn up among the news keys below.
    messages.PostMessage(u"happy", 9);
    EXPECT_EQ(NewsKeys(), (WStringList{u"no batching", u"skillupgrade"}));
    EXPECT_EQ(messages.GetMessage(1).objectId, 9u);
    EXPECT_EQ(messages.GetMessage(1).parameters, WStringList{u"Anna"});

    // The two resets are separate: this one empties the local queues and leaves both news entries,
    // which ResetMessages then clears.
    link.ResetNotices();
    EXPECT_TRUE(messages.GetLocalMessages(9).empty());
    EXPECT_EQ(messages.GetMessageCount(), 2u);
    link.ResetMessages();
    EXPECT_EQ(messages.GetMessageCount(), 0u);
}

TEST_F(MessageSystemTest, RemoveMessageRefusesPositionsPastTheEnd)
{
    messages.AddMessage(u"a");
    messages.AddMessage(u"b");
    // Position 2 is the first one past the end of two messages, where a wrong comparison would
    // show; the others lie further out.
    for (const size_t position : {size_t{2}, size_t{3}, size_t{1000}})
    {
        messages.RemoveMessage(position);
        EXPECT_EQ(messages.GetMessageCount(), 2u) << position;
    }
    // Position 0 is the newest message, b, so a remains.
    messages.RemoveMessage(0);
    EXPECT_EQ(NewsKeys(), WStringList{u"a"});
}

TEST_F(MessageSystemTest, LocalMessagesQueuePerObjectWithoutRepeatingTheNewest)
{
    // Object id 0 stands for no object, and nothing is queued for it.
    messages.PostMessage(u"happy", 0);
    EXPECT_TRUE(messages.GetLocalMessages(0).empty());

    messages.PostMessage(u"happy", 5);
    // Dropped, because it equals the newest entry of the queue. The later "happy" is kept since
    // "bored" came between: only the newest entry is compared, not the whole queue.
    messages.PostMessage(u"happy", 5);
    messages.PostMessage(u"bored", 5);
    messages.PostMessage(u"happy", 5);
    messages.PostMessage(u"hungry", 5, u"Rex");
    // Same key but another parameter, so it is no repetition and both "hungry" entries stay.
    messages.PostMessage(u"hungry", 5, u"Max");
    WStringList keys;
    for (const auto& message : messages.GetLocalMessages(5))
    {
        keys.push_back(message.key);
    }
    EXPECT_EQ(keys, (WStringList{u"happy", u"bored", u"happy", u"hungry", u"hungry"}));
    messages.RemoveLocalMessages(5);
    EXPECT_TRUE(messages.GetLocalMessages(5).empty());
}

TEST_F(MessageSystemTest, MoreThanThreeParametersGiveAnEmptyText)
{
    CapturedLog log;
    MessageSystem::tMessageLocal message(u"disease");
    // One more than the three that a text can take. The result is an empty text and a debug line,
    // not a text with the first three filled in.
    message.parameters = {u"a", u"b", u"c", u"d"};
    EXPECT_TRUE(message.GetText().empty());
    EXPECT_EQ(log.debugs, std::vector<std::string>{"Messagesystem has more than 3 Parameters!"});
}

TEST_F(MessageSystemTest, ARoundTripKeepsKeysObjectsFlagsAndParameters)
{
    messages.AddMessage(u"first");
    messages.AddMessage(u"disease", 9, u"Rex", u"flu");
    messages.AddQuestMessage(u"quest", 40, 2);
    messages.PostMessage(u"happy", 9);
    MessageSystem loaded;
    // Put there before loading, to show at the end that Load discards the local messages of the
    // system it fills.
    loaded.PostMessage(u"bored", 3);
    RoundTrip(messages, loaded);

    ASSERT_EQ(loaded.GetMessageCount(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(loaded.GetMessage(i).key, messages.GetMessage(i).key) << i;
        EXPECT_EQ(loaded.GetMessage(i).objectId, messages.GetMessage(i).objectId) << i;
        EXPECT_EQ(loaded.GetMessage(i).parameters, messages.GetMessage(i).parameters) << i;
        // The quest mark does not survive a save: the quest message comes back as plain news, with
        // the default category instead of 2.
        EXPECT_FALSE(loaded.GetMessage(i).questMessage) << i;
    }
    EXPECT_EQ(loaded.GetMessage(0).questCategory, MessageSystem::kDefaultQuestCategory);
    EXPECT_TRUE(loaded.GetLocalMessages(3).empty()) << "loading clears the local messages";
}

TEST_F(MessageSystemTest, DamagedSavesReadWhatIsThereAndAnswerFalse)
{
    // A saved system without messages is a valid file and loads as an empty list.
    MessageSystem empty;
    RoundTrip(empty, messages);
    EXPECT_EQ(messages.GetMessageCount(), 0u);

    // No subtree; and a size far beyond the one message the file holds.
    RoundTrip([](XMLDocument& out) { out.OpenTag("other"); },
              [this](XMLDocument& in) { EXPECT_FALSE(messages.Load(in, 0)); });
    RoundTrip(
        [](XMLDocument& out) {
            // Both sizes, that of the list and that of the message's parameters, claim far more
            // than is written. Load has to stop where the data ends, keep the one message and its
            // one parameter, and still answer false so that the caller learns of the damage.
            out.OpenTag("messagesystem");
            out.Parameter("size", uint32_t{2147483647});
            out.OpenTag("0");
            out.Parameter("label", WString(u"kept"));
            out.Parameter("camerajump", true);
            out.Parameter("size", uint32_t{2147483647});
            out.Parameter("0", WString(u"p"));
        },
        [this](XMLDocument& in) { EXPECT_FALSE(messages.Load(in, 0)); });
    ASSERT_EQ(messages.GetMessageCount(), 1u);
    EXPECT_EQ(messages.GetMessage(0).key, u"kept");
    EXPECT_TRUE(messages.GetMessage(0).cameraJump);
    EXPECT_EQ(messages.GetMessage(0).parameters, WStringList{u"p"});
}
} // namespace
