// Screenshots with their flash and level shots from the overhead camera.
#include "game/screenshots/ScreenshotHandler.h"

#include "core/files/UserFolders.h"
#include "core/records/DataImpl.h"
#include "engine/main/geometry/screen/NiScreenPolygon.h"
#include "engine/main/render/NiTextureRenderer.h"
#include "game/screenshots/LevelShotLink.h"
#include "game/states/StateTestSupport.h"
#include "graphics/screenshot/ScreenshotWriter.h"
#include "graphics/screenshot/ScreenshotWriterLink.h"
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "platform/win32/DateTimeFormat.h"
#include "support/InstalledGraphicSystem.h"
#include "support/ShotTime.h"
#include "support/WaitUntil.h"

#include <cmath>
#include <filesystem>

namespace {

// Makes rendered textures without a device: enough for the flash's bookkeeping.
class FlashTextureRenderer : public NiTextureRenderer
{
public:
    bool CreateSourceTextureData(NiSourceTexture*) override { return true; }
    bool CreateRenderedTextureData(NiRenderedTexture*) override { return true; }
    bool CreateSourceCubeMapData(NiSourceCubeMap*) override { return true; }
    void PreparePalette(NiPalette*) override {}
    bool CreateBltSourceData(NiBltSource*) override { return true; }
};

// Puts the fixture's writer into the graphic system's screenshot slot, where the handler finds it
// through GetWriter. The slot keeps only a reference, so the writer must outlive it.
// SaveScreenshot refuses, so no picture can come from the slot itself.
class WriterSlot : public ScreenshotWriterLink
{
public:
    explicit WriterSlot(ScreenshotWriter& writer) : m_writer(writer) {}
    void Create() override {}
    void Destroy() override {}
    bool OnDeviceLost(bool) override { return true; }
    bool SaveScreenshot(std::u16string_view, std::u16string_view) override { return false; }
    ScreenshotWriter* GetWriter() const override { return &m_writer; }

private:
    ScreenshotWriter& m_writer;
};

// Journals calls with the settings in force at that moment, while the setters only store. A test
// can thus check the temporary values in the journal and the restored ones in the fields
// afterwards.
class FakeLevelShot : public LevelShotLink
{
public:
    explicit FakeLevelShot(StateJournal& journal) : m_journal(journal) {}
    uint32_t master = 5;
    float farFactor = 3.0f;
    float hideFactor = 4.0f;
    int32_t grid = 2;
    uint32_t available = 0x1;
    uint32_t enabled = 0x3;

    float GetFrustumTop() const override { return 0.5f; }
    uint32_t GetMasterCamera() const override { return master; }
    void SetMasterCamera(uint32_t id) override { master = id; }
    void CreateCamera(const GameObjectPtr& object) override
    {
        m_journal.Add("create camera " + JournalText(object->recordName));
    }
    void UpdateCameraFromObject(const GameObjectPtr&) override
    {
        // Ten times the factor, cut to a whole number, keeps one decimal: 3.0 prints as 30, 80.25
        // as 802.
        m_journal.Add("camera from object, lod " + std::to_string(int(farFactor * 10)) + " " +
                      std::to_string(int(hideFactor * 10)));
    }
    void RemoveCamera(uint32_t) override { m_journal.Add("remove camera"); }
    // Prints the id as it stands at the call, so the line shows whether the old master was put
    // back before the update.
    void UpdateMasterCamera() override { m_journal.Add("update master " + std::to_string(master)); }
    float GetFarLodFactor() const override { return farFactor; }
    float GetHideDistanceFactor() const override { return hideFactor; }
    void SetLodFactors(float far, float hide) override
    {
        farFactor = far;
        hideFactor = hide;
    }
    int32_t GetGridType() const override { return grid; }
    void SetGridType(int32_t type) override { grid = type; }
    uint32_t GetAvailableFeatures() const override { return available; }
    uint32_t GetEnabledFeatures() const override { return enabled; }
    void SetEnabledFeatures(uint32_t bits) override { enabled = bits; }
    void UpdateObjects(float) override
    {
        m_journal.Add("update objects, grid " + std::to_string(grid) + ", features " +
                      std::to_string(enabled));
    }
    void SetCameraFlying(bool) override {}
    void ReloadGroup(std::u16string_view group) override
    {
        m_journal.Add("reload " + JournalText(group));
    }

private:
    StateJournal& m_journal;
};

class ScreenshotHandlerTest : public GameStateTest
{
protected:
    ScreenshotHandlerTest()
    {
        SetFolderName(u"Screenshots", kFolderScreenshots);
        InitFolders(false);
        const SYSTEMTIME time = ShotTime();
        // The stamp in a picture's file name comes from the local time; a fixed time makes the
        // expected names constant.
        SetTestLocalTime(&time);
        GraphicServiceSlots slots;
        slots.screenshots = &slot;
        graphics.SetServiceSlots(slots);
        GAMESERVICES().levelShot = &levelShot;
    }
    ~ScreenshotHandlerTest() override
    {
        // The handler is released first, while the writer, the slot and the level-shot link still
        // exist; members go only after this body.
        handler.Release();
        SetTestLocalTime(nullptr);
        device->Release();
    }

    std::filesystem::path Shot(const std::string& name) const
    {
        // The name is joined as plain text, so the folder path has to end in a separator already.
        return platform::ToHostPath(GetFolderPath(kFolderScreenshots, true)) + name;
    }
    bool WaitForWrite()
    {
        // The picture is written on another thread, so a test may look for the file only after
        // this has returned true.
        return WaitUntil([&] { return writer.IsWriteDone(); });
    }
    // The flash polygon's left, right and bottom edges.
    std::array<float, 3> FlashEdges() const
    {
        const NiPoint3* corners = handler.GetFlashPolygon()->GetVertices();
        return {corners[0].x, corners[1].x, corners[2].y};
    }

    // Declaration order matters from here on: the writer takes the device and the slot takes the
    // writer, and members are built from top to bottom.
    RecordingDevice9* device = new RecordingDevice9();
    ScreenshotWriter writer{device, 64, 48, ScreenshotWriter::Settings()};
    WriterSlot slot{writer};
    InstalledGraphicSystem graphics;
    FakeLevelShot levelShot{journal};
    FlashTextureRenderer textures;
    ScreenshotHandler handler;
};

// The count falls by one with each update: 7 after the first, 6 to 1 in the table, 0 at the end.
// The picture is captured at the first draw but must not reach the disk before the count runs out.
TEST_F(ScreenshotHandlerTest, AScreenshotFlashesShrinkingAndIsWrittenWhenTheFlashEnds)
{
    handler.Initialize(&textures);
    handler.TakeScreenshot();
    EXPECT_EQ(handler.GetCountdown(), ScreenshotHandler::kFlashLength);
    EXPECT_TRUE(handler.IsPending());
    EXPECT_EQ(handler.GetName(), game.GetTitle());

    // Tick 1 and its draw: the capture.
    handler.Update();
    EXPECT_EQ(handler.GetCountdown(), 7);
    // False is the expected answer here, not a failure: the request is no longer pending
    // afterwards, and the file follows later.
    EXPECT_FALSE(handler.CaptureFrame(device));
    EXPECT_FALSE(handler.IsPending());
    const std::string file = JournalText(game.GetTitle()) + "_20120305_140709.png";

    struct Tick
    {
        int32_t countdown;
        float halfWidth;
    };
    // The widths fit 0.5 * (countdown / 8)^1.5: at 4 that is 0.5 * 0.3536 = 0.1768. The last tick
    // is the exception, closed to 0 where the formula would give 0.0221.
    const Tick ticks[] = {{6, 0.3248f}, {5, 0.2471f}, {4, 0.1768f},
                          {3, 0.1148f}, {2, 0.0625f}, {1, 0.0f}};
    for (const Tick& tick : ticks)
    {
        // A second request while the flash runs is dropped.
        handler.TakeScreenshot();
        handler.Update();
        EXPECT_EQ(handler.GetCountdown(), tick.countdown);
        // The flash stays centred on x 0.5, and its bottom edge lies at its full width: at 4 the
        // edges are 0.3232, 0.6768 and 0.3536.
        const auto edges = FlashEdges();
        EXPECT_NEAR(edges[0], 0.5f - tick.halfWidth, 1e-4f) << tick.countdown;
        EXPECT_NEAR(edges[1], 0.5f + tick.halfWidth, 1e-4f) << tick.countdown;
        EXPECT_NEAR(edges[2], 2.0f * tick.halfWidth, 1e-4f) << tick.countdown;
        EXPECT_FALSE(std::filesystem::exists(Shot(file))) << tick.countdown;
    }
    handler.Update();
    EXPECT_EQ(handler.GetCountdown(), 0);
    EXPECT_FALSE(handler.IsFlashing());
    EXPECT_TRUE(handler.GetName().empty());
    ASSERT_TRUE(WaitForWrite()) << "the writer thread never finished the picture";
    EXPECT_TRUE(std::filesystem::exists(Shot(file)));
    // The clock stands still, so a second picture would have the same stamp and need another name
    // such as this one. Its absence shows that the requests made during the flash were dropped.
    EXPECT_FALSE(
        std::filesystem::exists(Shot(JournalText(game.GetTitle()) + "_20120305_140709_2.png")));
}

TEST_F(ScreenshotHandlerTest, WithoutAFlashThePictureIsWrittenAtOnce)
{
    // Without a renderer there is no flash to wait for: the update right after the capture already
    // brings the count to 0.
    handler.Initialize(nullptr);
    handler.TakeScreenshot();
    handler.Update();
    handler.CaptureFrame(device);
    handler.Update();
    EXPECT_EQ(handler.GetCountdown(), 0);
    ASSERT_TRUE(WaitForWrite()) << "the writer thread never finished the picture";
    EXPECT_TRUE(
        std::filesystem::exists(Shot(JournalText(game.GetTitle()) + "_20120305_140709.png")));
}

TEST_F(ScreenshotHandlerTest, ALevelShotRestoresWhatItChangedAndNamesThePictureAfterTheLevel)
{
    EXPECT_FALSE(handler.TakeLevelShot());
    EXPECT_TRUE(journal.lines.empty());

    game.SetGameInitialised(true);
    ASSERT_NE(users.AddUser(u"anna"), 0u);
    WString userFolder;
    ASSERT_TRUE(users.GetActiveUserSaveFolder(userFolder));
    // The picture's name is cut from this path: folder and extension go and the rest turns to
    // lower case, which leaves "forest".
    STATETEST().SetLocation(u"maps\\Forest.lvl");
    ChangeTo("jyq3test");
    journal.lines.clear();
    const size_t objects = GAMEOBJECTMANAGER().GetObjectCount();

    ASSERT_TRUE(handler.TakeLevelShot());
    EXPECT_EQ(handler.GetName(), u"forest");
    EXPECT_EQ(handler.GetFolder(), userFolder);
    EXPECT_TRUE(handler.IsLevelShot());
    EXPECT_FALSE(handler.IsFlashing());
    // The trace shows the settings during the shot: far factor 3.0 raised to 100.0, hide factor
    // 4.0 to about 80.2, grid 2 set to 0, and features 0x3 without the available bit 0x1, which
    // leaves 2. The master is 5 again by the time it is updated.
    const std::vector<std::string> expected = {
        "create camera levelshot",
        "camera from object, lod 1000 802",
        "update objects, grid 0, features 2",
        "remove camera",
        "update master 5",
        "reload levelshots",
    };
    EXPECT_EQ(journal.lines, expected);
    EXPECT_EQ(levelShot.master, 5u);
    EXPECT_EQ(levelShot.grid, 2);
    EXPECT_EQ(levelShot.farFactor, 3.0f);
    EXPECT_EQ(levelShot.hideFactor, 4.0f);
    EXPECT_EQ(levelShot.enabled, 0x3u);
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), objects);

    // Without the "Icons" feature its bit is left alone.
    levelShot.available = 0;
    journal.lines.clear();
    ASSERT_TRUE(handler.TakeLevelShot());
    EXPECT_EQ(journal.lines.at(2), "update objects, grid 0, features 3");
}

TEST_F(ScreenshotHandlerTest, ALevelShotWithoutACameraRecordLeavesNothingBehind)
{
    game.SetGameInitialised(true);
    // Takes the camera mark off the record, so the object it describes is refused as a camera. The
    // records are shared with other tests, so the last line has to set the mark again.
    ASSERT_TRUE(DATA().SetParameter(false, "camera", u"levelshot", u"camera"));
    const size_t objects = GAMEOBJECTMANAGER().GetObjectCount();
    EXPECT_FALSE(handler.TakeLevelShot());
    EXPECT_TRUE(LogHas(log.console, "game pObj (levelshot,camera) is no valid camera object"));
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), objects);
    EXPECT_EQ(levelShot.master, 5u);
    EXPECT_TRUE(journal.lines.empty());
    ASSERT_TRUE(DATA().SetParameter(true, "camera", u"levelshot", u"camera"));
}

} // namespace
