// What one graphic hands the shaders before it draws: its texture layers,
// the snow on it and its shine.
#include "graphics/GraphicSystemFixture.h"

#include "engine/main/render/NiShaderCreator.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/renderer/shaderdesc/NiShaderAttributeDesc.h"
#include "graphicobjects/CastFolder.h"
#include "graphicobjects/GraphicObjectNIF.h"
#include "graphicobjects/data/GraphicData.h"
#include "graphics/shaders/EShader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>

namespace {
using Attribute = NiShaderAttributeDesc;

// Provides the registered shader constants and a hut model that the graphic can load. The
// constants belong to NiShaderCreator rather than to the fixture, so they outlive a test unless
// the destructor releases them, and the next registration expects to succeed.
class ObjectShaderConstantsTest : public GraphicSystemFixture
{
protected:
    ObjectShaderConstantsTest()
    {
        NiNodePtr hut = new NiNode;
        hut->AttachChild(new NiNode);
        m_kCast.WriteModel("houses/hut.nif", hut);
        m_kCast.Scan();
        // The shaders' loader registers the constants; here the test does.
        for (const auto& [name, type, size] : kConstants)
        {
            // Sixteen bytes, as large as the biggest entry in the table, so one array serves as
            // the initial value for each size.
            const float zero[4] = {};
            EXPECT_TRUE(NiShaderCreator::RegisterGlobalConstant(name, type, size, zero)) << name;
        }
    }
    ~ObjectShaderConstantsTest() override
    {
        for (const auto& constant : kConstants)
        {
            NiShaderCreator::ReleaseGlobalConstant(constant.name);
        }
        // Let go by hand because members are destroyed only after this body, which would be later
        // than the clearing of the model registry.
        m_spGraphic = nullptr;
        m_kCast.Registry().Clear();
    }

    // Copies a constant out as a T. A constant that is missing, empty or smaller than T is
    // reported and yields a value-initialised T. The failure is non-fatal because the fatal
    // assertions cannot be used in a function that returns a value.
    template <typename T> static T Read(const char* name)
    {
        uint32_t size = 0;
        const void* data = nullptr;
        T value{};
        if (!NiShaderCreator::GetGlobalConstant(name, size, data) || size < sizeof(T) || !data)
        {
            ADD_FAILURE() << name << " is not set";
            return value;
        }
        std::memcpy(&value, data, sizeof(T));
        return value;
    }

    struct Constant
    {
        const char* name;
        uint32_t type;
        // In bytes, and at least the size of the type passed to Read(): 4 for a number, 16 for a
        // colour.
        uint32_t size;
    };
    static constexpr Constant kConstants[] = {
        {"numLayer", Attribute::ATTRIB_TYPE_UNSIGNEDINT, 4},
        {"LayerLerpFac", Attribute::ATTRIB_TYPE_FLOAT, 4},
        {"ColorLayer0", Attribute::ATTRIB_TYPE_COLOR, 16},
        {"g_fSnowCoverage", Attribute::ATTRIB_TYPE_FLOAT, 4},
        {"g_fSnowConstFactor", Attribute::ATTRIB_TYPE_FLOAT, 4},
        {"LightSpecular", Attribute::ATTRIB_TYPE_COLOR, 16}};

    CastFolder m_kCast;
    NiRefPtr<GraphicObjectNIF> m_spGraphic = new GraphicObjectNIF(u"houses", u"hut");
};
} // namespace

TEST_F(ObjectShaderConstantsTest, LayersSnowAndShineReachTheShaders)
{
    ASSERT_TRUE(m_spGraphic->Load(u""));
    m_spGraphic->SetLayerCount(2);
    m_spGraphic->SetTextureWeight(0.3f);
    m_spGraphic->SetTintColor(1, NiColorA(1.0f, 0.0f, 0.0f, 1.0f));
    // The snow inputs are converted on the way: 0.8 and 1 arrive as a coverage of 0.6 and a factor
    // of 0.25. The texture weight and the shine arrive unchanged.
    m_spGraphic->SetTerrainCellValue(0.8f);
    m_spGraphic->SetSnowConstant(1.0f);
    m_spGraphic->SetSpecularStrength(0.5f);
    m_pkSystem->SetObjectShaderConstants(nullptr, m_spGraphic);

    EXPECT_EQ(Read<int32_t>("numLayer"), 2);
    EXPECT_FLOAT_EQ(Read<float>("LayerLerpFac"), 0.3f);
    EXPECT_TRUE(Read<NiColorA>("ColorLayer0") == NiColorA(1.0f, 0.0f, 0.0f, 1.0f))
        << "the first layer takes texture set 1's colour";
    EXPECT_FLOAT_EQ(Read<float>("g_fSnowCoverage"), 0.6f);
    EXPECT_FLOAT_EQ(Read<float>("g_fSnowConstFactor"), 0.25f);
    // The strength travels in the alpha of the specular colour.
    EXPECT_FLOAT_EQ(Read<NiColorA>("LightSpecular").a, 0.5f);

    // Particles, drawn last, carry no snow.
    m_spGraphic->SetStateBits(GraphicObject::STATE_PARTICLE, true);
    // Same graphic, with only the state bit changed: the 0.6 from the first call must be
    // overwritten with 0, not left standing for the particles.
    m_pkSystem->SetObjectShaderConstants(nullptr, m_spGraphic);
    EXPECT_FLOAT_EQ(Read<float>("g_fSnowCoverage"), 0.0f);
}

TEST_F(ObjectShaderConstantsTest, OnlyModelsBelowTheWaterLineShowTheCaustics)
{
    NiRefPtr<NiTexture> frameTexture = NiSourceTexture::Create("caust00.png");
    struct Case
    {
        const char* what;
        bool caustics;
        float waterHeight, z;
        EShader shader;
        bool shown;
    };
    // The water stands at 10 in each row. A model at 5 gets the texture, one at 15 or exactly at
    // 10 does not, and fur gets none even at 5.
    const Case cases[] = {
        {"below the water", true, 10.0f, 5.0f, SHADER_LITSKINNINGCAUSTICS, true},
        {"above the water", true, 10.0f, 15.0f, SHADER_LITSKINNINGCAUSTICS, false},
        {"at the water line", true, 10.0f, 10.0f, SHADER_STANDARD, false},
        {"fur", true, 10.0f, 5.0f, SHADER_FUR, false},
        {"no caustics this frame", false, 10.0f, 5.0f, SHADER_STANDARD, false},
    };
    for (const Case& c : cases)
    {
        GraphicSystemImpl::FrameValues frame;
        // A null texture is how a frame says that it has no caustics.
        frame.causticsTexture = c.caustics ? frameTexture.Get() : nullptr;
        frame.waterHeight = c.waterHeight;
        NiRefPtr<GraphicObjectNIF> graphic = new GraphicObjectNIF(u"sea", u"fish");
        graphic->SetTranslation(NiPoint3(0.0f, 0.0f, c.z), false);
        // Needs no system object, only the frame values, the graphic and its shader. The result is
        // compared by address: either the frame's own texture or null.
        EXPECT_EQ(GraphicSystemImpl::CausticsFor(frame, *graphic, c.shader),
                  c.shown ? frameTexture.Get() : nullptr)
            << c.what;
    }
}

TEST(GraphicSystemFur, FurDrawsFewerShellsAsItRecedes)
{
    // Near pass distance 100, far 300; a technique of five passes.
    const GraphicObject::FurValues fur{0.2f, 0.0f, 100.0f, 300.0f};
    struct Case
    {
        float distance;
        uint32_t quality;
        uint32_t passes;
    };
    // 150 lies a quarter of the way from 100 to 300, and 5 * 0.75 = 3.75 is cut to 3; 101 gives
    // 4.975 and so 4. Up to the near distance all five passes are drawn, even at quality 1. Beyond
    // it a low quality lowers the count further: at 150, quality 5 still allows 3 but quality 1
    // only 1. The count does not drop below one, neither past the far distance nor at quality 0.
    const Case cases[] = {
        {50.0f, 1, 5},   {100.0f, 10, 5}, {150.0f, 10, 3}, {150.0f, 5, 3},  {150.0f, 1, 1},
        {299.0f, 10, 1}, {300.0f, 10, 1}, {301.0f, 10, 1}, {101.0f, 10, 4}, {120.0f, 0, 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(GraphicSystemImpl::FurPassCount(c.distance, fur, 5, c.quality), c.passes)
            << "at " << c.distance << " with quality " << c.quality;
    }
}
