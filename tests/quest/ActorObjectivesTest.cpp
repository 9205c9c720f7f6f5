/*
 * Loads actor, staff and GUI objectives from short XML tag strings and checks when they count as
 * fulfilled and which object id they point to. Event-driven objectives are fed a second object of
 * an objective class through Evaluate, which compares its fields with the loaded ones. Staff and
 * skill objectives are asked directly with IsFulfilled and read the registered objects each time.
 * Objects are built with Add, given variables with Put and made findable with Register, while
 * services.locationStates supplies the current state and location.
 */
#include "ObjectiveFixture.h"
#include "ai/codes/AnimCodes.h"
#include "quest/objectives/actor/ActorChangeLocation.h"
#include "quest/objectives/actor/ActorInStateAndLocation.h"
#include "quest/objectives/actor/ActorMount.h"
#include "quest/objectives/actor/ActorStartAction.h"
#include "quest/objectives/actor/SkillIsSet.h"
#include "quest/objectives/actor/StaffEmployed.h"
#include "quest/objectives/gui/GuiContainerState.h"
#include "quest/objectives/gui/GuiPressButton.h"

namespace {
class ActorObjectivesTest : public ObjectiveFixture
{
protected:
    // Builds on the fixture's Add and sets the marker before Register, so the object is already
    // complete when it becomes findable.
    GameObjectPtr AddMarked(uint32_t id, const WString& record, const WString& folder,
                            const WString& marker)
    {
        GameObjectPtr object = Add(id, record, folder);
        Put(*object, "objectmarker", marker);
        Register(object);
        return object;
    }
};

TEST_F(ActorObjectivesTest, SelectionPrefersTheMarkerAndNeedsAFolderForANameOnly)
{
    // Ids are registered out of order on purpose. Name and folder together fit both 4 and 2, and
    // the expected answer is 2, the lower id, although 4 came first.
    AddMarked(4, u"gate", u"service", u"east");
    AddMarked(2, u"gate", u"service", u"west");
    AddMarked(9, u"gate", u"other", u"east");
    struct Case
    {
        const char* tags;
        uint32_t id;
    };
    // In the first case name and folder alone would give 2, so the expected 4 shows that the
    // marker decides. With a marker the folder narrows the choice: "east" in "other" gives 9, and
    // "east" alone gives 4.
    const Case cases[] = {
        {"<objectmarker.st>east</objectmarker.st><objectname.st>gate</objectname.st>"
         "<objectfolder.st>service</objectfolder.st>",
         4},
        {"<objectmarker.st>east</objectmarker.st><objectfolder.st>other</objectfolder.st>", 9},
        {"<objectmarker.st>east</objectmarker.st>", 4},
        {"<objectname.st>gate</objectname.st><objectfolder.st>service</objectfolder.st>", 2},
        {"<objectname.st>gate</objectname.st>", 0},
        {"", 0},
    };
    for (const Case& c : cases)
    {
        auto action =
            Load<ActorStartAction>(std::string("<objectanim.st>walk</objectanim.st>") + c.tags);
        // Loading succeeds even when nothing can be selected; a bare name or no tags at all only
        // shows up as object id 0.
        ASSERT_TRUE(action) << c.tags;
        EXPECT_EQ(action->GetObjectId(), c.id) << c.tags;
    }
    // The tags hold no name, so "gate" can only come from the record of the object that the marker
    // found.
    auto marked = Load<ActorStartAction>(
        "<objectanim.st>walk</objectanim.st><objectmarker.st>west</objectmarker.st>");
    WString name;
    WString folder;
    ASSERT_TRUE(marked->GetIcon(name, folder));
    EXPECT_EQ(Narrow(name), "gate");
}

TEST_F(ActorObjectivesTest, StartActionTakesVariantsForTheirBaseAction)
{
    // BaseCode maps each animation code to its base action. Every code is first its own base, then
    // 301 is made a variant of 300. The table is static and therefore shared, which is why it is
    // cleared again further down.
    AnimCodes::BaseCode.assign(700, ANIM_NONE);
    for (size_t code = 0; code < 700; ++code)
    {
        AnimCodes::BaseCode[code] = static_cast<AnimCode>(code);
    }
    AnimCodes::BaseCode[301] = static_cast<AnimCode>(300);
    auto base = Load<ActorStartAction>("<objectanim.st>walk</objectanim.st>");
    auto variant = Load<ActorStartAction>("<objectanim.st>walk</objectanim.st>");
    ASSERT_TRUE(base && variant);
    // The codes are set after loading, so the checks depend on the table above and not on the code
    // that "walk" loads as.
    base->m_ulObjectAnim = 300;
    variant->m_ulObjectAnim = 301;
    ActorStartAction event;
    event.m_ulObjectAnim = 301;
    // The event's 301 is reduced to its base 300, which is what the objective asks for. The
    // reverse fails below: 300 is its own base and never becomes 301.
    EXPECT_TRUE(base->Evaluate(event));
    event.m_ulObjectAnim = 300;
    EXPECT_FALSE(variant->Evaluate(event));
    AnimCodes::BaseCode.clear();

    AddMarked(3, u"horse", u"animal", u"star");
    auto onHorse = Load<ActorStartAction>("<objectanim.st>walk</objectanim.st>"
                                          "<objectname.st>horse</objectname.st>"
                                          "<objectfolder.st>animal</objectfolder.st>");
    ASSERT_TRUE(onHorse);
    onHorse->m_ulObjectAnim = 300;
    // The action now matches (300 against 300), so only the object id decides: 4 is refused and 3,
    // the registered horse, is accepted.
    event.m_ulObjectId = 4;
    EXPECT_FALSE(onHorse->Evaluate(event));
    event.m_ulObjectId = 3;
    EXPECT_TRUE(onHorse->Evaluate(event));
    EXPECT_TRUE(onHorse->GetFulfilled());
}

TEST_F(ActorObjectivesTest, MountMatchesByMarkerOrByNameWithinTheFolder)
{
    // One objective names marker and folder, the other only a name. Unlike the object selection
    // tested above, a mount name needs no folder.
    auto byMarker = Load<ActorMount>(
        "<objectmarker.st>star</objectmarker.st><objectfolder.st>animal</objectfolder.st>");
    auto byName = Load<ActorMount>("<objectname.st>horse</objectname.st>");
    ASSERT_TRUE(byMarker && byName);
    ActorMount event;
    event.m_sObjectName = u"pony";
    event.m_sObjectFolder = u"animal";
    event.m_sObjectMarker = u"star";
    // The pony fits because marker and folder agree and the objective has no name to compare.
    EXPECT_TRUE(byMarker->Evaluate(event));
    EXPECT_FALSE(byName->Evaluate(event));
    event.m_sObjectName = u"horse";
    event.m_sObjectFolder = u"zoo";
    // The marker is still "star", but the folder is now "zoo" instead of "animal", and both must
    // agree. The name-only objective accepts the horse from any folder.
    EXPECT_FALSE(byMarker->Evaluate(event));
    EXPECT_TRUE(byName->Evaluate(event));
}

TEST_F(ActorObjectivesTest, ChangeLocationMatchesAndFindsTheWayThroughPortals)
{
    // The player starts in the park. The state "stables" is tied to the location "stable", the
    // place toStable looks for.
    services.locationStates.currentState = "park";
    services.locationStates.currentLocation = u"park";
    services.locationStates.stateLocations["stables"] = u"stable";
    auto any = Load<ActorChangeLocation>("<text.st>go</text.st>");
    auto toZoo = Load<ActorChangeLocation>("<targetlocation.st>zoo</targetlocation.st>");
    auto toStable = Load<ActorChangeLocation>("<targetlocation.st>stable</targetlocation.st>");
    auto here = Load<ActorChangeLocation>("<targetlocation.st>park</targetlocation.st>");
    ASSERT_TRUE(any && toZoo && toStable && here);
    // No event is needed here: the target is already the current location when the objective is
    // asked.
    EXPECT_TRUE(here->GetFulfilled());
    // Without a target location every change counts, whereas toStable below refuses a move that
    // ends in the zoo.
    EXPECT_TRUE(any->Evaluate(ActorChangeLocation("park", "zoo")));
    EXPECT_FALSE(toStable->Evaluate(ActorChangeLocation("park", "zoo")));

    // Lists out of step: the second location has no state and is no entry.
    GameObjectPtr uneven = Add(5, u"door", u"portal");
    Put(*uneven, "multitargetportal", true);
    Put(*uneven, "targetstatelist", STDvector<String>{"garden"});
    Put(*uneven, "targetlocationlist", STDvector<String>{"garden", "zoo"});
    Register(uneven);
    EXPECT_EQ(toZoo->GetObjectId(), 0u);

    // State and location lists are read as pairs by index, so entry 1 links "outside" with "zoo"
    // and makes this portal a way to the zoo.
    GameObjectPtr multi = Add(7, u"door", u"portal");
    Put(*multi, "multitargetportal", true);
    Put(*multi, "targetstatelist", STDvector<String>{"garden", "outside"});
    Put(*multi, "targetlocationlist", STDvector<String>{"garden", "zoo"});
    Register(multi);
    GameObjectPtr single = Add(9, u"door", u"portal");
    Put(*single, "portal", true);
    Put(*single, "targetstate", String("stables"));
    Put(*single, "targetlocation", String(""));
    Register(single);
    // Portal 5 is still registered and has the lower id, so the search must pass over its
    // incomplete entry and go on to 7.
    EXPECT_EQ(toZoo->GetObjectId(), 7u);
    EXPECT_EQ(toStable->GetObjectId(), 9u);
}

TEST_F(ActorObjectivesTest, StateAndLocationPortalSearchSkipsEntriesOutOfStep)
{
    services.locationStates.currentState = "park";
    services.locationStates.currentLocation = u"park";
    auto stable = Load<ActorInStateAndLocation>("<state.st>stables</state.st>");
    ASSERT_TRUE(stable);
    GameObjectPtr uneven = Add(5, u"door", u"portal");
    Put(*uneven, "multitargetportal", true);
    // The reverse mismatch of the previous test: "stables" at index 1 has no location beside it,
    // so the portal is not offered and the id stays 0.
    Put(*uneven, "targetstatelist", STDvector<String>{"garden", "stables"});
    Put(*uneven, "targetlocationlist", STDvector<String>{"garden"});
    Register(uneven);
    EXPECT_EQ(stable->GetObjectId(), 0u);
    // Only the state changes while the current location remains the park; an objective without a
    // location tag is content with the state.
    services.locationStates.currentState = "stables";
    EXPECT_TRUE(stable->IsInStateAndLocation());
    // The state tag is mandatory, so a location alone makes loading fail with a console message.
    EXPECT_FALSE(Load<ActorInStateAndLocation>("<location.st>zoo</location.st>"));
    EXPECT_TRUE(log.HasConsole("Could not load state"));
}

TEST_F(ActorObjectivesTest, GuiObjectivesMatchExactly)
{
    auto press = Load<GuiPressButton>(
        "<buttonname.st>ok</buttonname.st><buttonfolder.st>shop</buttonfolder.st>");
    ASSERT_TRUE(press);
    // Button name and folder must both match; the same "ok" in another folder is refused.
    EXPECT_FALSE(press->Evaluate(GuiPressButton("ok", "bank")));
    // An event of a different objective type is refused, even though its container name equals the
    // button folder.
    EXPECT_FALSE(press->Evaluate(GuiContainerState("shop", true)));
    EXPECT_TRUE(press->Evaluate(GuiPressButton("ok", "shop")));

    // The objective waits for the container to be closed, so the open flag is compared as well as
    // the name.
    auto hidden = Load<GuiContainerState>(
        "<containername.st>shop</containername.st><containeropen.b>0</containeropen.b>");
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->Evaluate(GuiContainerState("shop", true)));
    EXPECT_TRUE(hidden->Evaluate(GuiContainerState("shop", false)));
    // Both classes refuse incomplete tags: the container needs its open flag and the button its
    // folder, which the message calls the layer.
    EXPECT_FALSE(Load<GuiContainerState>("<containername.st>shop</containername.st>"));
    EXPECT_FALSE(Load<GuiPressButton>("<buttonname.st>ok</buttonname.st>"));
    EXPECT_TRUE(log.HasConsole("Could not load button layer"));
}

TEST_F(ActorObjectivesTest, StaffAndSkillsAreCheckedLive)
{
    auto staff = Load<StaffEmployed>("<value.us>2</value.us><objectname.st>vet</"
                                     "objectname.st><objectfolder.st>staff</objectfolder.st>");
    ASSERT_TRUE(staff);
    // Vets 1 and 3 are active and 2 is not, so exactly the two wanted are counted. After 3 is
    // removed, one active and one inactive vet remain and the objective fails, which shows that
    // inactive staff do not count.
    for (const auto& [id, active] :
         {std::pair{1u, true}, std::pair{2u, false}, std::pair{3u, true}})
    {
        GameObjectPtr vet = Add(id, u"vet", u"staff", active);
        Put(*vet, "staff", true);
        Register(vet);
    }
    EXPECT_TRUE(staff->IsFulfilled());
    GAMEOBJECTMANAGER().RemoveObject(3);
    EXPECT_FALSE(staff->IsFulfilled());

    GameObjectPtr trainer = Add(5, u"trainer", u"staff");
    Put(*trainer, "objectmarker", WString(u"tom"));
    // Lists out of step: "jump" has no state.
    Put(*trainer, "skilllist", STDvector<String>{"ride", "jump"});
    Put(*trainer, "skillactivelist", STDvector<bool>{true});
    Register(trainer);
    auto jumpOff = Load<SkillIsSet>(
        "<name.st>jump</name.st><value.b>0</value.b><objectmarker.st>tom</objectmarker.st>");
    auto rideOn = Load<SkillIsSet>(
        "<name.st>ride</name.st><value.b>1</value.b><objectmarker.st>tom</objectmarker.st>");
    ASSERT_TRUE(jumpOff && rideOn);
    // A skill without a state does not pass as switched off, although off is what this objective
    // asks for.
    EXPECT_FALSE(jumpOff->IsFulfilled());
    EXPECT_TRUE(rideOn->IsFulfilled());
    // Index 0 belongs to "ride". Changing the registered object directly shows that IsFulfilled
    // reads the state anew each time.
    trainer->GetVariable<STDvector<bool>>(SKILLACTIVELIST)[0] = false;
    EXPECT_FALSE(rideOn->IsFulfilled());
    // GetFulfilled reports the stored result of the earlier success, which the failed live check
    // does not take back.
    EXPECT_TRUE(rideOn->GetFulfilled());
}
} // namespace
