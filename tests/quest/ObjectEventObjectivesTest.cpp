/*
 * Checks how quest objectives about objects react to events: destruction, a satisfied need and a
 * started action. A plain event record is filled in by a helper, turned into a typed event by the
 * objective class's BuildEvent, and handed to Evaluate, which reports a match. One test sends the
 * record through the running quest system instead, so that the registered factory functions do the
 * same work. The need and animation code tables are static, so a test that fills one also empties
 * it at its end.
 */
#include "WatchFixture.h"
#include "ai/codes/AnimCodes.h"
#include "ai/codes/NeedCodes.h"
#include "park/quest/ObjectiveEvent.h"
#include "quest/QuestCodes.h"
#include "quest/objectives/object/ObjectDestroyed.h"
#include "quest/objectives/object/ObjectSatisfyNeed.h"
#include "quest/objectives/object/ObjectStartAction.h"

#include <algorithm>

namespace {
class ObjectEventObjectivesTest : public WatchFixture
{
protected:
    // The action code defaults to 0 because destruction events do not need one; for needs it
    // carries the need code, for started actions the animation code.
    static ObjectiveEvent PostedEvent(int32_t code, const WString& record, const WString& folder,
                                      const WString& marker, int32_t action = 0)
    {
        ObjectiveEvent event;
        event.typeCode = code;
        event.recordName = record;
        event.folderName = folder;
        event.marker = marker;
        event.actionCode = action;
        return event;
    }
};

TEST_F(ObjectEventObjectivesTest, TheObjectMatchesByMarkerOrByNameWithinTheFolder)
{
    struct Case
    {
        // The objective's marker, name and folder, then the event's record, folder and marker.
        const char16_t* marker;
        const char16_t* name;
        const char16_t* folder;
        const char16_t* record;
        const char16_t* eventFolder;
        const char16_t* eventMarker;
        bool matches;
    };
    // The first four rows select by marker, the next four by name. In the fourth the marker
    // agrees, but the folder "ways" differs from the event's "deco", so there is no match. The
    // eighth shows that names are compared with regard to case.
    const Case cases[] = {
        // A marker with no folder matches in any folder.
        {u"gate1", u"", u"", u"gate", u"deco", u"gate1", true},
        {u"gate1", u"", u"", u"fence", u"ways", u"gate1", true},
        {u"gate1", u"", u"", u"gate", u"deco", u"gate2", false},
        {u"gate1", u"", u"ways", u"gate", u"deco", u"gate1", false},
        {u"", u"zebra", u"animal", u"zebra", u"animal", u"", true},
        {u"", u"zebra", u"animal", u"zebra", u"deco", u"", false},
        {u"", u"zebra", u"", u"zebra", u"deco", u"z1", true},
        {u"", u"Zebra", u"animal", u"zebra", u"animal", u"", false},
        // With both given, neither the marker nor the name alone decides.
        {u"gate1", u"gate", u"", u"gate", u"deco", u"gate1", false},
    };
    for (const Case& c : cases)
    {
        // A new objective for each row keeps a fulfilled state from carrying over to the next one.
        ObjectDestroyed objective;
        objective.m_sObjectMarker = c.marker;
        objective.m_sObjectName = c.name;
        objective.m_sObjectFolder = c.folder;
        const auto event = ObjectDestroyed::BuildEvent(
            PostedEvent(OBJECTIVE_OBJECTDESTROYED, c.record, c.eventFolder, c.eventMarker));
        EXPECT_EQ(objective.Evaluate(*event), c.matches)
            << Narrow(c.marker) << "/" << Narrow(c.name) << "/" << Narrow(c.folder) << " against "
            << Narrow(c.record) << "/" << Narrow(c.eventFolder) << "/" << Narrow(c.eventMarker);
        // Evaluate must also store its result: a match fulfils the objective at once, and a miss
        // leaves it open.
        EXPECT_EQ(objective.GetFulfilled(), c.matches);
    }
    // An event of another class never matches.
    ObjectDestroyed objective;
    objective.m_sObjectMarker = u"gate1";
    // The record carries the very marker that the objective waits for, so the class of the event
    // is the one thing that can cause the refusal.
    const auto need = ObjectSatisfyNeed::BuildEvent(
        PostedEvent(OBJECTIVE_OBJECTSATISFYNEED, u"gate", u"deco", u"gate1"));
    EXPECT_FALSE(objective.Evaluate(*need));
}

TEST_F(ObjectEventObjectivesTest, ANeedPostedToTheQuestSystemFulfilsTheObjectiveOfThatNeed)
{
    ASSERT_TRUE(NeedCodes::_Initialize() && NeedCodes::Build());
    // The search starts at entry 1 because 0 is what an unknown need loads as. Taking the first
    // entry with a name keeps the test independent of what the table holds.
    const auto named = std::find_if(NeedCodes::Name.begin() + 1, NeedCodes::Name.end(),
                                    [](const String& name) { return !name.empty(); });
    ASSERT_NE(named, NeedCodes::Name.end());
    const std::string need(named->data(), named->size());
    // A need's code is its index in the name table, so the distance from the start gives the code
    // to post.
    const int32_t code = static_cast<int32_t>(named - NeedCodes::Name.begin());
    // The quest system needs both registrations: the first creates the objective from the quest's
    // type tag, the second turns the posted record into the event that Evaluate understands.
    QuestFactory::RegisterObjective(OBJECTIVE_OBJECTSATISFYNEED,
                                    &QuestFactory::CreateObjectiveOf<ObjectSatisfyNeed>);
    QuestFactory::RegisterEventBuilder(OBJECTIVE_OBJECTSATISFYNEED, &ObjectSatisfyNeed::BuildEvent);
    WriteQuest("drink", "<obj0><type.st>objectsatisfyneed</type.st>"
                        "<objectname.st>zebra</objectname.st>"
                        "<objectfolder.st>animal</objectfolder.st><objectneed.st>" +
                            need + "</objectneed.st></obj0>");
    StartQuestSystem();
    // An id of 0 would mean that the quest was not given, and there would be no objective to look
    // up.
    const int32_t id = quests.GiveQuest(u"", u"drink", u"anna");
    ASSERT_NE(id, 0);
    const Objective& drink = FirstObjective(id);

    // Object and folder already fit here, so the different need code alone must keep the objective
    // open.
    quests.NotifyObjective(
        PostedEvent(OBJECTIVE_OBJECTSATISFYNEED, u"zebra", u"animal", u"", code + 1));
    EXPECT_FALSE(drink.GetFulfilled());
    quests.NotifyObjective(
        PostedEvent(OBJECTIVE_OBJECTSATISFYNEED, u"zebra", u"animal", u"", code));
    EXPECT_TRUE(drink.GetFulfilled());

    // A name outside the table loads as need 0.
    const auto unknown = Load<ObjectSatisfyNeed>(
        "<objectname.st>zebra</objectname.st><objectfolder.st>animal</objectfolder.st>"
        "<objectneed.st>flying</objectneed.st>");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->m_iNeedCode, 0);
    // Leaving the need tag out is treated more strictly than an unknown name: the load fails and
    // logs an error.
    EXPECT_FALSE(Load<ObjectSatisfyNeed>(
        "<objectname.st>zebra</objectname.st><objectfolder.st>animal</objectfolder.st>"));
    EXPECT_TRUE(log.HasConsole("Could not load object need"));
    NeedCodes::Release();
}

TEST_F(ObjectEventObjectivesTest, ANeedTextNamesTheMarkedObjectAndTheNeed)
{
    ASSERT_TRUE(NeedCodes::_Initialize() && NeedCodes::Build());
    const auto named = std::find_if(NeedCodes::Name.begin() + 1, NeedCodes::Name.end(),
                                    [](const String& name) { return !name.empty(); });
    ASSERT_NE(named, NeedCodes::Name.end());
    const std::string need(named->data(), named->size());
    // The objective's text has two placeholders, filled in order by the object's name and the
    // need's text. The need's row is keyed by the same name that the objective's tag uses.
    UseTexts("questobjective\tfeed\tLet <value> enjoy <value>\t\t\n"
             "need\t" +
             need + "\tthe meal\t\t\n");
    const std::string tags = "<text.st>feed</text.st><objectfolder.st>animal</objectfolder.st>"
                             "<objectneed.st>" +
                             need + "</objectneed.st>";
    GameObjectPtr zebra = Add(4, u"zebra", u"animal");
    // The marker finds the object, while "objectname" supplies the words shown; the record name
    // "zebra" does not appear in the text.
    Put<WString>(*zebra, "objectmarker", u"z1");
    Put<WString>(*zebra, "objectname", u"Stripes");
    Register(zebra);
    const auto marked = Load<ObjectSatisfyNeed>("<objectmarker.st>z1</objectmarker.st>" + tags);
    // No object carries the marker z9, so the first placeholder is filled with nothing and two
    // spaces remain in the expected text.
    const auto unmarked = Load<ObjectSatisfyNeed>("<objectmarker.st>z9</objectmarker.st>" + tags);
    ASSERT_TRUE(marked && unmarked);
    EXPECT_EQ(Narrow(marked->GetDisplayString()), "Let Stripes enjoy the meal");
    EXPECT_EQ(Narrow(unmarked->GetDisplayString()), "Let  enjoy the meal");
    NeedCodes::Release();
}

TEST_F(ObjectEventObjectivesTest, AStartedVariantCountsForItsBaseActionWhateverTheInteractor)
{
    // Builds a table in which every code is its own base, except that 301 becomes a variant of
    // 300. The codes used below must lie under 700, the size of the table.
    AnimCodes::BaseCode.assign(700, ANIM_NONE);
    for (size_t code = 0; code < 700; ++code)
    {
        AnimCodes::BaseCode[code] = static_cast<AnimCode>(code);
    }
    AnimCodes::BaseCode[301] = static_cast<AnimCode>(300);
    const std::string tags = "<objectanim.st>walk</objectanim.st>"
                             "<objectname.st>horse</objectname.st>"
                             "<objectfolder.st>animal</objectfolder.st>"
                             "<interactorname.st>post</interactorname.st>"
                             "<interactorfolder.st>deco</interactorfolder.st>";
    auto base = Load<ObjectStartAction>(tags);
    auto variant = Load<ObjectStartAction>(tags);
    ASSERT_TRUE(base && variant);
    // The codes are set by hand after loading, so the results depend on the 300 and 301 pair and
    // not on what "walk" loads as.
    base->m_ulObjectAnim = 300;
    variant->m_ulObjectAnim = 301;
    EXPECT_EQ(Narrow(base->m_interactor.name), "post");

    // The event names no interactor although both objectives were loaded with one, so a match
    // shows that the interactor plays no part.
    const auto start = [](int32_t code, const char16_t* record) {
        return ObjectStartAction::BuildEvent(
            PostedEvent(OBJECTIVE_OBJECTSTARTACTION, record, u"animal", u"", code));
    };
    EXPECT_FALSE(base->Evaluate(*start(301, u"pony")));
    // The relation works one way. A started 301 counts for 300 through its base and for 301
    // directly, but a started 300 has itself as base and never counts for 301.
    EXPECT_FALSE(variant->Evaluate(*start(300, u"horse")));
    EXPECT_TRUE(base->Evaluate(*start(301, u"horse")));
    EXPECT_TRUE(variant->Evaluate(*start(301, u"horse")));
    // Empties the shared table so that later tests do not see these made-up codes.
    AnimCodes::BaseCode.clear();

    EXPECT_FALSE(Load<ObjectStartAction>(
        "<objectname.st>horse</objectname.st><objectfolder.st>animal</objectfolder.st>"));
    EXPECT_TRUE(log.HasConsole("Could not load object anim"));
}
} // namespace
