/*
 * Exercises what objectives share: reading tags from an XML document, saving, naming callbacks and
 * being evaluated through one. Documents are built in memory, either from text or tag by tag with
 * Parameter, and results are read back through the getters or from a second document. The journal
 * of strings is shared between tests, so the callback case empties it before it counts entries.
 */
#include "QuestTestSupport.h"
#include "quest/ObjectiveCallback.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

namespace {
// The using declaration makes the name builder public, so a test can call it on the objective
// directly.
class NamingObjective : public TestObjective
{
public:
    using Objective::GetUniqueCallbackName;
};

String SavedType(Objective& objective)
{
    XMLDocument xml;
    EXPECT_TRUE(objective.Save(&xml));
    String type;
    xml.GetParameter(true, "type", type);
    return type;
}
} // namespace

TEST(Objective, LoadsBaseTagsAndSavesOnlyKindStateAndOwnTags)
{
    XMLDocument xml;
    ASSERT_TRUE(xml.OpenFromMemory("<type.st>itemequipped</type.st>\n<text.st>find%20it</text.st>\n"
                                   "<iconfolder.st>icons</iconfolder.st>\n"
                                   "<fullfilled.b>1</fullfilled.b>\n",
                                   u"objective.xml"));
    TestObjective objective;
    ASSERT_TRUE(objective.Load(&xml));
    EXPECT_TRUE(objective.GetFulfilled());
    EXPECT_EQ(objective.GetDisplayString(), u"find it");
    // A folder without a name is no icon.
    WString name = u"keep";
    // Both strings start with a marker, so a refused icon that still wrote to the name would show
    // up below.
    WString folder = u"keep";
    EXPECT_FALSE(objective.GetIcon(name, folder));
    EXPECT_EQ(name, u"keep");

    XMLDocument named;
    named.Parameter("iconname", String("star"));
    // The second document has neither a folder nor a fulfilled tag. The folder "icons" and the
    // fulfilled state expected below come from the first Load: a tag that is absent leaves the
    // earlier value alone.
    ASSERT_TRUE(objective.Load(&named));
    EXPECT_TRUE(objective.GetIcon(name, folder));
    EXPECT_EQ(name, u"star");
    EXPECT_EQ(folder, u"icons");

    XMLDocument saved;
    ASSERT_TRUE(objective.Save(&saved));
    String text;
    bool fulfilled = false;
    EXPECT_FALSE(saved.GetParameter(true, "text", text));
    EXPECT_FALSE(saved.GetParameter(true, "iconname", text));
    EXPECT_TRUE(saved.GetParameter(true, "fullfilled", fulfilled));
    EXPECT_TRUE(fulfilled);
    EXPECT_FALSE(objective.Load(nullptr));
    EXPECT_FALSE(objective.Save(nullptr));
}

TEST(Objective, DefaultsOfAnElementWithOnlyItsType)
{
    XMLDocument xml;
    xml.Parameter("type", String("itemequipped"));
    TestObjective objective;
    ASSERT_TRUE(objective.Load(&xml));
    EXPECT_FALSE(objective.GetFulfilled());
    EXPECT_TRUE(objective.GetDisplayString().empty());
    WString name;
    WString folder;
    EXPECT_FALSE(objective.GetIcon(name, folder));
}

TEST(Objective, SavedUnderItsOwnKeywordWhenListeningToTheCalendar)
{
    TestDateObjective date;
    EXPECT_EQ(date.GetTypeCode(), OBJECTIVE_DAYCHANGE);
    EXPECT_EQ(SavedType(date), "datereached");
    // Same code as the date objective above but another keyword, so the code alone does not settle
    // what is saved.
    TestObjective dayChange(OBJECTIVE_DAYCHANGE);
    EXPECT_EQ(SavedType(dayChange), "daychange");
    TestObjective equipped;
    EXPECT_EQ(SavedType(equipped), "itemequipped");
    // 411 has no keyword in the table, hence the fallback "none".
    TestObjective unknown(411);
    EXPECT_EQ(SavedType(unknown), "none");
}

TEST(Objective, UniqueCallbackNamesStablePerObjectiveDistinctAcrossObjectives)
{
    NamingObjective first;
    NamingObjective second;
    const String a = first.GetUniqueCallbackName("ActorLinked::Update");
    // Asking again must give the same string; a counter raised on each call would break this.
    EXPECT_EQ(first.GetUniqueCallbackName("ActorLinked::Update"), a);
    const String b = second.GetUniqueCallbackName("ActorLinked::Update");
    EXPECT_NE(a, b);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(a.rfind("ActorLinked::Update", 0), 0u);
    EXPECT_EQ(b.rfind("ActorLinked::Update", 0), 0u);
}

TEST(Objective, CallbackRunsTheMostDerivedEvaluate)
{
    QuestJournal().clear();
    TestDateObjective listener;
    std::unique_ptr<ObjectiveCallback> callback = listener.CreateCallback();
    ASSERT_NE(callback, nullptr);
    TestObjective event(OBJECTIVE_DAYCHANGE);
    EXPECT_TRUE(callback->Invoke(event));
    EXPECT_TRUE(listener.GetFulfilled());
    // One entry means one evaluation; 425 is OBJECTIVE_DAYCHANGE, the code that listener and event
    // both carry.
    EXPECT_EQ(QuestJournal(), std::vector<std::string>{"evaluate 425"});
}
