/*
 * Checks objectives that watch an object and a second one, the interactor, or the state the game
 * is in. One test runs the whole path: a quest is written and given, frames pass, and the
 * objective's post has to be accepted before it counts as fulfilled. The others load an objective
 * straight from tags and ask it directly, without any frames. The last one saves loaded objectives
 * and checks which tags are written and which are left out.
 */
#include "WatchFixture.h"
#include "quest/QuestCodes.h"
#include "quest/objectives/object/ObjectInStateAndLocation.h"
#include "quest/objectives/object/ObjectLinked.h"
#include "quest/objectives/object/ObjectNearObject.h"

namespace {
class ObjectWatchObjectivesTest : public WatchFixture
{
protected:
    // Places an object in the folder "deco". Its objectname is made from the record, so a text can
    // show whether the name was taken from the object or from its record.
    GameObjectPtr AddAt(uint32_t id, const WString& record, float x, float z, bool active = true)
    {
        GameObjectPtr object = Add(id, record, u"deco", active);
        Put(*object, "translation", NiPoint3(x, 0.0f, z));
        Put<WString>(*object, "objectname", u"Name of " + record);
        Register(object);
        return object;
    }
};

TEST_F(ObjectWatchObjectivesTest, NearObjectIsFulfilledOnlyByItsAcceptedPost)
{
    // The factory has to know the type before the quest system starts and reads the quest written
    // below.
    QuestFactory::RegisterObjective(OBJECTIVE_OBJECTNEAROBJECT,
                                    &QuestFactory::CreateObjectiveOf<ObjectNearObject>);
    UseTexts("questobjective\tnear\tBring <value>\t\t\n");
    AddAt(5, u"fountain", 0.0f, 0.0f);
    // The horse is 99.9 from the fountain along x and 500 along z, which is the height. Measured
    // in all three directions it would be about 510 away, far beyond the limit of 100.
    GameObjectPtr horse = AddAt(6, u"horse", 99.9f, 500.0f, false);
    // The assigned location belongs to the quest as a whole; posts of its objectives are accepted
    // only while the location name agrees with it.
    WriteQuest("near",
               "<obj0><type.st>objectnearobject</type.st><text.st>near</text.st>"
               "<objectname.st>fountain</objectname.st><objectfolder.st>deco</objectfolder.st>"
               "<interactorname.st>horse</interactorname.st>"
               "<interactorfolder.st>deco</interactorfolder.st><distance.f>100</distance.f></obj0>",
               "<assignedlocation.st>stabling</assignedlocation.st>");
    StartQuestSystem();
    quests.SetLocationName("stabling");
    const int32_t id = quests.GiveQuest(u"", u"near", u"anna");
    ASSERT_NE(id, 0);
    // Refers to the objective inside the given quest, so the frames below change the very object
    // that is checked.
    const Objective& near = FirstObjective(id);

    // An inactive interactor never counts, but it is named.
    Frames(1);
    EXPECT_FALSE(near.GetFulfilled());
    EXPECT_EQ(Narrow(near.GetDisplayString()), "Bring Name of horse");

    // Near and active, but the quest runs elsewhere: its post is filtered out.
    Put(*horse, "active", true);
    quests.SetLocationName("outdoor");
    Frames(1);
    EXPECT_FALSE(near.GetFulfilled());

    // 99.9 units away along the ground, whatever the height, is near.
    quests.SetLocationName("stabling");
    // Nothing but the location name differs from the frame before. This shows that the filter and
    // not the distance had held the objective back.
    Frames(1);
    EXPECT_TRUE(near.GetFulfilled());
}

TEST_F(ObjectWatchObjectivesTest, NearObjectLoadsItsInteractorAndDistanceOrFails)
{
    const std::string object =
        "<objectname.st>fountain</objectname.st><objectfolder.st>deco</objectfolder.st>";
    struct Case
    {
        const char* tags;
        // The console message expected when loading fails, or null when the tags are complete and
        // the objective must load.
        const char* message;
    };
    // An interactor needs a name or a marker, and its folder in either case: the second entry has
    // a marker and still fails for want of the folder. The distance has no default, so the third
    // fails as well.
    const Case cases[] = {
        {"<interactorfolder.st>deco</interactorfolder.st><distance.f>5</distance.f>",
         "Could not load interactor name"},
        {"<interactormarker.st>m</interactormarker.st><distance.f>5</distance.f>",
         "Could not load m_sInteractorFolder"},
        {"<interactorname.st>h</interactorname.st><interactorfolder.st>d</interactorfolder.st>",
         "Could not load object m_fDistance"},
        {"<interactorname.st>h</interactorname.st><interactorfolder.st>d</interactorfolder.st>"
         "<distance.f>5</distance.f>",
         nullptr},
    };
    for (const Case& c : cases)
    {
        // Without this a message from an earlier case could satisfy the check.
        log.Clear();
        const auto near = Load<ObjectNearObject>(object + c.tags);
        EXPECT_EQ(near != nullptr, c.message == nullptr) << c.tags;
        if (c.message)
        {
            EXPECT_TRUE(log.HasConsole(c.message)) << c.tags;
        }
    }
}

// Without an interactor any link makes the object linked; with one, the first link must be that
// interactor. A linkstate of 0 turns the question round and asks that this is not so.
TEST_F(ObjectWatchObjectivesTest, LinkedLooksAtTheFirstLinkOrAtAnyLinks)
{
    GameObjectPtr gate = AddAt(5, u"gate", 0.0f, 0.0f);
    AddAt(6, u"horse", 0.0f, 0.0f);
    AddAt(7, u"dog", 0.0f, 0.0f);
    const std::string horse = "<interactorname.st>horse</interactorname.st>"
                              "<interactorfolder.st>deco</interactorfolder.st>";
    struct Case
    {
        const char* object;
        std::string tags;
        STDvector<uint32_t> links;
        bool linked;
    };
    // With links 7 and 6 the dog comes first, so the gate does not count as linked to the horse
    // although the horse is in the list. With linkstate 0 the same list gives true.
    const Case cases[] = {
        {"gate", "", {}, false},
        {"gate", "<linkstate.b>0</linkstate.b>", {}, true},
        {"gate", "", {7}, true},
        {"gate", "<linkstate.b>0</linkstate.b>", {7}, false},
        // A missing object has no links.
        {"ghost", "<linkstate.b>0</linkstate.b>", {7}, true},
        // Only the first link counts.
        {"gate", horse, {7, 6}, false},
        {"gate", horse, {6, 7}, true},
        {"gate", horse + "<linkstate.b>0</linkstate.b>", {6}, false},
        {"gate", horse + "<linkstate.b>0</linkstate.b>", {7, 6}, true},
        // An interactor that does not exist is never the first link.
        {"gate",
         "<interactorname.st>ghost</interactorname.st>"
         "<interactorfolder.st>deco</interactorfolder.st><linkstate.b>0</linkstate.b>",
         {6},
         true},
        {"gate",
         "<interactorname.st>ghost</interactorname.st>"
         "<interactorfolder.st>deco</interactorfolder.st>",
         {6},
         false},
    };
    for (const Case& c : cases)
    {
        // The links are put on the gate even in the "ghost" case, where they must have no effect.
        Put(*gate, "linkedobjects", c.links);
        const auto linked = Load<ObjectLinked>(std::string("<objectname.st>") + c.object +
                                               "</objectname.st><objectfolder.st>deco"
                                               "</objectfolder.st>" +
                                               c.tags);
        ASSERT_TRUE(linked) << c.tags;
        EXPECT_EQ(linked->Compare(), c.linked) << c.object << " " << c.tags;
    }
}

TEST_F(ObjectWatchObjectivesTest, InStateAndLocationNeedsTheStateItsLocationAndAnActiveObject)
{
    GameObjectPtr horse = AddAt(6, u"horse", 0.0f, 0.0f);
    // Only "stabling" is given a location here, so a state such as "mainmenu" cannot satisfy a
    // location tag.
    services.locationStates.stateLocations["stabling"] = u"stable";
    struct Case
    {
        const char* currentState;
        const char* tags;
        bool active;
        bool satisfied;
    };
    // The state must be the current one and the object active. The location is checked only if its
    // tag is given: "stable" fits the state "stabling", "barn" does not.
    const Case cases[] = {
        {"stabling", "<state.st>stabling</state.st>", true, true},
        {"outdoor", "<state.st>stabling</state.st>", true, false},
        {"stabling", "<state.st>stabling</state.st>", false, false},
        {"stabling", "<state.st>stabling</state.st><location.st>stable</location.st>", true, true},
        {"stabling", "<state.st>stabling</state.st><location.st>barn</location.st>", true, false},
        // A state that is no location state has no location.
        {"mainmenu", "<state.st>mainmenu</state.st><location.st>stable</location.st>", true, false},
    };
    for (const Case& c : cases)
    {
        // State and activity are set before the objective is loaded and asked, so a case does not
        // depend on the one before it.
        services.locationStates.currentState = c.currentState;
        Put(*horse, "active", c.active);
        const auto watch = Load<ObjectInStateAndLocation>(
            std::string("<objectname.st>horse</objectname.st><objectfolder.st>deco"
                        "</objectfolder.st>") +
            c.tags);
        ASSERT_TRUE(watch) << c.tags;
        EXPECT_EQ(watch->IsInStateAndLocation(), c.satisfied) << c.currentState << " " << c.tags;
    }
    // The object is fully named, so the missing state alone makes the load fail.
    EXPECT_FALSE(Load<ObjectInStateAndLocation>(
        "<objectname.st>horse</objectname.st><objectfolder.st>deco</objectfolder.st>"));
    EXPECT_TRUE(log.HasConsole("Could not load state"));
}

TEST_F(ObjectWatchObjectivesTest, SavesWriteTheSetInteractorTagsAndIntervalsThatDiffer)
{
    const std::string gate =
        "<objectname.st>gate</objectname.st><objectfolder.st>deco</objectfolder.st>";
    struct Case
    {
        // A unique_ptr cannot be copied. The cases are therefore built in place in a plain array,
        // and the loop takes them by reference.
        std::unique_ptr<Objective> objective;
        std::vector<const char*> written;
        std::vector<const char*> left;
    };
    // ObjectLinked writes once and updateticks although they were not given. The other two types
    // write updateticks only if it differs from their default: 2 and 0 appear in the save, while
    // an interval that was not given is left out. Of the name, marker and location tags, the ones
    // not given are left out too.
    Case cases[] = {
        {Load<ObjectLinked>(gate + "<interactorname.st>rope</interactorname.st>"
                                   "<interactorfolder.st>deco</interactorfolder.st>"
                                   "<linkstate.b>0</linkstate.b>"),
         {"interactorname", "interactorfolder", "once", "updateticks", "linkstate"},
         {"interactormarker"}},
        {Load<ObjectNearObject>(gate + "<interactormarker.st>m</interactormarker.st>"
                                       "<interactorfolder.st></interactorfolder.st>"
                                       "<distance.f>5</distance.f>"),
         {"interactormarker", "interactorfolder", "distance"},
         {"interactorname", "updateticks"}},
        {Load<ObjectNearObject>(gate +
                                "<interactorname.st>h</interactorname.st>"
                                "<interactorfolder.st>d</interactorfolder.st>"
                                "<distance.f>5</distance.f><updateticks.us>2</updateticks.us>"),
         {"interactorname", "updateticks"},
         {"interactormarker"}},
        {Load<ObjectInStateAndLocation>(gate + "<state.st>outdoor</state.st>"
                                               "<updateticks.us>0</updateticks.us>"),
         {"state", "updateticks"},
         {"location"}},
        {Load<ObjectInStateAndLocation>(gate + "<state.st>outdoor</state.st>"
                                               "<location.st>park</location.st>"),
         {"state", "location"},
         {"updateticks"}},
    };
    for (const Case& c : cases)
    {
        // A failed load leaves a null pointer in the case, so this has to stop the test before
        // Save is called on it.
        ASSERT_TRUE(c.objective);
        XMLDocument saved;
        ASSERT_TRUE(c.objective->Save(&saved));
        // Each tag is read in the type it is written in.
        const auto has = [&saved](const char* tag) {
            // As a string_view the tag is compared by its text; comparing the bare pointers with
            // == would compare addresses.
            const std::string_view name(tag);
            String text;
            bool flag = false;
            uint16_t ticks = 0;
            float distance = 0.0f;
            if (name == "once" || name == "linkstate")
            {
                // Only whether the tag was found is returned. The variable passed in gives the
                // type to read, and its value is dropped.
                return saved.GetParameter(true, name, flag);
            }
            if (name == "updateticks")
            {
                return saved.GetParameter(true, name, ticks);
            }
            if (name == "distance")
            {
                return saved.GetParameter(true, name, distance);
            }
            return saved.GetParameter(true, name, text);
        };
        for (const char* tag : c.written)
        {
            EXPECT_TRUE(has(tag)) << c.objective->GetTypeCode() << " " << tag;
        }
        for (const char* tag : c.left)
        {
            EXPECT_FALSE(has(tag)) << c.objective->GetTypeCode() << " " << tag;
        }
    }
}
} // namespace
