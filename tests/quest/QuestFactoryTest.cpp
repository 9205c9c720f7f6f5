/*
 * Follows the factory from the type tag to a finished object: the keyword gives a code, the code a
 * registered creator, and the creator builds the object, loads it and then calls OnLoaded. A
 * refusal at any of these steps gives null, and a missing creator is also logged. The tests
 * register their creators first.
 */
#include "QuestTestSupport.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

namespace {
// Counts constructions and can be told by a tag to refuse its load, which makes both outcomes of a
// creator visible.
class FactoryCountingObjective : public TestObjective
{
public:
    FactoryCountingObjective() { ++s_created; }
    bool LoadParameters(XMLDocument* xml) override
    {
        // Starts as true, so an element without the tag is accepted.
        bool accept = true;
        xml->GetParameter(true, "accept", accept);
        return accept;
    }
    void OnLoaded(XMLDocument* /*xml*/) override { m_onLoaded = true; }

    // Static, because an object whose load failed is gone and can no longer be asked.
    static inline int s_created = 0;
    bool m_onLoaded = false;
};
} // namespace

// Element trees are built in memory where letter case matters: a loaded file
// is lower-cased as a whole.
TEST(QuestFactory, ObjectiveWithoutCreatorIsRefusedWithItsKeywordAndCode)
{
    RegisterTestCreators();
    struct Case
    {
        const char* type;
        const char* message;
    };
    // A known keyword is reported with its code, an unknown one with 0. The keyword appears as
    // written in the element, capitals included.
    const Case cases[] = {
        {"presskey",
         "No Create function for Objective \"presskey\" (ObjectiveCode: 101) registered"},
        {"PressKey", "No Create function for Objective \"PressKey\" (ObjectiveCode: 0) registered"},
        {"itemequipped2", "No Create function for Objective \"itemequipped2\" (ObjectiveCode: 0) "
                          "registered"},
    };
    for (const Case& c : cases)
    {
        // A fresh log per row keeps a message of an earlier row from satisfying this one.
        CapturedLog log;
        XMLDocument xml;
        xml.Parameter("type", String(c.type));
        EXPECT_EQ(QuestFactory::CreateObjective(&xml), nullptr) << c.type;
        EXPECT_TRUE(log.HasConsole(c.message)) << c.type;
    }
    CapturedLog log;
    XMLDocument untyped;
    // An element with tags but no type is refused as well, for objectives and commands alike.
    untyped.Parameter("fullfilled", true);
    EXPECT_EQ(QuestFactory::CreateObjective(&untyped), nullptr);
    EXPECT_EQ(QuestFactory::CreateObjective(nullptr), nullptr);
    EXPECT_EQ(QuestFactory::CreateCommand(&untyped), nullptr);

    XMLDocument command;
    command.Parameter("type", String("playmusic"));
    EXPECT_EQ(QuestFactory::CreateCommand(&command), nullptr);
    EXPECT_TRUE(log.HasConsole(
        "No Create function for Command \"playmusic\" (CommandCode: 113) registered"));
}

TEST(QuestFactory, CreatorLoadsThenCallsOnLoadedAndLaterRegistrationWins)
{
    RegisterTestCreators();
    // A null creator is turned down at registration, so it cannot end up being called.
    EXPECT_FALSE(QuestFactory::RegisterObjective(OBJECTIVE_ITEMUNEQUIPPED, nullptr));
    ASSERT_TRUE(QuestFactory::RegisterObjective(
        OBJECTIVE_ITEMUNEQUIPPED, &QuestFactory::CreateObjectiveOf<FactoryCountingObjective>));

    XMLDocument xml;
    xml.Parameter("type", String("itemunequipped"));
    std::unique_ptr<Objective> created = QuestFactory::CreateObjective(&xml);
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(static_cast<FactoryCountingObjective&>(*created).m_onLoaded);

    // A failed Load gives null; the half-built object is gone (the leak check sees it).
    const int before = FactoryCountingObjective::s_created;
    xml.Parameter("accept", false);
    EXPECT_EQ(QuestFactory::CreateObjective(&xml), nullptr);
    // The count rises by one although the result is null: the creator did run and the load failed,
    // as opposed to no creator being found.
    EXPECT_EQ(FactoryCountingObjective::s_created, before + 1);

    // The second creator of one code is the one used from then on.
    ASSERT_TRUE(QuestFactory::RegisterObjective(OBJECTIVE_ITEMUNEQUIPPED,
                                                &QuestFactory::CreateObjectiveOf<TestObjective>));
    // The document still says accept = false. Getting an object regardless shows that the
    // replacing creator, whose class does not look at that tag, was used.
    std::unique_ptr<Objective> replaced = QuestFactory::CreateObjective(&xml);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(dynamic_cast<FactoryCountingObjective*>(replaced.get()), nullptr);
}

TEST(QuestFactory, CommandKeepsOnLoadAndSavesItWithItsTags)
{
    RegisterTestCreators();
    XMLDocument xml;
    xml.Parameter("type", String("itemgive"));
    xml.Parameter("onload", true);
    xml.Parameter("note", String("hello"));
    std::unique_ptr<Command> command = QuestFactory::CreateCommand(&xml);
    ASSERT_NE(command, nullptr);
    // The flag is only stored at this point; creating the command does not run it.
    EXPECT_TRUE(command->GetExecuteOnLoad());
    EXPECT_EQ(command->GetTypeCode(), COMMAND_ITEMGIVE);

    XMLDocument saved;
    ASSERT_TRUE(command->Save(&saved));
    bool onLoad = false;
    String note;
    String type;
    EXPECT_TRUE(saved.GetParameter(true, "onload", onLoad));
    EXPECT_TRUE(onLoad);
    EXPECT_TRUE(saved.GetParameter(true, "note", note));
    EXPECT_EQ(note, "hello");
    // The quest writes the type, not the command.
    EXPECT_FALSE(saved.GetParameter(true, "type", type));
    EXPECT_FALSE(command->Save(nullptr));
}
