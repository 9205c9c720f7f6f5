/*
 * Tests what the grass renderers share: settings, atlas layout, surface rows, blades and their
 * quads, shortening by snow and decay, and the counting of objects that hide grass. GrassProbe
 * makes Grass concrete with empty drawing operations and records the reports sent through
 * CellsChanged. Tests write to the "decals" record first, then LoadSettings or Initialize reads
 * it, and the probe's getters show the result. Hiders are counted only once Initialize has
 * succeeded.
 */
#include "environment/grass/Grass.h"
#include "GrassFixture.h"
#include "engine/main/math/NiTexCoordPair.h"
#include "objects/Keywords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The shared part of the grass with the renderers' operations left empty.
class GrassProbe : public Grass
{
public:
    using Grass::GenerateBlades;
    using Grass::Grass;
    using Grass::HeightScale;
    using Grass::WriteQuad;

    // Load gives null when there is no atlas, so success here means that the shared data is ready.
    bool Initialize(uint32_t cellCount) override { return Load(cellCount) != nullptr; }
    void Release() override {}
    bool ReapplyShaders() override { return true; }
    bool CellsChanged(int32_t kind, const std::set<int32_t>& cells) override
    {
        // Kept in order of arrival, so the report of a removal can be matched with that of the
        // adding.
        reports.emplace_back(kind, cells);
        return true;
    }
    bool Update(NiCamera*, float) override { return false; }
    void Draw(NiCamera&, bool) override {}
    bool SetShadowGeneration(bool) override { return false; }

    std::vector<std::pair<int32_t, std::set<int32_t>>> reports;
};

class GrassTest : public GrassFixture
{
protected:
    GrassProbe& MakeGrass(float cellSize = 100.0f)
    {
        // 9 x 9 cells, so the cell at (column, row) has the index column + row * 9.
        MakeGrassTerrain(1, 9, cellSize);
        grass = std::make_unique<GrassProbe>(*terrain, surfaces);
        EXPECT_TRUE(surfaces.LoadSettings());
        return *grass;
    }
    // A ground-fixed obstacle that hides grass, one cell wide, on cell (4, 4).
    static GameObjectPtr MakeHider(uint32_t id, bool hidesGrass = true)
    {
        GameObjectPtr object = new GameObject(u"hut", u"houses");
        object->id = id;
        object->AddVariable<bool>("obstacle", true);
        object->AddVariable<bool>("hidegrass", hidesGrass);
        object->AddVariable<bool>("groundfixed", true);
        // At 100 units a cell this is cell (4, 4). Every hider gets the same place, so the
        // position cannot tell one from another.
        object->AddVariable<NiPoint3>("translation", NiPoint3(400.0f, 400.0f, 0.0f));
        object->AddVariable<NiPoint3>("dimension", NiPoint3(1.0f, 1.0f, 1.0f));
        object->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        return object;
    }

    std::unique_ptr<GrassProbe> grass;
};

} // namespace

TEST_F(GrassTest, SettingsAreClampedOnlyAfterAllAreRead)
{
    GrassProbe& probe = MakeGrass(100.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        uint8_t density;
        uint32_t repeats;
        float variation;
        float snowFade;
        // Members ending in an underscore hold the expected results.
        uint8_t density_;
        uint32_t repeats_;
        float variation_;
        float snowFade_;
        float snowInverse_;
    };
    // Density is divided by the repeats in whole numbers, 10 / 3 = 3, and capped at 60. The
    // inverse is 1 / snowFade, so 0.5 gives 2, but a fade of 0 gives 0 instead of infinity. A
    // negative variation loses its sign. One probe loads the rows in turn: the last gets 50 and
    // 0.75 although the row before left 20 and 0, so a load falls back to the built-in values and
    // not to the previous ones.
    const Case cases[] = {
        {10, 3, 40.0f, 0.5f, 3, 3, 40.0f, 0.5f, 2.0f},
        {200, 1, 1000.0f, 2.0f, 60, 1, 50.0f, 1.0f, 1.0f},
        // No repeats read as one, before the density is divided by them.
        {10, 0, -20.0f, -1.0f, 10, 1, 20.0f, 0.0f, 0.0f},
        // A bad float keeps the built-in value.
        {4, 1, nan, nan, 4, 1, 50.0f, 0.75f, 1.3333334f},
    };
    for (const Case& c : cases)
    {
        SetDecal<uint8_t>("density", c.density);
        SetDecal<uint32_t>("repeats", c.repeats);
        SetDecal<float>("variation", c.variation);
        SetDecal<float>("snowfadegras", c.snowFade);
        ASSERT_TRUE(probe.LoadSettings(u"high"));
        const GrassSettings& read = probe.GetSettings();
        // A uint8_t would be printed as a character, so the messages use an int.
        const int density = c.density;
        EXPECT_EQ(read.density, c.density_) << density;
        EXPECT_EQ(read.repeats, c.repeats_) << density;
        EXPECT_FLOAT_EQ(read.variation, c.variation_) << density;
        EXPECT_FLOAT_EQ(read.snowFade, c.snowFade_) << density;
        EXPECT_FLOAT_EQ(read.snowFadeInverse, c.snowInverse_) << density;
    }
}

TEST_F(GrassTest, AtlasLayoutFollowsTheTextureQuality)
{
    GrassProbe& probe = MakeGrass();
    for (const auto& [quality, tiles, row] : {std::tuple{u"high", 4u, 0.5f},
                                              {u"medium", 8u, 0.25f},
                                              {u"LOW", 16u, 0.125f},
                                              {u"unknown", 4u, 0.5f}})
    {
        // The 512 x 256 atlas has tiles of 128 at high quality: 512 / 128 = 4 across and 128 / 256
        // = 0.5 a row. Medium halves the tile once and low twice. Case does not matter, and an
        // unknown name counts as high.
        probe.SetTextureQuality(quality);
        ASSERT_TRUE(probe.Initialize(static_cast<uint32_t>(CellCount())));
        EXPECT_EQ(probe.GetTilesAcross(), tiles);
        EXPECT_FLOAT_EQ(probe.GetRowHeight(), row);
        for (uint32_t i = 0; i < Grass::kVariants; ++i)
        {
            const GrassVariant& variant = probe.GetVariant(i);
            EXPECT_LT(variant.column, float(tiles));
            EXPECT_EQ(variant.repeats, 1.0f) << "one repeat";
            EXPECT_GE(variant.height, 55.0f);
            EXPECT_LE(variant.height, 100.0f);
        }
    }
    // Emptying the registry comes last, because the layouts above need the atlas it holds.
    m_kCast.Registry().Clear();
    EXPECT_EQ(probe.Load(16), nullptr) << "no atlas";
}

TEST_F(GrassTest, SurfaceRecordsGiveRowsAndDecaySwitches)
{
    GrassProbe& probe = MakeGrass();
    ASSERT_TRUE(probe.LoadDecalTable());
    // The lookup goes from surface number to atlas row, with -1 for a surface that has none. The
    // decay switch is asked for separately.
    EXPECT_EQ(probe.GetDecalIndex(1), 1) << "grass";
    EXPECT_TRUE(probe.GetDecayFlag(1));
    // "meadow" names no surface and lands on surface 0; "rock_a" has only
    // a decay switch, which alone changes nothing.
    EXPECT_EQ(probe.GetDecalIndex(0), 2);
    EXPECT_FALSE(probe.GetDecayFlag(0));
    EXPECT_EQ(probe.GetDecalIndex(7), -1) << "no such surface";
}

TEST_F(GrassTest, BladesStandOnTheirCellAtLeastFiftyWide)
{
    GrassProbe& probe = MakeGrass(100.0f);
    // Blades of height 10 would be 10 wide: they become 50 wide instead.
    SetDecal<uint32_t>("height", 10);
    // Initialize reads the record itself, so a height set after MakeGrass still counts.
    ASSERT_TRUE(probe.Initialize(static_cast<uint32_t>(CellCount())));
    std::vector<GrassBlade> blades;
    const int32_t cell = 4 + 4 * 9;
    probe.GenerateBlades(cell, blades, false);
    ASSERT_EQ(blades.size(), 4u);
    for (const GrassBlade& blade : blades)
    {
        EXPECT_EQ(blade.cell, cell);
        const float midX = (blade.start.x + blade.end.x) * 0.5f;
        const float midY = (blade.start.y + blade.end.y) * 0.5f;
        // 40 is 0.4 of the cell size. The middle is tested because the ends may pass the cell's
        // edge: a middle 40 off with half a width of 25 reaches 65, beyond the 50 to the edge.
        EXPECT_LE(std::fabs(midX - 400.0f), 40.0f);
        EXPECT_LE(std::fabs(midY - 400.0f), 40.0f);
        EXPECT_NEAR(std::hypot(blade.end.x - blade.start.x, blade.end.y - blade.start.y), 50.0f,
                    1e-3f);
        EXPECT_FLOAT_EQ(blade.start.z, -2.0f);
        EXPECT_FLOAT_EQ(blade.end.z, -2.0f);
        const float height = probe.GetVariant(blade.height).height;
        // The sway is a horizontal vector one tenth as long as the blade's full height.
        EXPECT_NEAR(std::hypot(blade.swayX, blade.swayY), height * 0.1f, 1e-4f);
    }

    // The quad: base corners first, then the tops over the second and first.
    NiPoint3 positions[4];
    NiTexCoordPair coordinates[4];
    const GrassBlade& blade = blades[0];
    probe.WriteQuad(blade, 0.5f, positions, coordinates);
    // The factor 0.5 scales the height and leaves the base corners alone. Height and atlas column
    // come from two separate variants, blade.height and blade.tile.
    const float h = probe.GetVariant(blade.height).height * 0.5f;
    EXPECT_EQ(positions[0], blade.start);
    EXPECT_EQ(positions[2], NiPoint3(blade.end.x, blade.end.y, blade.end.z + h));
    EXPECT_EQ(positions[3], NiPoint3(blade.start.x, blade.start.y, blade.start.z + h));
    const float left = probe.GetVariant(blade.tile).column * 0.25f;
    // Row 1 of a two-row atlas.
    EXPECT_FLOAT_EQ(coordinates[0].u, left);
    // The row spans v from 0.5 to 1 and is trimmed by 0.01 at both ends. The larger v belongs to
    // the base of the blade.
    EXPECT_FLOAT_EQ(coordinates[0].v, 0.99f);
    EXPECT_FLOAT_EQ(coordinates[2].u, left + 0.25f);
    EXPECT_FLOAT_EQ(coordinates[2].v, 0.51f);
}

TEST_F(GrassTest, SnowAndDecayShortenOnlyDecayingSurfaces)
{
    GrassProbe& probe = MakeGrass();
    ASSERT_TRUE(probe.Initialize(static_cast<uint32_t>(CellCount())));
    // 0.375 is half of the snow fade 0.75 and value4 is 0.5: two halvings leave 0.25. The ground
    // is read at the call, so changes made after Initialize count without a report.
    Ground(10).surfaceValue = 0.375f;
    Ground(10).value4 = 0.5f;
    EXPECT_FLOAT_EQ(probe.HeightScale(10), 0.25f);
    Ground(10).baseSurface = 0;
    EXPECT_FLOAT_EQ(probe.HeightScale(10), 1.0f) << "surface 0 does not decay";
}

TEST_F(GrassTest, HidersRaiseAndLowerExactlyTheCellsTheyCovered)
{
    GrassProbe& probe = MakeGrass(100.0f);
    GameObjectPtr early = MakeHider(7);
    probe.OnObjectAdded(*early);
    EXPECT_TRUE(probe.reports.empty()) << "nothing is counted before loading";
    ASSERT_TRUE(probe.Initialize(static_cast<uint32_t>(CellCount())));

    GameObjectPtr hider = MakeHider(8);
    probe.OnObjectAdded(*hider);
    // Adding the same object again must not raise the counts, or a single removal would leave its
    // cells blocked.
    probe.OnObjectAdded(*hider);
    ASSERT_EQ(probe.reports.size(), 1u) << "counted once";
    // A copy, because the report added by the removal may move the vector's elements and leave a
    // reference dangling.
    const std::set<int32_t> covered = probe.reports[0].second;
    ASSERT_FALSE(covered.empty());
    EXPECT_TRUE(covered.contains(4 + 4 * 9));
    EXPECT_EQ(probe.reports[0].first, GrassRenderer::kSurfacesChanged);
    for (const int32_t cell : covered)
    {
        EXPECT_EQ(probe.GetBlockCount(cell), 1) << cell;
    }

    // The hider placed before loading was never counted: removing it keeps
    // the other hider's cells blocked.
    probe.OnObjectRemoved(*early);
    // An obstacle with hidegrass off changes no count, neither when added nor when removed. A
    // removal that lowered counts by position would free the cell here.
    GameObjectPtr plain = MakeHider(9, false);
    probe.OnObjectAdded(*plain);
    probe.OnObjectRemoved(*plain);
    EXPECT_EQ(probe.GetBlockCount(4 + 4 * 9), 1);
    EXPECT_EQ(probe.reports.size(), 1u);

    // The removal has to lower exactly the cells that were raised, so that the counts return to 0
    // over the whole terrain.
    probe.OnObjectRemoved(*hider);
    ASSERT_EQ(probe.reports.size(), 2u);
    EXPECT_EQ(probe.reports[1].second, covered);
    for (int32_t cell = 0; cell < CellCount(); ++cell)
    {
        EXPECT_EQ(probe.GetBlockCount(cell), 0) << cell;
    }
}
