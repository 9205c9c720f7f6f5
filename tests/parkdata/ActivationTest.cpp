// Activation and deactivation with the systems' registration and their online
// messages, the starting and stopping of effects, the display name, the
// replication of hierarchy changes and the state queries.

#include "LifecycleFixture.h"

#include "ai/codes/AnimCodes.h"
#include "core/LanguageImpl.h"
#include "parkdata/AppGameObject.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using IdList = STDvector<uint32_t>;
using Entry = LocationObjectMessage::Entry;
using Kind = LocationObjectMessage::Kind;

class Activation : public LifecycleFixture
{
protected:
    static GameObjectPtr MakeInactive(uint32_t id, std::initializer_list<HashKey> flags = {})
    {
        // Starting from ACTIVE = false makes the first activation a real change of state, which
        // decides in the online tests whether a message is sent.
        GameObjectPtr object = Make(id, flags);
        Set<bool>(*object, ACTIVE, false);
        return object;
    }
};

TEST_F(Activation, RegistersWithTheSystemsInOrder)
{
    // The flags and the animation bring the optional steps into the list below, such as the wall,
    // the particles and the sound.
    const GameObjectPtr object = MakeInactive(3, {FENCE, HEATRADIATOR, STARTED, PARTICLE});
    const AnimCode walk = AnimCodes::FindCode("walk");
    Set<AnimCode>(*object, ANIMATION, walk);
    // The fake audio system finds a sound by object id and the animation's sound key. The 40 is
    // the sound that must then appear in the PlayObjectSound entry.
    services.audio.objectSounds[{3, AnimCodes::SoundKey[walk]}] = 40;

    AppGameObject::ActivateObject(object, false);

    // The whole call log is compared, so an additional call or a changed order fails as well. The
    // object's sounds, for instance, must be added before one of them is played.
    const std::vector<std::string> expected = {"BuildSystem::PlaceWall 3",
                                               "LightSystemLink::AddObjectLight 3",
                                               "CameraSystemLink::CreateCamera 3",
                                               "GraphicSystem::AddObject 3",
                                               "AudioSystem::AddObjectSounds 3",
                                               "GraphicSystem::EnableParticles 3 true",
                                               std::string("AudioSystem::PlayObjectSound 40 3 ") +
                                                   (AnimCodes::LoopSound[walk] ? "true" : "false"),
                                               "TerraformSystem::FlattenUnderObject 3",
                                               "TerraformSystem::LockGroundUnderObject 3",
                                               "AppTerrain::UpdateInfluenceArea 3 false",
                                               "QuestSystem::NotifyObjective 425   "};
    EXPECT_EQ(Calls(), expected);
    EXPECT_TRUE(AppGameObject::IsObjectActive(object));
}

TEST_F(Activation, AClosedObjectPlaysNoAnimationSound)
{
    const GameObjectPtr object = MakeInactive(3);
    // OPEN has to be present and false for this: an object without the variable does not count as
    // closed, as StateQueries shows.
    Set<bool>(*object, OPEN, false);
    const AnimCode walk = AnimCodes::FindCode("walk");
    Set<AnimCode>(*object, ANIMATION, walk);
    services.audio.objectSounds[{3, AnimCodes::SoundKey[walk]}] = 40;

    AppGameObject::ActivateObject(object, false);
    EXPECT_TRUE(services.log.Starting("AudioSystem::PlayObjectSound").empty());
}

TEST_F(Activation, UnregistersFromTheSystemsInOrder)
{
    const GameObjectPtr object = Make(4, {ACTIVE, GROUNDFIXED});
    AppGameObject::DeactivateObject(object, false);

    // Terrain, sounds, camera and lights are undone in the reverse order of activation, but the
    // graphics removal comes before them all.
    const std::vector<std::string> expected = {
        "GraphicSystem::RemoveObject 4", "TerraformSystem::UnlockGroundUnderObject 4",
        "AudioSystem::RemoveObjectSounds 4", "CameraSystemLink::RemoveCamera 4",
        "LightSystemLink::RemoveObjectLights 4"};
    EXPECT_EQ(Calls(), expected);
    EXPECT_FALSE(AppGameObject::IsObjectActive(object));
}

TEST_F(Activation, LocationServiceSendsActiveOnlyOnChange)
{
    SetRole(kLocationService);
    const GameObjectPtr object = MakeInactive(5);

    AppGameObject::ActivateObject(object, false);
    // ACTIVE is already true at this second call, so no second message goes out, while the
    // registration with the systems is repeated.
    AppGameObject::ActivateObject(object, false);
    ASSERT_EQ(services.locationService.sent.size(), 1u);
    const LocationObjectMessage& message = services.locationService.sent[0];
    EXPECT_EQ(message.kind, Kind::ClientUpdateLocationObject);
    EXPECT_EQ(message.objectId, 5u);
    EXPECT_EQ(message.serverId, 77u);
    EXPECT_EQ(message.entries, (std::vector<Entry>{{LocationObjectMessage::kBool, ACTIVE}}));
    EXPECT_TRUE(services.log.Has("LocationServiceLocationManager::SendMessage 0 5 77 1 true 0"));
    // Registration runs on every call all the same.
    EXPECT_EQ(services.log.Starting("GraphicSystem::AddObject").size(), 2u);

    AppGameObject::DeactivateObject(object, false);
    AppGameObject::DeactivateObject(object, false);
    // Two messages in total, one for each change of ACTIVE: the first activation and the first
    // deactivation.
    EXPECT_EQ(services.locationService.sent.size(), 2u);
    EXPECT_EQ(services.log.Starting("GraphicSystem::RemoveObject").size(), 2u);
    EXPECT_TRUE(services.client.sent.empty());
}

TEST_F(Activation, ClientReportsActiveExceptForLocalIds)
{
    SetRole(kClient);
    const GameObjectPtr shared = MakeInactive(6);
    // An object with a reserved id is local to this client. It is activated like the other one,
    // but the location service is not told.
    const GameObjectPtr local = MakeInactive(GameObjectManager::kFirstReservedId);

    AppGameObject::ActivateObject(shared, false);
    AppGameObject::ActivateObject(local, false);

    // The one message belongs to object 6. A client reports through its own link, so the location
    // service's list stays empty.
    ASSERT_EQ(services.client.sent.size(), 1u);
    EXPECT_EQ(services.client.sent[0].kind, Kind::LocationServiceUpdateObject);
    EXPECT_EQ(services.client.sent[0].objectId, 6u);
    EXPECT_EQ(services.client.sent[0].entries,
              (std::vector<Entry>{{LocationObjectMessage::kBool, ACTIVE}}));
    EXPECT_TRUE(AppGameObject::IsObjectActive(local));
    EXPECT_TRUE(services.locationService.sent.empty());
}

TEST_F(Activation, RecursionReachesChildrenLimbsLayersAndGrandchildren)
{
    const GameObjectPtr root = MakeInactive(1);
    // The lists hold ids, not pointers, so they can name objects that are only created further
    // down.
    Set<IdList>(*root, CHILDIDLIST, {2});
    Set<IdList>(*root, LIMBIDLIST, {3});
    Set<IdList>(*root, LAYERIDLIST, {4});
    const GameObjectPtr child = MakeInactive(2);
    Set<IdList>(*child, CHILDIDLIST, {5});
    for (const uint32_t id : {3u, 4u, 5u})
    {
        MakeInactive(id);
    }

    // Without recursion only object 1 is registered, which accounts for the first of the two
    // entries for it below.
    AppGameObject::ActivateObject(root, false);
    EXPECT_FALSE(AppGameObject::IsObjectActiveById(2));

    AppGameObject::ActivateObjectById(1, true);
    // The recursive call goes depth first: object 1, its child 2 and grandchild 5, then limb 3 and
    // layer 4.
    const std::vector<std::string> expected = {
        "GraphicSystem::AddObject 1", "GraphicSystem::AddObject 1", "GraphicSystem::AddObject 2",
        "GraphicSystem::AddObject 5", "GraphicSystem::AddObject 3", "GraphicSystem::AddObject 4"};
    EXPECT_EQ(services.log.Starting("GraphicSystem::AddObject"), expected);
    for (const uint32_t id : {1u, 2u, 3u, 4u, 5u})
    {
        EXPECT_TRUE(AppGameObject::IsObjectActiveById(id)) << id;
    }

    AppGameObject::DeactivateObjectById(1, true);
    for (const uint32_t id : {1u, 2u, 3u, 4u, 5u})
    {
        EXPECT_FALSE(AppGameObject::IsObjectActiveById(id)) << id;
    }
}

TEST_F(Activation, RecursionEndsOnHierarchyListsThatLeadBack)
{
    const GameObjectPtr parent = MakeInactive(1);
    const GameObjectPtr child = MakeInactive(2);
    Set<IdList>(*parent, CHILDIDLIST, {2});
    // The two objects name each other as children, so a plain descent would go round without end.
    Set<IdList>(*child, CHILDIDLIST, {1});

    AppGameObject::ActivateObject(parent, true);
    AppGameObject::StartObject(parent);
    // Deactivation starts at the other object, so the loop is entered from both sides.
    AppGameObject::DeactivateObject(child, true);

    // Two entries for two objects: each is visited once, even though the lists lead back to the
    // start.
    EXPECT_EQ(services.log.Starting("GraphicSystem::AddObject").size(), 2u);
    EXPECT_EQ(services.log.Starting("GraphicSystem::RemoveObject").size(), 2u);
}

TEST_F(Activation, StartingResetsTheTimeUnlessPlaying)
{
    const struct
    {
        const char* name;
        bool play;
        float time;
        bool hasMaxTime;
        // The time goes back to 0 when it is negative or has reached MAXTIME, here 4. Without
        // MAXTIME there is no end, so 9 stays, and a playing object keeps its time even at the
        // end.
        float expected;
    } cases[] = {{"below zero", false, -1.0f, false, 0.0f}, {"at the end", false, 4.0f, true, 0.0f},
                 {"past the end", false, 5.0f, true, 0.0f}, {"running", false, 3.0f, true, 3.0f},
                 {"no end", false, 9.0f, false, 9.0f},      {"playing", true, 4.0f, true, 4.0f}};
    uint32_t id = 1;
    for (const auto& entry : cases)
    {
        // The objects of earlier cases still exist, so each case takes a new id.
        const GameObjectPtr object = Make(id++);
        Set<bool>(*object, PLAY, entry.play);
        Set<float>(*object, TIME, entry.time);
        if (entry.hasMaxTime)
        {
            Set<float>(*object, MAXTIME, 4.0f);
        }
        AppGameObject::StartObject(object);
        EXPECT_EQ(Get<float>(*object, TIME), entry.expected) << entry.name;
    }
}

TEST_F(Activation, StartAndStopRunTheSoundsAndParticlesOfChildren)
{
    const GameObjectPtr parent = Make(1, {PARTICLE, LOOP});
    Set<IdList>(*parent, CHILDIDLIST, {2});
    const GameObjectPtr child = Make(2);
    services.audio.ownSounds[1] = 11;
    services.audio.ownSounds[2] = 12;
    services.audio.playing.insert(12); // already playing: not started again

    AppGameObject::StartObject(parent);
    // The child adds nothing here: it has no PARTICLE flag and its sound 12 is already playing.
    // The final true for sound 11 goes with the parent's LOOP flag.
    const std::vector<std::string> started = {"GraphicSystem::EnableParticles 1 true",
                                              "AudioSystem::PlayObjectSound 11 1 true"};
    EXPECT_EQ(Calls(), started);

    services.log.Clear();
    AppGameObject::StopObject(parent);
    // Stopping also reaches sound 12, although this start did not begin it.
    const std::vector<std::string> stopped = {"GraphicSystem::EnableParticles 1 false",
                                              "AudioSystem::StopSound 11",
                                              "AudioSystem::StopSound 12"};
    EXPECT_EQ(Calls(), stopped);
}

TEST_F(Activation, StateQueries)
{
    const GameObjectPtr plain = Make(1);
    const GameObjectPtr closed = Make(2);
    Set<bool>(*closed, OPEN, false);
    const GameObjectPtr leaving = Make(3);
    // HasTargetState18 needs both variables. The object with the same target but no AISTATE gives
    // false, and so does a target of 17.
    Set<int32_t>(*leaving, AISTATE, 1);
    Set<int32_t>(*leaving, AISTATETARGET, 18);
    const GameObjectPtr stateless = Make(4);
    Set<int32_t>(*stateless, AISTATETARGET, 18);

    EXPECT_FALSE(AppGameObject::IsClosed(plain));
    EXPECT_TRUE(AppGameObject::IsClosed(closed));
    EXPECT_FALSE(AppGameObject::IsClosed(Make(5, {OPEN})));
    // A null pointer is a valid argument for these queries and gives false, as does an id that no
    // object has.
    EXPECT_FALSE(AppGameObject::IsClosed(GameObjectPtr()));
    EXPECT_TRUE(AppGameObject::HasTargetState18(leaving));
    EXPECT_FALSE(AppGameObject::HasTargetState18(stateless));
    Set<int32_t>(*leaving, AISTATETARGET, 17);
    EXPECT_FALSE(AppGameObject::HasTargetState18(leaving));
    EXPECT_FALSE(AppGameObject::IsObjectActive(plain));
    EXPECT_FALSE(AppGameObject::IsObjectActive(GameObjectPtr()));
    EXPECT_FALSE(AppGameObject::IsObjectActiveById(404));
}

TEST_F(Activation, ARecordWithoutTextIsNamedInBracketsAndNumbered)
{
    // The numbers come from counters that outlast a test, so they are reset to make the first
    // number 1.
    GameObject::ResetObjectCounters();
    const GameObjectPtr first = Make(1);
    const GameObjectPtr second = Make(2);
    Set<WString>(*first, OBJECTNAME, WString());
    Set<WString>(*second, OBJECTNAME, WString());

    // Naming without a number does not use one up: the same object still becomes number 1
    // afterwards, and the second object, from the same record, number 2.
    AppGameObject::AssignObjectName(first, false);
    EXPECT_EQ(Get<WString>(*first, OBJECTNAME), u"[bare]");
    AppGameObject::AssignObjectName(first, true);
    AppGameObject::AssignObjectName(second, true);
    EXPECT_EQ(Get<WString>(*first, OBJECTNAME), u"[bare] 1");
    EXPECT_EQ(Get<WString>(*second, OBJECTNAME), u"[bare] 2");
}

TEST_F(Activation, AnObjectIsNamedByTheTextOfItsFolderWhicheverFolderIsSelected)
{
    TempFolder texts;
    std::string table;
    for (char c : std::string("folder\tlabel\ttextual\r\n"
                              "none\tbare\tBare stone\r\n"
                              "menu\tbare\tWrong text\r\n"))
    {
        // Each ASCII character gets a zero byte after it, which makes the text UTF-16 little
        // endian. The byte order mark is put in front when the file is written.
        table += {c, '\0'};
    }
    texts.Write("en.txt", "\xFF\xFE" + table);
    LanguageImpl& language = LANGUAGE();
    ASSERT_TRUE(language.Load(u"en", {texts.Wide()}, false));
    // The selected folder holds the same label with another text, so a lookup through the
    // selection would give the wrong name. Naming must also leave this selection as it was.
    language.SelectFolder(u"menu");
    const GameObjectPtr object = Make(1);
    Set<WString>(*object, OBJECTNAME, WString());

    AppGameObject::AssignObjectName(object, false);
    EXPECT_EQ(Get<WString>(*object, OBJECTNAME), u"Bare stone");
    EXPECT_EQ(language.GetCurrentFolderName(), u"menu");
    // The language object outlives this test but the temporary folder does not, so it is loaded
    // again without any folder.
    language.Load(u"en", {}, false);
}

TEST_F(Activation, HierarchyChangesAreSentOnceForTheChangedVariables)
{
    SetRole(kClient | kLocationService);
    const GameObjectPtr object = Make(8);
    Set<uint32_t>(*object, PARENTID, 3);
    Set<NiPoint3>(*object, TRANSLATION, NiPoint3(0, 0, 0));
    Set<IdList>(*object, CHILDIDLIST, {});
    Set<IdList>(*object, LIMBIDLIST, {});
    // Only these two variables are marked as changed. TRANSLATION and CHILDIDLIST are set as well
    // but must not appear in the messages.
    object->SetChanged<IdList>(LIMBIDLIST);
    object->SetChanged<uint32_t>(PARENTID);

    EXPECT_TRUE(AppGameObject::SendHierarchyChanges(8));
    // The entries come in a fixed order, not in the order of marking: LIMBIDLIST was marked first
    // but follows PARENTID.
    const std::vector<Entry> entries = {{LocationObjectMessage::kULong, PARENTID},
                                        {LocationObjectMessage::kULongList, LIMBIDLIST}};
    // With both roles set, the same entries go out once over each link, with a different message
    // kind for each.
    ASSERT_EQ(services.client.sent.size(), 1u);
    EXPECT_EQ(services.client.sent[0].kind, Kind::LocationServiceUpdateObject);
    EXPECT_EQ(services.client.sent[0].entries, entries);
    ASSERT_EQ(services.locationService.sent.size(), 1u);
    EXPECT_EQ(services.locationService.sent[0].kind, Kind::ClientUpdateLocationObject);
    EXPECT_EQ(services.locationService.sent[0].serverId, 77u);
    EXPECT_EQ(services.locationService.sent[0].entries, entries);

    // The flags were taken: nothing is left to send.
    EXPECT_TRUE(AppGameObject::SendHierarchyChanges(8));
    EXPECT_EQ(services.client.sent.size(), 1u);
    EXPECT_EQ(services.locationService.sent.size(), 1u);
    EXPECT_FALSE(object->IsChanged<uint32_t>(PARENTID));

    // False means that the object was not found. Having nothing to send still counts as success,
    // as the second call for object 8 shows.
    EXPECT_FALSE(AppGameObject::SendHierarchyChanges(404));
    EXPECT_FALSE(AppGameObject::OnHierarchyChanged(8, 404));
    EXPECT_TRUE(AppGameObject::OnHierarchyChanged(8, 8));
}

TEST_F(Activation, HooksAreInstalledOnce)
{
    AppGameObject::InstallLifecycleHooks();
    AppGameObject::InstallLifecycleHooks();
    // A second installation must not add the listeners again, or each attach and detach would be
    // handled twice.
    EXPECT_EQ(OBJECTSUBORDINATOR().GetAttachListeners().size(), 1u);
    EXPECT_EQ(OBJECTSUBORDINATOR().GetDetachListeners().size(), 1u);
    EXPECT_EQ(services.graphics.hook, &AppGameObject::ActivateObject);

    // The manager's removal callback takes the object out of the systems.
    Make(9);
    GAMEOBJECTMANAGER().RemoveObject(9);
    EXPECT_TRUE(services.log.Has("GraphicSystem::RemoveObject 9"));
    EXPECT_FALSE(Exists(9));
}
} // namespace
