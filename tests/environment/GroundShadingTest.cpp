/*
 * Checks which shader, texture slots and shader constants a ground tile ends up with. A stub
 * library supplies a shader for each ground shader number, so the viewer can pick one without
 * compiled effects. The fixture registers that library, reads the surfaces and then builds a
 * one-tile terrain with its viewer. The tests paint cells, rebuild the tile and read back what its
 * texturing property holds.
 */
#include "GroundFixture.h"
#include "engine/renderer/FakeDX9Renderer.h"
#include "engine/renderer/NiD3DShaderInterface.h"
#include "engine/renderer/ShaderFactoryMessages.h"
#include "engine/renderer/shaderdesc/NiShaderLibBase.h"
#include "environment/ground/GroundViewer.h"
#include "graphicobjects/data/GraphicData.h"
#include "graphics/shaders/CShaderSystem.h"

#include <cstring>
#include <map>

namespace {
// Makes a shader for every ground shader name.
class GroundShaderLibrary : public NiShaderLibBase
{
public:
    // Registers the numbers that GetGroundShader can return in these tests, 58 to 87 and 124, plus
    // 94 and 95.
    GroundShaderLibrary() : NiShaderLibBase("ground")
    {
        for (int32_t number : {94, 95, 124})
        {
            Add(number);
        }
        for (int32_t number = 58; number <= 87; ++number)
        {
            Add(number);
        }
    }
    // Looks up by name alone; the renderer and the last argument play no part. An unregistered
    // name gives null.
    NiShader* GetShader(NiRenderer*, const char* name, uint32_t) override
    {
        const auto found = m_kShaders.find(name);
        return found == m_kShaders.end() ? nullptr : found->second.Get();
    }

private:
    void Add(int32_t number)
    {
        // The map is keyed by the name the shader system uses for the number, so a lookup by that
        // name finds the same shader.
        const char* name = CShaderSystem::GetShaderName(static_cast<EShader>(number));
        m_kShaders[name] = new NiD3DShaderInterface(name, 0);
    }
    std::map<std::string, NiD3DShaderInterfacePtr> m_kShaders;
};

class GroundShadingTest : public GroundFixture
{
protected:
    // The order matters: the factory needs its renderer and library before the shader system is
    // initialised, and the surfaces must be read before the terrain and the viewer that use them.
    // The renderer and library members are already constructed when this body runs.
    GroundShadingTest()
    {
        NiD3DShaderFactory::GetD3DShaderFactory()->SetRenderer(&m_kRenderer);
        NiD3DShaderFactory::GetD3DShaderFactory()->RegisterShaderLibrary(m_spLibrary);
        SHADERSYSTEM().Initialize({});
        surfaces.Initialize(u"ground");
        terrain = MakeTerrain(1, 5);
        viewer = std::make_unique<GroundViewer>(*terrain, surfaces);
    }
    // Tears down in reverse: the viewer goes first because it was built on the terrain and the
    // surfaces, then the shaders, then the surface textures. The base class's cast folder outlives
    // all of this.
    ~GroundShadingTest() override
    {
        viewer.reset();
        SHADERSYSTEM().ReleaseShaders();
        surfaces.Shutdown();
    }
    SurfaceData& Cell(int32_t index) { return terrain->GetGroundGrid().Surfaces().GetCell(index); }
    // Gives null both for a slot without a shader map and for a map without a texture.
    NiTexture* Slot(int32_t tile, uint32_t slot) const
    {
        NiTexturingProperty::ShaderMap* map = viewer->GetTileProperty(tile)->GetShaderMap(slot);
        return map ? map->m_spTexture.Get() : nullptr;
    }
    NiShader* TileShader(int32_t tile) const { return viewer->GetTile(tile)->GetShader(); }
    static NiShader* Shader(int32_t number)
    {
        return SHADERSYSTEM().GetShader(static_cast<EShader>(number));
    }

    FakeDX9Renderer m_kRenderer;
    ShaderFactoryMessages m_kMessages;
    NiRefPtr<GroundShaderLibrary> m_spLibrary = new GroundShaderLibrary;
    std::unique_ptr<TerrainImpl> terrain;
    std::unique_ptr<GroundViewer> viewer;
};
} // namespace

// The number is 57 plus the count of sets, plus 10 for deep sea or 20 for normal mapping, and
// normal mapping wins when both are on. Ten sets with normal mapping give 57 + 20 + 10 = 87.
// Counts outside 1 to 10 give 0, but shadow generation gives 124 even for 11 sets.
TEST(GroundShader, SetsNormalMappingDeepSeaAndShadowPickTheColumn)
{
    struct Case
    {
        int32_t sets;
        bool normalMapping;
        bool deepSea;
        bool shadow;
        int32_t shader;
    };
    const Case cases[] = {
        {1, false, false, false, 58}, {2, false, false, false, 59}, {10, false, false, false, 67},
        {2, false, true, false, 69},  {2, true, true, false, 79},   {10, true, false, false, 87},
        {0, false, false, false, 0},  {11, true, true, false, 0},   {11, false, false, true, 124},
    };
    for (const Case& c : cases)
    {
        GroundViewer viewer;
        viewer.normalMapping = c.normalMapping;
        // The two values differ only in the bit worth 4, which is what selects the deep sea
        // column.
        viewer.flags = c.deepSea ? 7u : 3u;
        viewer.shadowGeneration = c.shadow;
        EXPECT_EQ(viewer.GetGroundShader(c.sets), c.shader)
            << c.sets << " sets, normal " << c.normalMapping << " deep sea " << c.deepSea;
    }
}

TEST_F(GroundShadingTest, FourSurfacesTakeTheDoubleSetShaderAndItsSlots)
{
    ASSERT_TRUE(viewer->Initialize(1, false));
    // One tile of five vertices a side has 25 cells. Taking c % 4 shows surfaces 0 to 3, one more
    // than a blend map holds, so two sets are needed and the shader is 57 + 2 = 59.
    for (int32_t c = 0; c < 25; ++c)
    {
        Cell(c).shownSurface = c % 4;
    }
    ASSERT_TRUE(viewer->RebuildTileSurfaces(0));
    EXPECT_EQ(TileShader(0), Shader(59));
    const auto& blends = viewer->GetBlendMaps(0);
    ASSERT_EQ(blends.size(), 2u);
    EXPECT_EQ(Slot(0, 0), blends[0].Get());
    EXPECT_EQ(Slot(0, 1), blends[1].Get());
    EXPECT_EQ(Slot(0, 11), surfaces.GetSurfaceTexture(0));
    EXPECT_EQ(Slot(0, 12), surfaces.GetSurfaceTexture(1));
    // Two sets have room for six surfaces from slot 11 on. Four are shown, so the last two slots,
    // 15 and 16, get the transparent default texture.
    NiTexture* transparent = m_kCast.Registry().GetDefaultTexture(1);
    EXPECT_EQ(Slot(0, 15), transparent);
    EXPECT_EQ(Slot(0, 16), transparent);
    // No shadow map is known: the shadow slot is transparent too.
    EXPECT_EQ(Slot(0, 5), transparent);
    EXPECT_EQ(Slot(0, 41), surfaces.GetSurfaceTexture(surfaces.snowSurface));

    // Switching shadow generation changes the tile's shader at once, without another rebuild call,
    // and switching it off restores the shader for two sets.
    EXPECT_TRUE(viewer->SetShadowGeneration(true));
    EXPECT_EQ(TileShader(0), Shader(124));
    EXPECT_TRUE(viewer->SetShadowGeneration(false));
    EXPECT_EQ(TileShader(0), Shader(59));
}

TEST_F(GroundShadingTest, NormalMappingFillsNormalSlotsAndWinsOverDeepSea)
{
    viewer->SetShaderVersions(2.0f, 2.0f);
    ASSERT_TRUE(viewer->Initialize(1, true));
    viewer->flags |= GroundViewer::kFlagDeepSea | GroundViewer::kFlagWaterGround;
    // Two surfaces fit one set. With normal mapping the shader is 57 + 20 + 1 = 78 although the
    // deep sea flag is set; without it the same flag gives 57 + 10 + 1 = 68 below.
    for (int32_t c = 0; c < 25; ++c)
    {
        Cell(c).shownSurface = c % 2;
    }
    ASSERT_TRUE(viewer->RebuildTileSurfaces(0));
    EXPECT_EQ(TileShader(0), Shader(78));
    EXPECT_EQ(Slot(0, 45), surfaces.GetSurfaceNormalTexture(0));
    EXPECT_EQ(Slot(0, 46), surfaces.GetSurfaceNormalTexture(1));
    // The set's third surface slot is unused and gets the flat normal map.
    EXPECT_EQ(Slot(0, 47), m_kCast.Registry().GetDefaultTexture(4).Get());
    EXPECT_EQ(Slot(0, 75), viewer->GetGlossMaps(0)[0].Get());
    EXPECT_EQ(Slot(0, 43), surfaces.GetSurfaceTexture(surfaces.normalSurface));

    EXPECT_TRUE(viewer->SetNormalMapping(false));
    EXPECT_EQ(TileShader(0), Shader(68));
}

TEST_F(GroundShadingTest, GroundConstantsFollowTheViewer)
{
    // The constants are registered first, as 16 zero bytes each, so that the lookups below find
    // them and a value left unwritten would show as zeros.
    const float zero[4] = {};
    for (const char* name :
         {"GROUND_BLEND_COLOR_MIN", "GROUND_BLEND_COLOR_MAX", "GROUND_FILL_MODE"})
    {
        ASSERT_TRUE(NiShaderCreator::RegisterGlobalConstant(name, 0, 16, zero));
    }
    // Uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a
    // value.
    auto read = [&](const char* name) {
        uint32_t size = 0;
        const void* data = nullptr;
        EXPECT_TRUE(NiShaderCreator::GetGlobalConstant(name, size, data));
        NiColorA colour;
        std::memcpy(&colour, data, sizeof(colour));
        return colour;
    };
    viewer->SetShaderConstants(nullptr);
    // Before a layer is highlighted the range runs from black to white, both opaque.
    EXPECT_EQ(read("GROUND_BLEND_COLOR_MIN"), NiColorA(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(read("GROUND_BLEND_COLOR_MAX"), NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
    viewer->highlightLayer = 1;
    viewer->wireframe = true;
    viewer->SetShaderConstants(nullptr);
    EXPECT_EQ(read("GROUND_BLEND_COLOR_MAX"), surfaces.obstacleColor);
    uint32_t size = 0;
    const void* data = nullptr;
    ASSERT_TRUE(NiShaderCreator::GetGlobalConstant("GROUND_FILL_MODE", size, data));
    // The fill mode is read as an unsigned integer from the first four bytes, not as a float like
    // the colours.
    EXPECT_EQ(*static_cast<const uint32_t*>(data), 2u);
}
