/*
 * Exercises quest commands that link objects, move them into a location, play animations on them
 * or let the camera follow them. Each test registers objects with the variables that its command
 * reads or writes, loads the command from tags and checks the variables after Execute. Camera
 * calls leave no such trace and are compared through the service log instead. The animation test
 * also depends on static code tables, which must be built before it and released after it.
 */
#include "ObjectiveFixture.h"
#include "ai/codes/AnimCodes.h"
#include "objects/links/ObjectLinks.h"
#include "quest/commands/object/CameraChase.h"
#include "quest/commands/object/ObjectEnterLocation.h"
#include "quest/commands/object/ObjectLink.h"
#include "quest/commands/object/ObjectSetAnim.h"

#include <algorithm>

namespace {
class ObjectLinkCommandsTest : public ObjectiveFixture
{
protected:
    // Gives the object an empty link list, so that Links can read the variable before anything is
    // linked. The marker variable is added just for objects that have a marker; the others lack it
    // altogether.
    GameObjectPtr Object(uint32_t id, const WString& record, const WString& folder,
                         const WString& marker = u"", bool active = true)
    {
        GameObjectPtr object = Add(id, record, folder, active);
        Put(*object, "linkedobjects", STDvector<uint32_t>());
        if (!marker.empty())
        {
            Put(*object, "objectmarker", marker);
        }
        Register(object);
        return object;
    }
    // The object must exist, since the lookup result is used without a check; ids passed here are
    // registered by the test.
    static STDvector<uint32_t> Links(uint32_t id)
    {
        return GAMEOBJECTMANAGER().FindObject(id)->GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS);
    }
};

TEST_F(ObjectLinkCommandsTest, LinkFreesTheObjectsAndLinksThemToTheInteractor)
{
    const std::string posts = "<objectname.st>post</objectname.st>"
                              "<objectfolder.st>deco</objectfolder.st>";
    struct Case
    {
        std::string tags;
        STDvector<uint32_t> links;
    };
    // Two ropes share name and folder. By name the first registered, 7, is taken; the marker
    // "blue" picks 8 although the name tags would also fit 7.
    const Case cases[] = {
        {posts + "<interactorname.st>rope</interactorname.st>"
                 "<interactorfolder.st>deco</interactorfolder.st>",
         {7}},
        // A name without a folder names no interactor.
        {posts + "<interactorname.st>rope</interactorname.st>", {}},
        // The marker goes before the name.
        {posts + "<interactormarker.st>blue</interactormarker.st>"
                 "<interactorname.st>rope</interactorname.st>"
                 "<interactorfolder.st>deco</interactorfolder.st>",
         {8}},
    };
    for (const Case& c : cases)
    {
        // Starting again with the same ids for every case keeps links made by the previous command
        // out of the next result.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        for (uint32_t id = 1; id <= 3; ++id)
        {
            Object(id, u"post", u"deco");
        }
        Object(7, u"rope", u"deco");
        Object(8, u"rope", u"deco", u"blue");
        Object(9, u"bench", u"deco");
        // The bench is linked to posts 1 and 3 beforehand. The command handles posts 1 and 2, so 1
        // must lose the bench and the bench must lose 1, leaving it linked to 3 alone.
        LinkObjectsById(1, 9);
        LinkObjectsById(3, 9);
        const auto link = LoadCommand<ObjectLink>(c.tags + "<objectnumber.ul>2</objectnumber.ul>");
        ASSERT_TRUE(link) << c.tags;
        EXPECT_TRUE(link->Execute());
        // The old link goes even when no interactor is named: in the second case post 1 ends with
        // an empty list.
        EXPECT_EQ(Links(1), c.links) << c.tags;
        EXPECT_EQ(Links(2), c.links) << c.tags;
        // Beyond "objectnumber" nothing changes.
        EXPECT_EQ(Links(3), STDvector<uint32_t>{9}) << c.tags;
        EXPECT_EQ(Links(9), STDvector<uint32_t>{3}) << c.tags;
    }
}

TEST_F(ObjectLinkCommandsTest, EnterLocationMovesTheObjectsIntoTheCurrentStateAndActivatesThem)
{
    // Maps a game state to the location that belongs to it. "mainmenu" has no entry, so the second
    // case covers a state without a location.
    services.locationStates.stateLocations["stabling"] = u"stable";
    // No object marked "door" is added by this test, so the command also has to work when the
    // entrance is not found.
    const auto enter =
        LoadCommand<ObjectEnterLocation>("<objectmarker.st>guest</objectmarker.st>"
                                         "<entrancemarker.st>door</entrancemarker.st>");
    ASSERT_TRUE(enter);
    struct Case
    {
        const char* state;
        const char16_t* location;
    };
    for (const Case& c : {Case{"stabling", u"stable"}, Case{"mainmenu", u""}})
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        services.locationStates.currentState = c.state;
        // Rider and statue both start inactive: the command must select inactive objects too, and
        // their final ACTIVE flag can come from nothing but the command.
        GameObjectPtr rider = Object(4, u"rider", u"visitor", u"guest", false);
        Put<WString>(*rider, "applocation", u"outdoor");
        Put<String>(*rider, "appstate", "outdoor");
        // Starts as true so that the later check proves that the command clears it.
        Put(*rider, "applocationchange", true);
        // The statue has a location but neither of the other two variables, so its location must
        // stay while it is still activated.
        GameObjectPtr statue = Object(5, u"statue", u"deco", u"guest", false);
        Put<WString>(*statue, "applocation", u"outdoor");

        EXPECT_TRUE(enter->Execute());
        EXPECT_EQ(Narrow(rider->GetVariable<WString>(APPLOCATION)), Narrow(c.location)) << c.state;
        EXPECT_EQ(std::string(rider->GetVariable<String>(APPSTATE)), c.state);
        EXPECT_FALSE(rider->GetVariable<bool>(APPLOCATIONCHANGE));
        // Without all three location variables none is changed.
        EXPECT_EQ(Narrow(statue->GetVariable<WString>(APPLOCATION)), "outdoor");
        EXPECT_TRUE(rider->GetFlag(ACTIVE) && statue->GetFlag(ACTIVE)) << c.state;
    }
}

TEST_F(ObjectLinkCommandsTest, SetAnimationPlaysOnFlaggedTargetsAndSeatsOnTheirOwnInteractor)
{
    ASSERT_TRUE(AnimCodes::_Initialize() && AnimCodes::Build());
    // Kind and Name are parallel tables indexed by animation code. The search skips entry 0 and
    // takes the first seated code, so the test relies on no particular animation.
    const auto seated =
        std::find(AnimCodes::Kind.begin() + 1, AnimCodes::Kind.end(), AnimCodes::kindSeated);
    // The predicate works out the index from the address of the name it is given. This holds
    // because find_if passes the table's own elements, which lie next to each other in memory; a
    // parameter taken by value would break it.
    const auto standing =
        std::find_if(AnimCodes::Name.begin() + 1, AnimCodes::Name.end(), [](const String& name) {
            return !name.empty() &&
                   AnimCodes::Kind[&name - AnimCodes::Name.data()] != AnimCodes::kindSeated;
        });
    ASSERT_NE(seated, AnimCodes::Kind.end());
    ASSERT_NE(standing, AnimCodes::Name.end());
    const auto seatedCode = static_cast<AnimCode>(seated - AnimCodes::Kind.begin());
    const auto standingCode = static_cast<AnimCode>(standing - AnimCodes::Name.begin());
    const std::string seatedName(AnimCodes::Name[seatedCode]);
    const std::string standingName(*standing);

    // Statues only play the animation; only the flagged one does.
    GameObjectPtr flagged = Object(4, u"statue", u"deco");
    Put<String>(*flagged, "kind", "stone");
    Put(*flagged, "wet", true);
    Put<AnimCode>(*flagged, "animation", ANIM_NONE);
    // This statue matches folder and kind like the other but lacks the "wet" variable, which must
    // count as not flagged and not as an error.
    GameObjectPtr dry = Object(5, u"statue", u"deco");
    Put<String>(*dry, "kind", "stone");
    Put<AnimCode>(*dry, "animation", ANIM_NONE);
    const auto onWet = LoadCommand<ObjectSetAnim>(
        "<objectfolder.st>deco</objectfolder.st><objectkind.st>stone</objectkind.st>"
        "<checkhashkey.b>1</checkhashkey.b><hashkey.st>wet</hashkey.st><name.st>" +
        standingName + "</name.st>");
    ASSERT_TRUE(onWet);
    EXPECT_TRUE(onWet->Execute());
    EXPECT_EQ(flagged->GetVariable<AnimCode>(ANIMATION), standingCode);
    EXPECT_EQ(dry->GetVariable<AnimCode>(ANIMATION), ANIM_NONE);

    // A seated animation without an interactor takes the actor's own seat.
    GameObjectPtr seat = Object(9, u"chair", u"deco");
    Put(*seat, "rotation", NiPoint3());
    GameObjectPtr rider = Object(6, u"rider", u"visitor", u"r1");
    Put(*rider, "actor", true);
    // Seats the rider on the chair, object 9, in advance. The difference 3 serves as a mark: it
    // survives if the command keeps the existing seat and is lost if the seat is set anew.
    Put<uint32_t>(*rider, "interactorid", 9);
    Put<int32_t>(*rider, "interactordiff", 3);
    Put<String>(*rider, "interactornodename", "saddle");
    Put<AnimCode>(*rider, "targetanim", ANIM_NONE);
    // The three commands below share this prefix and act on the same rider one after the other, so
    // each starts from what the one before left behind. Changing their order changes what the
    // checks prove.
    const std::string rider1 = "<objectmarker.st>r1</objectmarker.st>"
                               "<objectfolder.st>visitor</objectfolder.st><blend.b>1</blend.b>";
    const auto sit = LoadCommand<ObjectSetAnim>(rider1 + "<name.st>" + seatedName + "</name.st>");
    ASSERT_TRUE(sit);
    EXPECT_TRUE(sit->Execute());
    EXPECT_EQ(rider->GetVariable<uint32_t>(INTERACTORID), 9u);
    EXPECT_EQ(rider->GetVariable<int32_t>(INTERACTORDIFF), 3);
    EXPECT_EQ(rider->GetVariable<AnimCode>(TARGETANIM), seatedCode);

    // Any other animation without an interactor leaves the actor without one.
    const auto stand =
        LoadCommand<ObjectSetAnim>(rider1 + "<name.st>" + standingName + "</name.st>");
    ASSERT_TRUE(stand);
    EXPECT_TRUE(stand->Execute());
    // The rider had interactor 9 until now, so 0 shows that the standing animation took the seat
    // away.
    EXPECT_EQ(rider->GetVariable<uint32_t>(INTERACTORID), 0u);
    EXPECT_EQ(rider->GetVariable<AnimCode>(TARGETANIM), standingCode);

    // The command's interactor, with no difference of its own.
    const auto toChair =
        LoadCommand<ObjectSetAnim>(rider1 +
                                   "<interactorname.st>chair</interactorname.st>"
                                   "<interactorfolder.st>deco</interactorfolder.st><name.st>" +
                                   seatedName + "</name.st>");
    ASSERT_TRUE(toChair);
    EXPECT_TRUE(toChair->Execute());
    // The previous command left no interactor, so the 9 must come from the command's own
    // interactor tags.
    EXPECT_EQ(rider->GetVariable<uint32_t>(INTERACTORID), 9u);
    // The command gives no difference, and -1 is expected in place of the 3 that the rider began
    // with.
    EXPECT_EQ(rider->GetVariable<int32_t>(INTERACTORDIFF), -1);

    // Asking for the flag check without naming the flag is refused while loading, and so is a
    // command without an animation name.
    EXPECT_FALSE(LoadCommand<ObjectSetAnim>(rider1 + "<name.st>x</name.st>"
                                                     "<checkhashkey.b>1</checkhashkey.b>"));
    EXPECT_TRUE(log.HasConsole("Could not load Object m_sParameterHashKeyString"));
    EXPECT_FALSE(LoadCommand<ObjectSetAnim>(rider1));
    EXPECT_TRUE(log.HasConsole("Could not load c_sAnim parameter"));
    // No target at all.
    const auto nobody = LoadCommand<ObjectSetAnim>("<objectmarker.st>r9</objectmarker.st>"
                                                   "<objectfolder.st>visitor</objectfolder.st>"
                                                   "<name.st>x</name.st>");
    ASSERT_TRUE(nobody);
    // A missing target is found out at execution, not while loading: the command loads but reports
    // failure.
    EXPECT_FALSE(nobody->Execute());
    AnimCodes::Release();
}

TEST_F(ObjectLinkCommandsTest, CameraChaseFollowsTheFirstActiveMarkedObject)
{
    // One active and one inactive horse under different markers let a case choose which one the
    // command finds.
    Object(4, u"horse", u"animal", u"star");
    Object(5, u"horse", u"animal", u"sleepy", false);
    struct Case
    {
        const char* tags;
        bool result;
        std::vector<std::string> calls;
    };
    // Without "follow" the camera still goes to the object, but the interactor is 0 and chase mode
    // is off. An inactive or unknown target makes no camera call and yet returns true. False is
    // kept for incomplete tags: a marker without its folder, or a name in place of the marker.
    const Case cases[] = {
        {"<objectmarker.st>star</objectmarker.st><objectfolder.st>animal</objectfolder.st>"
         "<follow.b>1</follow.b>",
         true,
         {"CameraController::FollowObject 4", "CameraController::SetCameraInteractor 4 ",
          "CameraController::SetChaseMode true"}},
        {"<objectmarker.st>star</objectmarker.st><objectfolder.st>animal</objectfolder.st>",
         true,
         {"CameraController::FollowObject 4", "CameraController::SetCameraInteractor 0 ",
          "CameraController::SetChaseMode false"}},
        {"<objectmarker.st>sleepy</objectmarker.st><objectfolder.st>animal</objectfolder.st>",
         true,
         {}},
        {"<objectmarker.st>none</objectmarker.st><objectfolder.st>animal</objectfolder.st>",
         true,
         {}},
        {"<objectmarker.st>star</objectmarker.st>", false, {}},
        {"<objectname.st>horse</objectname.st><objectfolder.st>animal</objectfolder.st>",
         false,
         {}},
    };
    for (const Case& c : cases)
    {
        // The log collects calls across cases, and the whole list is compared, so it has to be
        // emptied before each command runs.
        services.log.Clear();
        const auto chase = LoadCommand<CameraChase>(c.tags);
        ASSERT_TRUE(chase) << c.tags;
        EXPECT_EQ(chase->Execute(), c.result) << c.tags;
        EXPECT_EQ(services.log.Starting("CameraController::"), c.calls) << c.tags;
    }
}
} // namespace
