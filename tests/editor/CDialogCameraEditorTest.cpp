/*
 * Tests the camera editor against a small world of two cameras and five other objects, with camera
 * 1 as the master. The dialog reads the master camera's variables into its fields, and the set
 * button writes the fields back into them. Choosing another camera changes the master, so the
 * fields then show that camera. The tests work the controls and then look at the objects'
 * variables, the camera system and the texts shown.
 */
#include "editor/level/CDialogCameraEditor.h"
#include "EditorDialogFixture.h"
#include "editor/DialogFields.h"
#include "game/camera/DirectCameraControllerImpl.h"
#include "graphics/focus/CFocusSystemImpl.h"
#include "graphics/scene/CameraSystem.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "support/InstalledCameraController.h"
#include "support/InstalledService.h"
#include "support/MasterCameraLink.h"

namespace {
using Cameras = CDialogCameraEditor;

class CDialogCameraEditorTest : public EditorDialogFixture
{
protected:
    CDialogCameraEditorTest()
    {
        // The object manager is shared by all tests, and any object left in it would appear in the
        // target lists.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        DirectCameraControllerImpl::SetLink(&link);
        // Both cameras get the same variables and values, so a difference seen after switching
        // comes from the test itself. All lock and mode flags start false; one click on a box
        // therefore turns its flag on.
        for (const uint32_t id : {1u, 2u})
        {
            GameObject& camera = Add(id, u"camera", id == 1 ? u"Cam A" : u"Cam B");
            camera.AddVariable<bool>("camera", true);
            camera.AddVariable<bool>("actor", true);
            for (const char* flag : {"lookatmode", "chasemode", "lockzoom", "locktakeoff",
                                     "locktouchdown", "lockmove", "lockdirection", "directmode"})
            {
                camera.AddVariable<bool>(flag, false);
            }
            camera.AddVariable<float>("liftheight", 1.5F);
            camera.AddVariable<float>("twistangle", 0.25F);
            camera.AddVariable<float>("zoomegoview", 2.0F);
            camera.AddVariable<uint32_t>("lookatid", 10);
            camera.AddVariable<String>("lookatnode", String("neck"));
            camera.AddVariable<uint32_t>("interactorid", 0);
            camera.AddVariable<String>("interactornodename", String());
            camera.AddVariable<int32_t>("interactordiff", 0);
        }
        // These five objects probe the filter for chase targets: 10 and 14 pass, 11 is a waypoint,
        // 12 a way guide and 13 no actor. Object 14 carries "waypoint" with the value false, so
        // the value counts and not the mere presence of the variable.
        Add(10, u"animal", u"Bob").AddVariable<bool>("actor", true);
        GameObject& waypoint = Add(11, u"way", u"Point");
        waypoint.AddVariable<bool>("actor", true);
        waypoint.AddVariable<bool>("waypoint", true);
        GameObject& guide = Add(12, u"way", u"Guide");
        guide.AddVariable<bool>("actor", true);
        guide.AddVariable<bool>("wayguide", true);
        Add(13, u"decoration", u"Bench");
        GameObject& visitor = Add(14, u"visitor", u"Ann");
        visitor.AddVariable<bool>("actor", true);
        visitor.AddVariable<bool>("waypoint", false);
        cameras.SetMaster(1);
    }
    ~CDialogCameraEditorTest() override
    {
        // Dialogs go first, while the objects and the link they work with still exist.
        dialogs.CloseAll();
        DirectCameraControllerImpl::SetLink(nullptr);
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
    // The id is set before the object is added, since lookups go by id. The manager keeps the
    // object alive after the local pointer is gone, so the returned reference holds until the
    // objects are removed.
    static GameObject& Add(uint32_t id, const char16_t* folder, const char16_t* name)
    {
        GameObjectPtr object = new GameObject(u"record", folder);
        object->id = id;
        object->AddVariable<WString>("objectname", WString(name));
        GAMEOBJECTMANAGER().AddObject(object);
        return *object;
    }
    // Only for ids the fixture has added: the result of the search is dereferenced at once.
    static GameObject& Camera(uint32_t id) { return *GAMEOBJECTMANAGER().FindObject(id); }

    InstalledService<CameraSystem, &ParkServices::cameras> cameras;
    CameraSystemMasterLink link;
    InstalledCameraController controller;
    InstalledService<CFocusSystemImpl, &ParkServices::focus> focus;
};

TEST_F(CDialogCameraEditorTest, ListsTheCamerasAndTargetsOfTheMaster)
{
    ASSERT_NE(Open(DialogSystem::kCameraEditor), nullptr);
    EXPECT_EQ(Entries(Cameras::kCameras, true), (std::vector<std::string>{"1,Cam A", "2,Cam B"}));
    EXPECT_EQ(DialogFields::GetSelectedText(m_window, Cameras::kCameras, true), u"1,Cam A");
    // Actors only, and no camera, waypoint or way guide.
    EXPECT_EQ(Entries(Cameras::kChaseTargets, true),
              (std::vector<std::string>{"10,Bob", "14,Ann"}));
    // The look-at list is unfiltered: two cameras plus objects 10 to 14 make seven.
    EXPECT_EQ(Entries(Cameras::kLookAtTargets, true).size(), 7u);
    EXPECT_EQ(DialogFields::GetSelectedText(m_window, Cameras::kLookAtTargets, true), u"10,Bob");
    EXPECT_EQ(Text(Cameras::kLookAtNode), "neck");
    EXPECT_EQ(Text(1217), "1.50");
    // This field belongs to a variable the cameras do not have, so it shows zero.
    EXPECT_EQ(Text(1228), "0.00");
}

TEST_F(CDialogCameraEditorTest, SetDataWritesTheMastersVariablesAndTargets)
{
    ASSERT_NE(Open(DialogSystem::kCameraEditor), nullptr);
    // The entry is looked up by its text, which keeps the test independent of the list's order.
    platform::UserSelect(Item(Cameras::kChaseTargets),
                         Find(Cameras::kChaseTargets, "14,Ann", true));
    // Only the part before the blank is kept as the node name, so "head" is written.
    Type(Cameras::kLookAtNode, u"head left");
    Click(1219);
    Type(1225, u"3.5");
    Type(1228, u"9");
    Click(Cameras::kSetData);
    GameObject& camera = Camera(1);
    EXPECT_EQ(camera.GetVariable<String>(LOOKATNODE), String("head"));
    // The look-at choice was not touched, so the entry shown at opening is written back unchanged.
    EXPECT_EQ(camera.GetVariable<uint32_t>(LOOKATID), 10u);
    EXPECT_EQ(camera.GetVariable<uint32_t>(INTERACTORID), 14u);
    EXPECT_TRUE(camera.GetVariable<bool>(LOCKZOOM));
    EXPECT_FLOAT_EQ(camera.GetVariable<float>(ZOOMEGOVIEW), 3.5F);
    // A variable the camera lacks is not added.
    EXPECT_FALSE(camera.HasVariable<float>(ZOOMGODVIEW));
}

TEST_F(CDialogCameraEditorTest, SelectedObjectAsTargetTakesTheFocusOrNone)
{
    ASSERT_NE(Open(DialogSystem::kCameraEditor), nullptr);
    // Nothing has the focus yet, so the target becomes 0 and the node name is emptied. The
    // variables change at once, without the set button.
    Click(Cameras::kLookAtSelected);
    EXPECT_EQ(Camera(1).GetVariable<uint32_t>(LOOKATID), 0u);
    EXPECT_TRUE(Camera(1).GetVariable<String>(LOOKATNODE).empty());
    focus.SetFocusList({14}, 0);
    Click(Cameras::kChaseSelected);
    EXPECT_EQ(Camera(1).GetVariable<uint32_t>(INTERACTORID), 14u);
    EXPECT_EQ(DialogFields::GetSelectedText(m_window, Cameras::kChaseTargets, true), u"14,Ann");
}

TEST_F(CDialogCameraEditorTest, ChoosingACameraMakesItTheMaster)
{
    ASSERT_NE(Open(DialogSystem::kCameraEditor), nullptr);
    // Changed after opening, so "4.00" can appear only if choosing the camera reads its variables
    // afresh.
    Camera(2).GetVariable<float>(LIFTHEIGHT) = 4.0F;
    platform::UserSelect(Item(Cameras::kCameras), 1);
    EXPECT_EQ(cameras.GetMaster(), 2u);
    EXPECT_EQ(Text(1217), "4.00");
}

TEST_F(CDialogCameraEditorTest, WithoutACameraObjectNothingChanges)
{
    // No object has the id 99. With no master camera to read or write, the target list stays empty
    // and the typed "8" survives even a reload.
    cameras.SetMaster(99);
    ASSERT_NE(Open(DialogSystem::kCameraEditor), nullptr);
    EXPECT_TRUE(Entries(Cameras::kChaseTargets, true).empty());
    Type(1217, u"8");
    Click(Cameras::kSetData);
    Click(Cameras::kReload);
    EXPECT_FLOAT_EQ(Camera(1).GetVariable<float>(LIFTHEIGHT), 1.5F);
    EXPECT_EQ(Text(1217), "8");
}
} // namespace
