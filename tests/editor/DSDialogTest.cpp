/*
 * Tests the DS editor dialog on objects of the test park. The DS manager, the scale factor and the
 * location settings are shared between tests, so the fixture sets them before each test and puts
 * them back afterwards. A test selects an object in game, ticks the dialog's timer so that the
 * selection is shown, works the controls, and then checks the object's variables, the location
 * settings or the camera controller. Answers for file choosers and message boxes are queued before
 * the click that opens them.
 */
#include "ObjectDialogFixture.h"

#include "editor/ds/CDSDialog.h"
#include "editor/ds/DSLocationSettings.h"
#include "editor/ds/DSManager.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "platform/win32/MessageBox.h"
#include "support/CapturedLog.h"
#include "support/InstalledCameraController.h"
#include "support/MasterCameraLink.h"
#include "support/PlainDSScene.h"
#include "support/TempFolder.h"

#include <cmath>
#include <filesystem>

namespace {
class DSDialogTest : public ObjectDialogTest
{
protected:
    DSDialogTest()
    {
        DSMANAGER().SetScene(&m_scene);
        DSSCALE().SetFactor(16.0F);
        DSLOCATIONSETTINGS().Reset();
    }
    ~DSDialogTest() override
    {
        // The dialog closes first, while the manager still has a scene. The pointer to m_scene is
        // cleared next, because that member is destroyed right after this body.
        dialogs.CloseAll();
        DSMANAGER().SetScene(nullptr);
        DSMANAGER().SetDSMode(false);
        DSSCALE().SetFactor(16.0F);
        DSLOCATIONSETTINGS().Reset();
        platform::ResetBoxes();
    }
    // Opens the dialog with the object selected and shown.
    void OpenWithSelection(uint32_t id)
    {
        // ASSERT_NE returns from the function it stands in, which is why this helper is void; a
        // failure here ends the helper, not the test that called it.
        ASSERT_NE(Open(DialogSystem::kDSEditor), nullptr);
        SelectInGame(id);
        Tick(CDSDialog::kTimer);
    }
    void Click(int id) const { platform::UserClick(Control(id)); }
    void Type(int id, const std::u16string& text) const { platform::UserType(Control(id), text); }
    static GameObjectPtr Rock(uint32_t id)
    {
        GameObjectPtr rock = AddObject(id, u"rock", u"props");
        rock->AddVariable<NiPoint3>("translation", NiPoint3(0.0F, 0.0F, 0.0F));
        rock->AddVariable<NiPoint3>("rotation", NiPoint3(0.0F, 0.0F, 0.0F));
        return rock;
    }

    PlainDSScene m_scene;
    CapturedLog m_log;
};

TEST_F(DSDialogTest, HandheldIniSetsTheFactorWithinItsRange)
{
    const TempFolder root;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::create_directories(root.Host("work/bin"));
    // The ini is written under the root, two levels above this directory, so the dialog has to
    // find it relative to the working directory.
    std::filesystem::current_path(root.Host("work/bin"));
    const struct
    {
        const char* ini; // null: no file
        const char* caption;
    } cases[] = {{"globalscalefactor=50\r\n", "DS Editor (DS to PC Factor: 20)"},
                 {nullptr, "DS Editor (DS to PC Factor: 20)"},
                 {"globalscalefactor=0.5\r\n", "DS Editor (DS to PC Factor: 1)"},
                 {"globalscalefactor=12.5\r\n", "DS Editor (DS to PC Factor: 12.5)"}};
    // The factor is held between 1 and 20: 50 becomes 20, 0.5 becomes 1, and 12.5 stays. The row
    // without a file expects the same 20 as the row before it, not the 16 set by the fixture.
    for (const auto& c : cases)
    {
        std::filesystem::remove(root.Host("Velloran_ds/release/init/Velloran.ini"));
        if (c.ini)
        {
            root.Write("Velloran_ds/release/init/Velloran.ini", c.ini);
        }
        ASSERT_NE(Open(DialogSystem::kDSEditor), nullptr);
        EXPECT_EQ(Caption(), c.caption) << (c.ini ? c.ini : "no file");
        dialogs.CloseAll();
    }
    // Done before root is destroyed, as Windows does not delete a directory that is the current
    // one.
    std::filesystem::current_path(previous);
}

TEST_F(DSDialogTest, SelectedObjectTakesTheEdits)
{
    GameObjectPtr camera = Rock(1001);
    camera->AddVariable<bool>("camera", true);
    OpenWithSelection(1001);
    EXPECT_EQ(Text(CDSDialog::kDescription).rfind("props\\rock\n(id: 1001)\n", 0), 0U)
        << Text(CDSDialog::kDescription);
    EXPECT_EQ(Text(CDSDialog::kFolder), "props");

    // A flag box adds the object's bool, and unticked removes it again.
    Click(CDSDialog::kNoCollision);
    EXPECT_TRUE(camera->GetFlag(HashKeyCache::LookupOrAdd("nocollision")));
    Click(CDSDialog::kNoCollision);
    EXPECT_FALSE(camera->HasVariable<bool>(HashKeyCache::LookupOrAdd("nocollision")));

    // Every piece between commas is a name, an empty one too, but not an empty last one.
    Type(CDSDialog::kCameraNames, u"a,,b,");
    EXPECT_EQ(camera->GetVariableByName<STDvector<WString>>("cameraname"),
              (STDvector<WString>{u"a", u"", u"b"}));

    Click(CDSDialog::kTurnRight);
    // A right turn takes a quarter off 0, and the result is kept positive: -90 degrees is stored
    // as 270, three times HalfPi.
    EXPECT_NEAR(camera->GetVariable<NiPoint3>(ROTATION).z, 3.0F * HalfPi, 1e-5F);
    Click(CDSDialog::kTurnLeft);
    const float turned = camera->GetVariable<NiPoint3>(ROTATION).z;
    // The way back may end at 0 or at a full turn; the remainder accepts either.
    EXPECT_NEAR(std::fmod(turned, TwoPi), 0.0F, 1e-5F) << turned;

    // The scale trackbar writes the object's scale and shows it in DS units.
    platform::UserDrag(Control(CDSDialog::kScale), {200});
    // The trackbar counts in hundredths, so 200 is 2.0. At a factor of 16 a scale of 1.0 is 256 DS
    // units, hence 512 here and 4096 for the 16.0 in the next test.
    EXPECT_EQ(camera->GetVariable<STDvector<float>>(GRAPHICSCALE), STDvector<float>{2.0F});
    EXPECT_EQ(Text(CDSDialog::kScaleDS), "512");

    // Fog start is held to 10000 and shown again; within range it stays as typed.
    Click(CDSDialog::kFogEnable);
    EXPECT_TRUE(DSLOCATIONSETTINGS().fogenable);
    Type(CDSDialog::kFogStart, u"20000");
    EXPECT_EQ(DSLOCATIONSETTINGS().fogstart, 10000);
    EXPECT_EQ(Text(CDSDialog::kFogStart), "10000");
    Type(CDSDialog::kFogStart, u"5000");
    EXPECT_EQ(DSLOCATIONSETTINGS().fogstart, 5000);
}

// Showing a selection leaves the object's scale alone, also outside the trackbar's range.
TEST_F(DSDialogTest, SelectingAnObjectKeepsItsScale)
{
    GameObjectPtr rock = Rock(1002);
    rock->AddVariable<STDvector<float>>("graphicscale", {16.0F});
    OpenWithSelection(1002);
    EXPECT_EQ(rock->GetVariable<STDvector<float>>(GRAPHICSCALE), STDvector<float>{16.0F});
    EXPECT_EQ(Text(CDSDialog::kScaleDS), "4096") << "16 in DS units of a factor of 16";
}

// The item view leaves the free DS camera and chases the object; unticked
// the free camera is back. Without a selection the box cannot stay ticked.
TEST_F(DSDialogTest, ItemViewChasesTheObjectWithTheGamesCamera)
{
    GameObjectPtr camera = AddObject(1000, u"cam", u"camera");
    camera->AddVariable<uint32_t>("interactorid", 0);
    // The node names start non-empty and the ids at 0, so it shows when the item view overwrites
    // them.
    camera->AddVariable<String>("interactornodename", String("head"));
    camera->AddVariable<int32_t>("interactordiff", 0);
    camera->AddVariable<uint32_t>("lookatid", 0);
    camera->AddVariable<String>("lookatnode", String("tail"));
    MasterCameraLink link(1000);
    DirectCameraControllerImpl::SetLink(&link);
    InstalledCameraController controller;
    controller.SetEditMode(true);
    controller.m_zoomVelocity = 3.0F;
    Rock(1003);
    OpenWithSelection(1003);

    Click(CDSDialog::kItemView);
    EXPECT_FALSE(controller.IsEditMode());
    EXPECT_EQ(controller.m_zoomVelocity, 0.0F) << "the view was reset";
    EXPECT_EQ(controller.GetInteractorId(), 1003U);
    EXPECT_EQ(camera->GetVariable<String>(INTERACTORNODENAME), "");
    EXPECT_EQ(controller.GetLookAtId(), 1003U);
    EXPECT_EQ(camera->GetVariable<String>(LOOKATNODE), "");
    Click(CDSDialog::kItemView);
    EXPECT_TRUE(controller.IsEditMode());

    SelectInGame(0);
    // The tick lets the dialog notice the lost selection before the box is clicked.
    Tick(CDSDialog::kTimer);
    Click(CDSDialog::kItemView);
    EXPECT_EQ(IsDlgButtonChecked(Window(), CDSDialog::kItemView), BST_UNCHECKED);
    EXPECT_TRUE(controller.IsEditMode());
    // link is a local object, so the static pointer to it must not stay behind.
    DirectCameraControllerImpl::SetLink(nullptr);
}

TEST_F(DSDialogTest, LoadedFolderListsLocationsAndSwitchToTakesOnlyPlainNames)
{
    const TempFolder folder;
    folder.Write("levels/park.loc", "[global]\r\ngamemode=camp\r\n");
    // Upper case in name and extension: the file is still listed, as "meadow". The text file and
    // the directory old.loc are not.
    folder.Write("levels/Meadow.LOC", "[obj_1]\r\nname=tree\r\nfolder=plants\r\n");
    folder.Write("levels/notes.txt", "");
    std::filesystem::create_directories(folder.Host("levels/old.loc"));
    Rock(1001);
    OpenWithSelection(1001);
    const WString path = folder.Wide("levels/park.loc");
    platform::PushChooserAnswer({std::u16string(path.begin(), path.end())});
    Click(CDSDialog::kLoad);
    EXPECT_EQ(DSLOCATIONSETTINGS().gamemode, "camp");
    EXPECT_EQ(Texts(CDSDialog::kTarget, true),
              (std::vector<std::string>{"<none>", "meadow", "park"}));

    // The load forgot the selection; the timer shows it again.
    Tick(CDSDialog::kTimer);
    GameObjectPtr portal = GAMEOBJECTMANAGER().FindObject(1001);
    ASSERT_TRUE(portal);
    Click(CDSDialog::kPortal);
    ASSERT_TRUE(Choose(CDSDialog::kTarget, u"meadow", false, true));
    EXPECT_TRUE(portal->GetFlag(PORTAL));
    EXPECT_EQ(portal->GetVariable<String>(TARGETLOCATION), "meadow");

    // Set on the object directly, since the target list offers no such name. The path would lead
    // out of the folder, so the switch logs an error and shows no box.
    portal->GetVariable<String>(TARGETLOCATION) = "..\\x";
    Click(CDSDialog::kSwitchTo);
    EXPECT_TRUE(platform::ShownBoxes().empty());
    EXPECT_TRUE(m_log.HasError("Switch to: \"..\\x\" is no location name, nothing loaded."));

    portal->GetVariable<String>(TARGETLOCATION) = "meadow";
    // The answer No concerns only the saving; the switch goes on, and the tree from Meadow.LOC
    // appears below, its folder plants placed under ds.
    platform::PushBoxAnswer(IDNO);
    Click(CDSDialog::kSwitchTo);
    ASSERT_EQ(platform::ShownBoxes().size(), 1U);
    EXPECT_EQ(platform::ShownBoxes().front().caption, "Save current location?");
    const auto& objects = GAMEOBJECTMANAGER().GetObjects();
    EXPECT_TRUE(std::any_of(objects.begin(), objects.end(), [](const auto& entry) {
        return entry.second->recordName == u"tree" && entry.second->folderName == u"ds\\plants";
    }));
}

TEST_F(DSDialogTest, SpawnAnyTurnsIntoSpawnFromWhenALocationIsChosen)
{
    GameObjectPtr spawn = Rock(1001);
    OpenWithSelection(1001);
    // No folder is loaded here, so the target list is filled by hand.
    for (const char16_t* name : {u"<none>", u"meadow"})
    {
        SendDlgItemMessageW(Window(), CDSDialog::kTarget, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(name));
    }
    Click(CDSDialog::kSpawnAny);
    EXPECT_TRUE(spawn->GetFlag(HashKeyCache::LookupOrAdd("spawnany")));
    // Naming a location swaps the flag spawnany for spawn, so the object does not carry both, and
    // the tick moves from kSpawnAny to kSpawnFrom.
    ASSERT_TRUE(Choose(CDSDialog::kTarget, u"meadow", false, true));
    EXPECT_TRUE(spawn->GetFlag(HashKeyCache::LookupOrAdd("spawn")));
    EXPECT_FALSE(spawn->HasVariable<bool>(HashKeyCache::LookupOrAdd("spawnany")));
    EXPECT_EQ(spawn->GetVariable<String>(TARGETLOCATION), "meadow");
    EXPECT_TRUE(IsDlgButtonChecked(Window(), CDSDialog::kSpawnFrom) == BST_CHECKED);
    EXPECT_FALSE(IsDlgButtonChecked(Window(), CDSDialog::kSpawnAny) == BST_CHECKED);

    // "<none>" clears the object.
    ASSERT_TRUE(Choose(CDSDialog::kTarget, u"<none>", false, true));
    EXPECT_FALSE(spawn->HasVariable<bool>(HashKeyCache::LookupOrAdd("spawn")));
    EXPECT_FALSE(spawn->HasVariable<String>(TARGETLOCATION));
}
} // namespace
