/*
 * Runs a graphic system through Initialize and checks what it publishes to others: the filter
 * constants that shaders read and the ground node in the shared focus services. Objects reach the
 * system through a queue, so the terrain test processes pending work after adding and again after
 * removing.
 */
#include "graphics/GraphicSystemFixture.h"

#include "engine/main/render/NiShaderCreator.h"
#include "graphicobjects/CastFolder.h"
#include "graphics/device/DeviceCaps.h"
#include "objects/GameObjectManager.h"

#include <array>

namespace {
class GraphicSystemLevelTest : public GraphicSystemFixture
{
protected:
    ~GraphicSystemLevelTest() override
    {
        // The system goes first, while the objects it was given are still in the manager.
        m_pkSystem.reset();
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }

    // MIN, MAG, MIP filter and maximum anisotropy as the shaders see them.
    static std::array<uint32_t, 4> ShaderFiltering()
    {
        std::array<uint32_t, 4> values{};
        const char* names[] = {"MIN_FILTERTYPE", "MAG_FILTERTYPE", "MIP_FILTERTYPE",
                               "MAX_ANISOTROPY"};
        for (size_t i = 0; i < values.size(); ++i)
        {
            uint32_t size = 0;
            const void* data = nullptr;
            EXPECT_TRUE(NiShaderCreator::GetGlobalConstant(names[i], size, data)) << names[i];
            EXPECT_EQ(size, 4u);
            // A missing constant becomes 99, which no expected array contains, so the comparison
            // fails without reading through null.
            values[i] = data ? *static_cast<const uint32_t*>(data) : 99;
        }
        return values;
    }
};
} // namespace

TEST_F(GraphicSystemLevelTest, TextureFilteringIsLimitedByTheDeviceAndNothingWithoutItsCaps)
{
    DEVICECAPS().Reset();
    m_pkSystem->ApplyTextureFiltering(2, 8);
    // With the device caps reset, the request for filter 2 and anisotropy 8 has no effect.
    EXPECT_EQ(ShaderFiltering(), (std::array<uint32_t, 4>{0, 0, 0, 1}));

    GRAPHICSETTINGS().textureFilter = 2;
    GRAPHICSETTINGS().anisotropy = 8;
    ASSERT_TRUE(m_pkSystem->Initialize());
    // Initialize applies the settings itself. The anisotropy of 8 comes out as 4 because the
    // device caps limit it.
    EXPECT_EQ(ShaderFiltering(), (std::array<uint32_t, 4>{3, 3, 2, 4}));
    m_pkSystem->ApplyTextureFiltering(0, 1);
    EXPECT_EQ(ShaderFiltering(), (std::array<uint32_t, 4>{1, 1, 0, 1}));
}

TEST_F(GraphicSystemLevelTest, TheTerrainObjectTakesTheGroundOfTheFocusLayersWhileItIsSet)
{
    CastFolder cast;
    cast.WriteModel("terrain/island.nif", NiNodePtr(new NiNode));
    cast.Scan();
    ASSERT_TRUE(m_pkSystem->Initialize());
    EXPECT_EQ(m_kServices.focus.ground, m_kServices.ground.root.Get());

    GameObjectPtr island = new GameObject(u"island", u"terrain");
    island->id = 40;
    island->AddVariable<bool>("graphic", true);
    island->AddVariable<bool>("terrainobject", true);
    GAMEOBJECTMANAGER().AddObject(island);
    m_pkSystem->AddObject(island);
    m_pkSystem->ProcessPendingObjects();
    GraphicObject* graphic = m_pkSystem->GetGraphic(40);
    ASSERT_NE(graphic, nullptr);
    // The island's model root replaces the default ground as soon as its addition is processed.
    EXPECT_EQ(m_kServices.focus.ground, graphic->GetRoot());

    m_pkSystem->RemoveObject(40);
    m_pkSystem->ProcessPendingObjects();
    EXPECT_EQ(m_pkSystem->GetTerrainObject(), 0u);
    EXPECT_EQ(m_kServices.focus.ground, m_kServices.ground.root.Get());
}
