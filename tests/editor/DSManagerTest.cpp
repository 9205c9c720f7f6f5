/*
 * Loads and saves whole location files through DSManager and compares the resulting objects,
 * settings and text. A load turns the sections of a .loc file into objects in the global
 * GAMEOBJECTMANAGER, fills DSLOCATIONSETTINGS and DSOBJECTTABLE and works on the park through the
 * scene, which records calls by name; a save writes from the same globals. Because those outlive a
 * test, the fixture clears the objects and settings before and after each one, and sets the factor
 * that the expected numbers are worked out with.
 */
#include "editor/ds/DSManager.h"
#include "editor/ds/DSLocationSettings.h"
#include "editor/ds/DSObjectTable.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "support/CapturedLog.h"
#include "support/FixtureRecords.h"
#include "support/PlainDSScene.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
// A location as the editor writes it (cameras, world, portal, spawn points,
// a scaled object), followed by a way of three waypoints that only the
// handheld edition's own files hold.
const std::string kDSFixture = "[global]\r\n"
                               "gamemode=village\r\n"
                               "ambient=31,16,0\r\n"
                               "light0direction=0,0,4096\r\n"
                               "saveonleave=1\r\n"
                               "fogenable=0\r\n"
                               "fogblend=coloralpha\r\n"
                               "shop=shop/brush\r\n"
                               "prevlocation=meadow\r\n"
                               "defaultcamdirection=-90\r\n"
                               "[camera_1]\r\n"
                               "translation=256,512,-768\r\n"
                               "rotation=65536,0,0\r\n"
                               "camdistance=0\r\n"
                               "fov=9672\r\n"
                               "cameraname=gate,\"long view\"\r\n"
                               "defaultcamera\r\n"
                               "farplane=4096\r\n"
                               "[world]\r\n"
                               "name=island\r\n"
                               "folder=terrain\r\n"
                               "translation=0,-512,0\r\n"
                               "rotation=0,0,0\r\n"
                               "[obj_1]\r\n"
                               "name=gate\r\n"
                               "folder=props\r\n"
                               "translation=-4096,0,2048\r\n"
                               "rotation=0,0,0\r\n"
                               "portal=village\r\n"
                               "usemountedonly\r\n"
                               "[obj_2]\r\n"
                               "name=spawnpoint\r\n"
                               "folder=special\r\n"
                               "translation=0,0,0\r\n"
                               "rotation=0,0,0\r\n"
                               "spawn\r\n"
                               "fromlocation=meadow\r\n"
                               "spawnanimal\r\n"
                               "[obj_3]\r\n"
                               "name=spawnpoint\r\n"
                               "folder=special\r\n"
                               "translation=0,0,0\r\n"
                               "rotation=0,0,0\r\n"
                               "spawn\r\n"
                               "spawnany\r\n"
                               "[obj_4]\r\n"
                               "name=pony\r\n"
                               "folder=animals\r\n"
                               "translation=256,0,0\r\n"
                               "rotation=0,0,0\r\n"
                               "attachtoavatar\r\n"
                               "nocollision\r\n"
                               "paddockanimal=pony\r\n"
                               "scale=512\r\n"
                               "[obj_5]\r\n"
                               "name=way\r\n"
                               "folder=special\r\n"
                               "way\r\n"
                               "wayid=7\r\n"
                               "waypointlist=3,1,99,2\r\n"
                               "wayname=tour\r\n"
                               "wayloop\r\n"
                               "[obj_6]\r\n"
                               "name=waypoint\r\n"
                               "folder=special\r\n"
                               "waypoint\r\n"
                               "waypointid=1\r\n"
                               "wpwayparentid=7\r\n"
                               "walkanim=nosuchanimation\r\n"
                               "wptargetkey=select\r\n"
                               "wptargetduration=8192\r\n"
                               "wpplayerautonavigation\r\n"
                               "wpplayerautoaction\r\n"
                               "pathradius=512\r\n"
                               "[obj_7]\r\n"
                               "name=waypoint\r\n"
                               "folder=special\r\n"
                               "waypoint\r\n"
                               "waypointid=2\r\n"
                               "wpwayparentid=7\r\n"
                               "[obj_8]\r\n"
                               "name=waypoint\r\n"
                               "folder=special\r\n"
                               "waypoint\r\n"
                               "waypointid=3\r\n"
                               "wpwayparentid=7\r\n"
                               "wptargetkey=up\r\n";

class DSManagerTest : public ::testing::Test
{
protected:
    DSManagerTest()
    {
        UseFixtureRecords();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        DSLOCATIONSETTINGS().Reset();
        // With 16, one editor unit is 4096 / 16 = 256 units in the file; the lengths and scales
        // expected below rest on it.
        DSSCALE().SetFactor(16.0F);
        manager.SetScene(&scene);
    }
    ~DSManagerTest() override
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        DSLOCATIONSETTINGS().Reset();
    }

    std::string ReadText(const std::string& file) const
    {
        // Binary mode keeps the \r\n that the expected texts contain. A missing file gives an
        // empty text, which then fails the comparison.
        std::ifstream in(folder.Host(file), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static GameObjectPtr Object(uint32_t id) { return GAMEOBJECTMANAGER().FindObject(id); }
    static bool Flag(uint32_t id, std::string_view name)
    {
        return Object(id)->GetFlag(HashKeyCache::LookupOrAdd(name));
    }
    static String Target(uint32_t id)
    {
        const String* target = Object(id)->FindVariableQuiet<String>(TARGETLOCATION);
        // The marker keeps a missing variable apart from an empty one, which spawn point 5 is
        // expected to have.
        return target ? *target : String("(none)");
    }

    TempFolder folder;
    // The manager gets this object's address, so it stands before the manager and is destroyed
    // after it.
    PlainDSScene scene;
    DSManager manager;
    CapturedLog log;
};

TEST_F(DSManagerTest, FileReadsIntoTheParkAndWritesBackTheSame)
{
    folder.Write("park.loc", kDSFixture);
    // The name has no extension here: the load adds .loc. It also turns the DS mode on, without
    // the test calling SetDSMode.
    ASSERT_TRUE(manager.LoadDSLocation(folder.Wide("park")));
    EXPECT_TRUE(manager.IsDSMode());
    // Ids follow the sections: 1 camera, 2 world, 3 portal, 4 and 5 spawn
    // points, 6 pony, 7 the way, 8 to 10 its waypoints.
    ASSERT_EQ(GAMEOBJECTMANAGER().GetObjects().size(), 10U);
    EXPECT_EQ(DSLOCATIONSETTINGS().gamemode, "village");
    EXPECT_EQ(DSLOCATIONSETTINGS().defaultcamdirection, -90);

    GameObjectPtr camera = Object(1);
    EXPECT_EQ(camera->recordName, u"dscamera");
    EXPECT_NEAR(camera->GetVariable<float>(ZOOM), 2.0F, 1e-3F);
    // The file holds 256,512,-768: 200 + 256/256 = 201, 200 + 768/256 = 203 and 512/256 = 2. The
    // second number is the height and the third is negated; 200 is the middle of the terrain.
    EXPECT_EQ(camera->GetVariable<NiPoint3>(TRANSLATION), NiPoint3(201.0F, 203.0F, 2.0F));
    EXPECT_FLOAT_EQ(camera->GetVariable<float>(LIFTHEIGHT), 2.0F);
    EXPECT_FLOAT_EQ(camera->GetVariable<float>(FARPLANE), 16.0F);
    EXPECT_EQ(camera->GetVariable<STDvector<WString>>(HashKeyCache::LookupOrAdd("cameraname")),
              (STDvector<WString>{u"gate", u"long view"}));
    EXPECT_TRUE(Flag(1, "gravitymode"));

    DSObjectInfo info;
    ASSERT_TRUE(DSOBJECTTABLE().GetDSObjectInfo(2, info));
    EXPECT_TRUE(info.world);
    EXPECT_EQ(info.folder, u"ds\\terrain");
    EXPECT_FLOAT_EQ(Object(2)->GetVariable<NiPoint3>(TRANSLATION).z, -2.0F);
    EXPECT_EQ(Object(3)->GetVariable<NiPoint3>(TRANSLATION), NiPoint3(184.0F, 192.0F, 0.0F));
    EXPECT_TRUE(Flag(3, "portal"));
    EXPECT_EQ(Target(3), "village");
    EXPECT_EQ(Object(4)->folderName, u"ds\\special");
    // portal= and fromlocation= end up in the same variable, and the object's flags tell which was
    // meant.
    EXPECT_EQ(Target(4), "meadow");
    EXPECT_TRUE(Flag(4, "spawnanimal"));
    EXPECT_TRUE(Flag(5, "spawnany"));
    EXPECT_EQ(Target(5), "");
    EXPECT_EQ(Object(6)->folderName, u"ds\\animals");
    EXPECT_EQ(Object(6)->GetVariable<STDvector<float>>(GRAPHICSCALE), STDvector<float>{2.0F});

    // The way lists its waypoints in the file's order; the unknown id 99 is left out.
    GameObjectPtr way = Object(7);
    // The file's ids give way to object ids: 3 is object 10, 1 is 8 and 2 is 9. The way stands
    // before its waypoints in the file, so the list can be resolved only after those sections have
    // been read.
    EXPECT_EQ(way->GetVariable<STDvector<uint32_t>>(WAYPOINTLIST), (STDvector<uint32_t>{10, 8, 9}));
    EXPECT_TRUE(way->GetVariable<bool>(WAYLOOP));
    EXPECT_EQ(way->GetVariable<WString>(OBJECTNAME), u"tour");
    GameObjectPtr first = Object(8);
    EXPECT_EQ(first->GetVariable<uint32_t>(WAYPARENTID), 7U);
    EXPECT_EQ(first->GetVariable<int32_t>(WAYPOINTTARGETKEY), 'E');
    EXPECT_EQ(first->GetVariable<AnimCode>(WALKANIM), AnimCode(0));
    // Durations are 1/4096 without the factor, 8192 / 4096 = 2, while the path radius is a length:
    // 512 / 256 = 2.
    EXPECT_FLOAT_EQ(first->GetVariable<float>(WAYPOINTTARGETDURATION), 2.0F);
    EXPECT_TRUE(first->GetVariable<bool>(WAYPOINTPLAYERAUTONAVIGATION));
    EXPECT_TRUE(first->GetVariable<bool>(WAYPOINTPLAYERAUTOACTION));
    EXPECT_FLOAT_EQ(first->GetVariableByName<float>("pathradiusds"), 2.0F);
    EXPECT_FLOAT_EQ(Object(9)->GetVariable<float>(WAYPOINTTARGETDURATION), -1.0F);
    EXPECT_FALSE(Object(9)->HasVariable<float>(HashKeyCache::LookupOrAdd("pathradiusds")));
    EXPECT_EQ(Object(10)->GetVariable<int32_t>(WAYPOINTTARGETKEY), 0x26);
    EXPECT_EQ(std::count(scene.calls.begin(), scene.calls.end(), "ProcessWay 7"), 1);

    // Ways are not written: the rest comes back as it was read.
    ASSERT_TRUE(manager.SaveDSLocation(folder.Wide("again")));
    // The fixture is in the writer's own key order, so a byte comparison works: cameras, world,
    // then objects numbered from 1. The way and its waypoints stand at the end so that the text
    // can be cut off before them.
    EXPECT_EQ(ReadText("again.loc"), kDSFixture.substr(0, kDSFixture.find("[obj_5]")));
    // A dot in a folder name is no extension.
    std::filesystem::create_directory(folder.Path() / "my.dir");
    ASSERT_TRUE(manager.SaveDSLocation(folder.Wide("my.dir/again")));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "my.dir" / "again.loc"));
}

TEST_F(DSManagerTest, ObjectSectionsFollowTheirVariables)
{
    scene.CreateObject(u"fence", u"props", NiPoint3(200.0F, 200.0F, 0.0F));
    GameObjectPtr tall = scene.CreateObject(u"tower", u"ds\\props", NiPoint3(0, 0, 0));
    // The editor's z turn runs the other way in the file: 65536 - 16384 = 49152, as the second
    // number. The full turn about x stays 65536.
    tall->GetVariable<NiPoint3>(ROTATION) = NiPoint3(6.2831855F, 0.0F, 1.5707964F);
    // A scale equal to the factor is 4096 DS units and must still be written.
    tall->AddVariable<STDvector<float>>("graphicscale", {16.0F});
    GameObjectPtr hidden = scene.CreateObject(u"marker", u"props", NiPoint3(0, 0, 0));
    hidden->AddVariable<bool>("nosaveds", true);
    GameObjectPtr camera = scene.CreateObject(u"main", u"camera", NiPoint3(0, 0, 0));
    // A camera without zoom is still written with fov=9672, the value for zoom 2.
    camera->RemoveVariable<float>(ZOOM);
    // Writing the entries directly leaves both objects flagged, which SetDSWorldObject would
    // prevent by clearing the first.
    DSOBJECTTABLE().SetDSObjectInfo(1, {u"props", true});
    DSOBJECTTABLE().SetDSObjectInfo(2, {u"ds\\props", true});

    ASSERT_TRUE(manager.SaveDSLocation(folder.Wide("level1")));
    const std::string text = ReadText("level1.loc");
    // The camera was created last but is written first. The fence stands at the centre, 200,200,0,
    // so the origin stays zero and the camera at 0,0,0 becomes -200 * 256 = -51200, with the
    // opposite sign on the third axis.
    EXPECT_NE(text.find("[camera_1]\r\ntranslation=-51200,0,51200\r\nrotation=65536,0,0\r\n"
                        "camdistance=0\r\nfov=9672\r\n[world]\r\nname=fence\r\nfolder=props\r\n"
                        "translation=0,0,0\r\n"),
              std::string::npos)
        << text;
    // The tower lost the world flag and becomes an ordinary numbered object; its folder ds\props
    // is written as props.
    EXPECT_NE(text.find("[obj_1]\r\nname=tower\r\nfolder=props\r\ntranslation=-51200,0,51200\r\n"
                        "rotation=65536,49152,0\r\nscale=4096\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("marker"), std::string::npos);
    EXPECT_TRUE(std::find(log.debugs.begin(), log.debugs.end(),
                          "Detected more than 1 world object! Unsetting world flag at object: "
                          "tower/ds\\props") != log.debugs.end());

    // Read back, the scale is the factor again.
    manager.SetDSMode(true);
    // The mode switch has emptied the park, so a tower found after the load comes from the file
    // and is not the one created above.
    ASSERT_TRUE(manager.LoadDSLocation(folder.Wide("level1")));
    const auto found = std::find_if(
        GAMEOBJECTMANAGER().GetObjects().begin(), GAMEOBJECTMANAGER().GetObjects().end(),
        [](const auto& entry) { return entry.second->recordName == u"tower"; });
    ASSERT_NE(found, GAMEOBJECTMANAGER().GetObjects().end());
    EXPECT_EQ(found->second->GetVariable<STDvector<float>>(GRAPHICSCALE), STDvector<float>{16.0F});
    EXPECT_NEAR(found->second->GetVariable<NiPoint3>(ROTATION).z, 1.5707964F, 1e-4F);
}

TEST_F(DSManagerTest, ModeSwitchClearsTheParkDownToItsCameras)
{
    scene.CreateObject(u"rock", u"props", NiPoint3(0, 0, 0));
    scene.calls.clear();
    manager.SetDSMode(true);
    // The whole list is compared, so order counts: terrain first, then the view. The rock is gone
    // afterwards although the scene recorded no RemoveAllObjects.
    EXPECT_EQ(scene.calls,
              (std::vector<std::string>{"CreateFlatTerrain 1 32 200", "SwitchView on"}));
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjects().size(), 1U);

    // On again: the park goes, one object for each camera record comes, the view stays.
    scene.calls.clear();
    manager.SetDSMode(true);
    ASSERT_FALSE(scene.calls.empty());
    EXPECT_EQ(scene.calls.front(), "RemoveAllObjects");
    EXPECT_EQ(std::count(scene.calls.begin(), scene.calls.end(), "SwitchView on"), 0);
    ASSERT_EQ(GAMEOBJECTMANAGER().GetObjects().size(), 1U);
    // Ids start over when the park is emptied, so the new camera has id 1, as the rock had before.
    GameObjectPtr camera = Object(1);
    EXPECT_EQ(camera->recordName, u"dscamera");
    EXPECT_EQ(camera->GetVariable<NiPoint3>(TRANSLATION), NiPoint3(1000.0F, 1000.0F, 1000.0F));
    scene.calls.clear();
    manager.SetDSMode(false);
    EXPECT_EQ(scene.calls.back(), "SwitchView off");
    EXPECT_FALSE(manager.IsDSMode());
}

TEST_F(DSManagerTest, LoadRemovesCamerasButTheMaster)
{
    scene.CreateObject(u"one", u"camera", NiPoint3(0, 0, 0));
    scene.CreateObject(u"two", u"camera", NiPoint3(0, 0, 0));
    scene.CreateObject(u"rock", u"props", NiPoint3(0, 0, 0));
    // Ids follow creation: cameras 1 and 2, the rock 3. Camera 2 is the master and must stay.
    scene.master = 2;
    folder.Write("empty.loc", "[global]\r\n");
    ASSERT_TRUE(manager.LoadDSLocation(folder.Wide("empty.loc")));
    // A camera has to go in two places, as a camera and as an object, so both calls are expected.
    EXPECT_EQ(std::count(scene.calls.begin(), scene.calls.end(), "RemoveCamera 1"), 1);
    EXPECT_EQ(std::count(scene.calls.begin(), scene.calls.end(), "RemoveObject 1"), 1);
    EXPECT_TRUE(Object(2));
    EXPECT_TRUE(Object(3));
}

TEST_F(DSManagerTest, UnreadableFileChangesNothing)
{
    scene.CreateObject(u"one", u"camera", NiPoint3(0, 0, 0));
    DSLOCATIONSETTINGS().gamemode = "paddock";
    // Creating the camera may itself be recorded; clearing here makes the empty list below speak
    // for the load alone.
    scene.calls.clear();
    // The file must be read before anything is touched: a load that cleared cameras or settings
    // first would leave a damaged park when the file is absent.
    EXPECT_FALSE(manager.LoadDSLocation(folder.Wide("missing")));
    EXPECT_TRUE(scene.calls.empty());
    EXPECT_FALSE(manager.IsDSMode());
    EXPECT_TRUE(Object(1));
    EXPECT_EQ(DSLOCATIONSETTINGS().gamemode, "paddock");
    const String path = WideToNarrow(folder.Wide("missing.loc"));
    EXPECT_TRUE(log.HasError("DS location \"" + std::string(path.begin(), path.end()) +
                             "\" cannot be read."));
}

TEST_F(DSManagerTest, SectionsWithoutObjectsAndOddValuesAreSafe)
{
    // [myworld_2] counts as a world section and [global_backup] as the global one, so the names
    // need not match exactly. mods\ds\land already has a ds part and gets none in front.
    folder.Write("odd.loc", "[obj_1]\r\nname=rock\r\n"                    // no folder: skipped
                            "[obj_2]\r\nname=refused\r\nfolder=props\r\n" // creation refused
                            "[myworld_2]\r\nname=hill\r\nfolder=mods\\ds\\land\r\n"
                            "translation=99999999999,-99999999999\r\n"
                            "rotation=1e38,-2147483648,nan\r\nscale=none\r\n"
                            "[camera_9]\r\nfov=40000\r\nrotation=-70000\r\n"
                            "[global_backup]\r\ngamemode=camp\r\n");
    ASSERT_TRUE(manager.LoadDSLocation(folder.Wide("odd")));
    // The two failed sections use up no id, so the hill is object 1 and the camera object 2.
    ASSERT_EQ(GAMEOBJECTMANAGER().GetObjects().size(), 2U);
    GameObjectPtr hill = Object(1);
    EXPECT_EQ(hill->folderName, u"mods\\ds\\land");
    DSObjectInfo info;
    ASSERT_TRUE(DSOBJECTTABLE().GetDSObjectInfo(1, info));
    EXPECT_TRUE(info.world);
    const NiPoint3 rotation = hill->GetVariable<NiPoint3>(ROTATION);
    // z comes from the file's second number, -2147483648, and has to be folded into one turn; 1e38
    // must at least leave x finite.
    EXPECT_TRUE(std::isfinite(rotation.x));
    EXPECT_GE(rotation.z, 0.0F);
    EXPECT_LT(rotation.z, 6.2831855F);
    EXPECT_EQ(hill->GetVariable<STDvector<float>>(GRAPHICSCALE), STDvector<float>{0.0F});
    // A field of view of half a turn has no zoom: the camera keeps its own.
    GameObjectPtr camera = Object(2);
    EXPECT_FLOAT_EQ(camera->GetVariable<float>(ZOOM), 3.0F);
    // -70000 is more than a full turn below zero. It arrives in the heading, where a full turn
    // itself is allowed, unlike for the hill above.
    const float heading = camera->GetVariable<NiPoint3>(HEADING).y;
    EXPECT_GE(heading, 0.0F);
    EXPECT_LE(heading, 6.2831855F);
    EXPECT_EQ(DSLOCATIONSETTINGS().gamemode, "camp");
}
} // namespace
