// The focus display: the focus flags and list, its start-up failures and
// colours, the focus texture names and loads, where and how large the layer
// lies under the focused object, the cell selection and the one cell its sign
// covers, the influence areas of the others of a kind, and the layers after a
// ground resize or a shutdown.
#include "graphics/focus/CFocusSystemImpl.h"

#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventData.h"
#include "core/Singleton.h"
#include "core/records/DataImpl.h"
#include "engine/main/image/NiPixelData.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "graphicobjects/data/GraphicData.h"
#include "objects/GameObjectManager.h"
#include "objects/RecordFolderReader.h"
#include "park/ParkServices.h"
#include "platform/win32/FileSystem.h"
#include "support/CapturedLog.h"
#include "support/InstalledService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class FocusTestGraphic : public GraphicObject
{
public:
    FocusTestGraphic() : GraphicObject(u".", u"arrow") { SetRoot(new NiNode); }
    bool Build(GraphicDataEntry*, const WString&) override { return false; }
};

// A focus system over the test's arrow, settings record and textures.
class TestFocusSystem : public CFocusSystemImpl
{
public:
    GraphicObjectPtr CreateArrowGraphic() override
    {
        // The empty pointer is how the start-up test makes the arrow step fail.
        return hasArrow ? GraphicObjectPtr(new FocusTestGraphic) : GraphicObjectPtr();
    }
    GameObjectPtr FindSettingsRecord() override { return record; }
    // By default no file is read: the request is noted with its folder and the shared texture is
    // handed out. With shippedTextures set, the real loader runs and nothing is noted.
    bool LoadFocusTexture(const WString& folder, const WString& name, NiTexturePtr& out) override
    {
        if (shippedTextures)
        {
            return CFocusSystemImpl::LoadFocusTexture(folder, name, out);
        }
        loads.push_back(folder + u"/" + name);
        out = texture;
        // Any name containing "bad" fails. It has been noted by then, so a repeated attempt would
        // show in loads.
        return name.find(u"bad") == WString::npos;
    }
    void UnloadFocusTexture(const WString&, const WString& name) override
    {
        // The bare name is kept without its folder, so unloads holds "mselected_q" where loads
        // holds "cursor/mselected_q".
        unloads.push_back(name);
    }

    bool hasArrow = true;
    // Textures from the game's generated data tree instead of the test's own.
    bool shippedTextures = false;
    GameObjectPtr record;
    NiTexturePtr texture = NiSourceTexture::Create(new NiPixelData(4, 4, NiPixelLayout::RGBA32, 1));
    std::vector<WString> loads;
    std::vector<WString> unloads;
};

// The settings a successful start-up is given. The colours are left out because start-up succeeds
// without them; a test adds one when it needs it.
GameObjectPtr MakeFocusRecord()
{
    GameObjectPtr record = new GameObject(u"focus", u".");
    record->AddVariable<float>("objectsperlength", 10.0f);
    record->AddVariable<float>("speedfactor", 1.0f);
    record->AddVariable<float>("heightoffset", 2.0f);
    return record;
}

class CFocusSystemImplTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }
    // The record is in place before any test calls Initialize, which reads its settings from it.
    CFocusSystemImplTest() { m_kFocus.record = MakeFocusRecord(); }
    // The object manager is shared by the whole program, and the tests reuse small ids such as 1.
    // Objects left behind would be found by the next test. The focus system still exists at this
    // point, since members are destroyed after this body.
    ~CFocusSystemImplTest() override { GAMEOBJECTMANAGER().RemoveAllObjects(); }

    // Registers an object at a fixed place and returns it, so a test can still add variables such
    // as its kind afterwards. The id must differ from those already added in the same test.
    GameObjectPtr AddFocusObject(uint32_t id, const NiPoint3& dimension)
    {
        GameObjectPtr object = new GameObject(u"lamp", u"buildings");
        object->id = id;
        object->AddVariable<NiPoint3>("translation", NiPoint3(100.0f, 200.0f, 0.0f));
        object->AddVariable<NiPoint3>("dimension", dimension);
        object->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        GAMEOBJECTMANAGER().AddObject(object);
        return object;
    }

    // The layer is placed during Update, not when the focus or texture is set, so tests call this
    // before they read its centre or scale.
    void PlaceLayer()
    {
        NiCamera camera;
        m_kFocus.Update(camera, 0.0f);
    }

    CapturedLog m_kLog;
    TestFocusSystem m_kFocus;
};
} // namespace

TEST_F(CFocusSystemImplTest, FlagsAreTakenEvenWhenTheFirstIdStays)
{
    EXPECT_TRUE(m_kFocus.SetFocus(7, CFocusSystemImpl::kArrowVisible));
    // The result tells whether the first id changed, not whether anything was stored: 7 stays, so
    // it is false although the flags are replaced.
    EXPECT_FALSE(m_kFocus.SetFocus(7, CFocusSystemImpl::kHighlightFocused));
    EXPECT_TRUE(m_kFocus.IsHighlightFocused());
    EXPECT_FALSE(m_kFocus.IsArrowVisible());

    EXPECT_FALSE(m_kFocus.SetFocusList({7, 8}, CFocusSystemImpl::kShowArea));
    EXPECT_TRUE(m_kFocus.GetShowAreaFlag());
    // The first id of {7, 8} is the one already focused, so the new list is dropped and 8 does not
    // appear. The flags passed with it still counted.
    EXPECT_EQ(m_kFocus.GetFocusList(), std::vector<uint32_t>{7});
    // A new first id brings in the whole list, including 7, which was focused before.
    EXPECT_TRUE(m_kFocus.SetFocusList({9, 7}, 0));
    EXPECT_EQ(m_kFocus.GetFocusedIds(), (std::vector<uint32_t>{9, 7}));

    m_kFocus.ReleaseFocus();
    EXPECT_TRUE(m_kFocus.GetFocusList().empty());
}

TEST_F(CFocusSystemImplTest, StartUpNeedsTheArrowAndEverySetting)
{
    const struct
    {
        const char* name;
        bool arrow;
        bool record;
        const char* remove;
        const char* error;
    } cases[] = {
        {"no arrow", false, true, nullptr, "CFocusSystemImpl: InitializeFocusArrow() failed!"},
        {"no record", true, false, nullptr, "CFocusSystemImpl: ReadIniData() failed!"},
        {"no speed factor", true, true, "speedfactor", "CFocusSystemImpl: ReadIniData() failed!"},
    };
    for (const auto& c : cases)
    {
        // A new system for each case, so that nothing set up by an earlier attempt can hide a
        // failure.
        TestFocusSystem focus;
        focus.hasArrow = c.arrow;
        focus.record = c.record ? MakeFocusRecord() : GameObjectPtr();
        if (c.remove)
        {
            focus.record->RemoveVariable<float>(c.remove);
        }
        // Two cases expect the same message, so one left over from the case before would let the
        // next pass wrongly.
        m_kLog.Clear();
        EXPECT_FALSE(focus.Initialize()) << c.name;
        EXPECT_TRUE(m_kLog.HasError(c.error)) << c.name;
    }

    // A colour that is not a 3-vector is refused; readable ones set both, then the highlight.
    m_kFocus.record->AddVariable<float>("selectioncolor", 1.0f);
    EXPECT_FALSE(m_kFocus.Initialize());
    TestFocusSystem coloured;
    coloured.record = MakeFocusRecord();
    coloured.record->AddVariable<NiPoint3>("selectioncolor", NiPoint3(1.0f, 0.5f, 0.0f));
    ASSERT_TRUE(coloured.Initialize());
    EXPECT_EQ(coloured.GetSelectionColor(), NiColor(1.0f, 0.5f, 0.0f));
    // The record names no highlight colour, so the highlight takes the selection colour.
    EXPECT_EQ(coloured.GetHighlightColor(), NiColor(1.0f, 0.5f, 0.0f));
    EXPECT_EQ(coloured.GetObjectsPerLength(), 10.0f);
    EXPECT_FALSE(coloured.IsArrowVisible());
}

TEST_F(CFocusSystemImplTest, TextureNamesGetTheFootprintSuffixOnceAndLoadOnce)
{
    ASSERT_TRUE(m_kFocus.Initialize());
    m_kFocus.SetFocusTexture(u"foot", true);
    m_kFocus.SetFocusTexture(u"foot", true);
    m_kFocus.SetFocusTexture(u"foot_q", true);
    // "foot" becomes "foot_q", and "foot_q" is left as it is. All three calls therefore mean the
    // same texture, and one load is enough.
    EXPECT_EQ(m_kFocus.loads, std::vector<WString>{u"cursor/foot_q"});
    EXPECT_TRUE(m_kFocus.GetLayer()->IsTextured());
    // A new texture leaves the layer waiting until the next Update places it.
    EXPECT_TRUE(m_kFocus.GetLayer()->IsAwaitingPlacement());

    // A failed load is reported, keeps the previous texture and is not retried.
    m_kFocus.SetFocusTexture(u"bad", false);
    m_kFocus.SetFocusTexture(u"bad", false);
    // One load for "foot_q" and one for "bad": the second request for "bad" is recognised by its
    // name even though the first one failed.
    EXPECT_EQ(m_kFocus.loads.size(), 2u);
    EXPECT_TRUE(m_kLog.HasError("SetFocusTexture (cursor/bad) failed"));
    EXPECT_EQ(m_kFocus.GetLayer()->GetTexture(), m_kFocus.texture);

    m_kFocus.ClearFocus();
    // The name remembered is the one last asked for, so "bad" is what gets unloaded.
    EXPECT_EQ(m_kFocus.unloads, std::vector<WString>{u"bad"});
    EXPECT_FALSE(m_kFocus.GetLayer()->IsTextured());
}

// The layer projects its sign onto whole ground triangles, so the ground
// beyond the sign's square samples the clamped outermost texels: any alpha
// there spreads the sign over the neighbouring cells. The signs are
// uncompressed 32-bit TGA files.
void ExpectClearOutermostTexels(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    // The TGA header has 18 bytes. The size is checked first because the header bytes are indexed
    // right below.
    ASSERT_GE(bytes.size(), 18u) << file;
    // Byte 2 is the image type, where 2 means uncompressed true colour, and byte 16 is the number
    // of bits per pixel. With any other format the alpha offsets below would point at the wrong
    // bytes.
    ASSERT_EQ(bytes[2], 2) << file;
    ASSERT_EQ(bytes[16], 32) << file;
    // Both sides are stored low byte first: the bytes 64 and 0 give 64, the bytes 0 and 1 give
    // 256.
    const uint32_t width = bytes[12] | (bytes[13] << 8);
    const uint32_t height = bytes[14] | (bytes[15] << 8);
    // Byte 0 is the length of an optional text between the header and the pixels.
    const size_t start = 18u + bytes[0];
    // The exact size is required, so no pixel index below can run past the end. A 64 x 64 picture
    // without the text has 18 + 64 * 64 * 4 = 16,402 bytes.
    ASSERT_EQ(bytes.size(), start + size_t{width} * height * 4) << file;
    int opaque = 0;
    for (uint32_t y = 0; y < height; ++y)
    {
        for (uint32_t x = 0; x < width; ++x)
        {
            const bool outermost = x == 0 || y == 0 || x + 1 == width || y + 1 == height;
            // Alpha is the fourth byte of a pixel, hence the + 3. Whether the rows are stored from
            // the top or the bottom makes no difference, because all four borders are tested.
            opaque += outermost && bytes[start + (size_t{y} * width + x) * 4 + 3] != 0;
        }
    }
    EXPECT_EQ(opaque, 0) << file;
}

TEST_F(CFocusSystemImplTest, TheGameDataHoldsTheSignsOfSelectingAndPlacing)
{
    // The graphic data has to be installed and initialised before the focus system loads a texture
    // through the real loader.
    InstalledService<GraphicData, &ParkServices::graphicData> data;
    data.SetCastRoots({WString(platform::FromHostPath(TOLVENAR_GAME_DATA "/cast"))});
    ASSERT_TRUE(data.Initialize(false));
    m_kFocus.shippedTextures = true;
    ASSERT_TRUE(m_kFocus.Initialize());
    for (const char16_t* sign : {u"mselected", u"mfree", u"mlocked"})
    {
        for (const bool square : {true, false})
        {
            m_kFocus.SetFocusTexture(sign, square);
            // The name is read back from the focus system because the square form adds the suffix:
            // "mselected" is checked as mselected_q.tga.
            const std::string name = platform::Utf16ToUtf8(m_kFocus.GetTextureName());
            EXPECT_TRUE(m_kFocus.GetLayer()->IsTextured()) << name;
            ExpectClearOutermostTexels(TOLVENAR_GAME_DATA "/cast/cursor/" + name + ".tga");
            // A failed load keeps the previous texture, so without this a missing sign would still
            // count as textured thanks to the one before it.
            m_kFocus.ClearFocus();
        }
    }
    EXPECT_EQ(m_kLog.errors, std::vector<std::string>());
}

TEST_F(CFocusSystemImplTest, LayerCoversTheFocusedFootprint)
{
    ASSERT_TRUE(m_kFocus.Initialize());
    // The scale is 0.5 / extent, so the picture reaches one extent to each side of the centre:
    // width 10 gives 0.05 and height 20 gives 0.025. The radius is the footprint's diagonal,
    // sqrt(100 + 400). A width of 0 counts as 1, which gives sqrt(1 + 400) and a scale of 0.5
    // instead of a division by zero.
    const struct
    {
        const char* name;
        NiPoint3 dimension;
        bool masked;
        float radius;
        float scaleX;
        float scaleY;
    } cases[] = {
        {"unmasked, at least 75", NiPoint3(10.0f, 20.0f, 5.0f), false, 75.0f, 0.5f / 75.0f,
         0.5f / 75.0f},
        {"masked footprint", NiPoint3(10.0f, 20.0f, 5.0f), true, std::sqrt(500.0f), 0.05f, 0.025f},
        {"masked, no width", NiPoint3(0.0f, 20.0f, 5.0f), true, std::sqrt(401.0f), 0.5f, 0.025f},
    };
    uint32_t id = 1;
    for (const auto& c : cases)
    {
        AddFocusObject(id, c.dimension);
        // Each case focuses an id of its own, because the objects of the earlier cases stay
        // registered.
        m_kFocus.SetFocus(id++, 0);
        m_kFocus.SetFocusTexture(c.masked ? u"foot" : u"sign", c.masked);
        PlaceLayer();
        const LayerGeometry& layer = *m_kFocus.GetLayer();
        EXPECT_FLOAT_EQ(layer.GetBoundRadius(), c.radius) << c.name;
        EXPECT_FLOAT_EQ(layer.GetScaleX(), c.scaleX) << c.name;
        EXPECT_FLOAT_EQ(layer.GetScaleY(), c.scaleY) << c.name;
        EXPECT_EQ(layer.GetCentre(), NiPoint3(100.0f, 200.0f, 0.0f)) << c.name;
        EXPECT_FALSE(layer.IsAwaitingPlacement()) << c.name;
    }
}

TEST_F(CFocusSystemImplTest, CellSelectionShowsTheMarkerAndClearsOnlyItsOwn)
{
    ASSERT_TRUE(m_kFocus.Initialize());
    // -1 stands for no cell. Selecting it and clearing afterwards must not unload a texture that
    // the selection never loaded.
    m_kFocus.SelectCell(-1);
    m_kFocus.ClearCellSelection();
    EXPECT_TRUE(m_kFocus.unloads.empty());

    m_kFocus.SelectCell(5);
    EXPECT_EQ(m_kFocus.loads, std::vector<WString>{u"cursor/mselected_q"});
    // Without a terrain the cell has no size; the layer's scale stays finite.
    PlaceLayer();
    // The scale divides by the cell's size, so a size of 0 taken as it is would give infinity.
    EXPECT_TRUE(std::isfinite(m_kFocus.GetLayer()->GetScaleX()));
    EXPECT_TRUE(std::isfinite(m_kFocus.GetLayer()->GetScaleY()));
    m_kFocus.SelectCell(-1);
    m_kFocus.ClearCellSelection();
    // Selecting -1 and clearing both end the selection, yet the marker is unloaded once.
    EXPECT_EQ(m_kFocus.unloads, std::vector<WString>{u"mselected_q"});
}

TEST_F(CFocusSystemImplTest, TheSelectedCellsSignCoversThatCellAloneAndFollowsIt)
{
    // The terrain's settings come from the fixture records, read into a fresh data
    // service: the pass tests of this program replace the service with their own.
    Singleton<DataImpl>::Destroy();
    ASSERT_TRUE(ReadRecordFolder(std::filesystem::path(TOLVENAR_TEST_DATA) / "records"));
    // Any terrain left from an earlier test is dropped after the records are read, so the one used
    // below starts with these settings.
    Singleton<TerrainImpl>::Destroy();
    TerrainImpl& terrain = TERRAIN();
    terrain.SetWaterUnavailable(false);
    // Two tiles of five vertices a side: 9 x 9 cells of 100 units.
    ASSERT_TRUE(terrain.Initialize(2, 5, 100.0f, 1));
    ASSERT_TRUE(m_kFocus.Initialize());
    // The cell the build system picks for a ground point, as a point of the sign's picture.
    const auto cellUnderSign = [&terrain](const LayerGeometry& layer, float u, float v) {
        const NiPoint3& centre = layer.GetCentre();
        // This inverts the layer's projection: u 0.5 is the centre, and v runs against y. On a
        // sign 100 units wide, u 0.98 lies 48 units from the centre, inside the cell, and u 1.02
        // lies 52 units away, just past its edge.
        const float x = centre.x + (u - 0.5f) / layer.GetScaleX();
        const float y = centre.y - (v - 0.5f) / layer.GetScaleY();
        // The grid is asked in fractions of the world's size, not in units.
        const float s = terrain.GetInverseWorldSize();
        return terrain.GetVertexGrid().GetCellIndex(x * s, y * s);
    };
    // With 9 x 9 cells, 40 is the middle one, 10 an inner one near a corner, and 0 and 80 are the
    // first and last, at opposite corners of the ground. Selecting them in turn without clearing
    // shows that the sign moves along.
    for (const int32_t cell : {40, 10, 0, 80})
    {
        m_kFocus.SelectCell(cell);
        PlaceLayer();
        const LayerGeometry& layer = *m_kFocus.GetLayer();
        // Four points just inside the corners: if all of them fall in the cell, the sign is
        // neither shifted nor too large.
        for (const float u : {0.02f, 0.98f})
        {
            for (const float v : {0.02f, 0.98f})
            {
                EXPECT_EQ(cellUnderSign(layer, u, v), cell)
                    << "inside the sign, " << u << ", " << v;
            }
        }
        // Points just beyond the middle of each side must fall in another cell, which catches a
        // sign that is too small.
        for (const float outside : {-0.02f, 1.02f})
        {
            EXPECT_NE(cellUnderSign(layer, outside, 0.5f), cell)
                << "beside the sign, u " << outside;
            EXPECT_NE(cellUnderSign(layer, 0.5f, outside), cell)
                << "beside the sign, v " << outside;
        }
    }
    m_kFocus.ClearCellSelection();
    // The terrain is shared by the whole program, and the cell selection test above relies on
    // there being none.
    Singleton<TerrainImpl>::Destroy();
}

TEST_F(CFocusSystemImplTest, OthersOfTheKindSharingTheEmitterTargetShowNoArea)
{
    ASSERT_TRUE(m_kFocus.Initialize());
    // Object 1 is focused. Object 2 is of its kind but shares target "a", and object 5 is of
    // another kind, so both are left out. Object 3 has a different target and object 4 has none,
    // so these two show an area.
    const struct
    {
        uint32_t id;
        const char* kind;
        const char* target;
    } objects[] = {
        {1, "lamp", "a"},     {2, "lamp", "a"},      {3, "lamp", "b"},
        {4, "lamp", nullptr}, {5, "bench", nullptr},
    };
    for (const auto& o : objects)
    {
        GameObjectPtr object = AddFocusObject(o.id, NiPoint3(1.0f, 1.0f, 1.0f));
        object->AddVariable<String>("kind", o.kind);
        // The radius is ten times the id, so the half width of a square tells which object it
        // belongs to: 30 is object 3.
        object->AddVariable<float>("influenceradius", 10.0f * static_cast<float>(o.id));
        // Differs from the translation, which is (100, 200, 0) for every object. The centre
        // expected at the end, (100, 0, 0), shows that the area follows this variable.
        object->AddVariable<cPosition>("position", cPosition{int32_t(o.id) * 100, 0, -1});
        if (o.target)
        {
            object->AddVariable<STDvector<String>>("emittertarget", STDvector<String>{o.target});
        }
    }
    m_kFocus.SetFocus(1, 0);
    // Called directly, so the areas are computed although the focus was set without the area flag.
    m_kFocus.UpdateAreaVisualisation(EventData());

    std::vector<float> others;
    for (const AreaGeometry::Square& square : m_kFocus.GetOthersArea()->GetSquares())
    {
        others.push_back(square.halfX);
    }
    EXPECT_EQ(others, (std::vector<float>{40.0f, 30.0f})) << "newest first: objects 4 and 3";
    ASSERT_EQ(m_kFocus.GetOwnArea()->GetSquares().size(), 1u);
    EXPECT_EQ(m_kFocus.GetOwnArea()->GetSquares().front().centre, NiPoint3(100.0f, 0.0f, 0.0f));
}

TEST_F(CFocusSystemImplTest, ResizedLayersColourTheOthersGreenAndShutdownFreesAll)
{
    ASSERT_TRUE(m_kFocus.Initialize());
    // Before a resize the others' area is still white; the green expected below comes with
    // ResizeLayers.
    EXPECT_EQ(m_kFocus.GetOthersArea()->GetColor(), NiColor(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(m_kFocus.GetExtraArea()->GetColor(), NiColor(1.0f, 0.5f, 0.0f));
    m_kFocus.SetFocusTexture(u"foot", true);
    m_kFocus.ResizeLayers(2);
    EXPECT_EQ(m_kFocus.GetOthersArea()->GetColor(), NiColor(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(m_kFocus.GetOwnArea()->GetColor(), NiColor(1.0f, 1.0f, 1.0f));
    // Two tiles a side make 4 tiles, so 4 * 1,024 = 4,096 triangles fit into a single chunk.
    EXPECT_EQ(m_kFocus.GetLayer()->GetChunks().size(), 1u) << "4 tiles of 1,024 triangles";
    // The texture was set before the resize and must still be on the layer afterwards, without a
    // second request.
    EXPECT_TRUE(m_kFocus.GetLayer()->IsTextured());

    m_kFocus.Shutdown();
    // After a shutdown the accessors return null, so callers have to test the pointer before using
    // a layer.
    EXPECT_EQ(m_kFocus.GetLayer(), nullptr);
    EXPECT_EQ(m_kFocus.GetOwnArea(), nullptr);
    EXPECT_EQ(m_kFocus.GetOthersArea(), nullptr);
    EXPECT_EQ(m_kFocus.GetExtraArea(), nullptr);
}
