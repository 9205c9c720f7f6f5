// Drawing for real: the renderer on the GL device (Mesa through SDL's
// offscreen driver when headless) with its default shader and with a shader
// of HLSL programs, read back with TakeScreenshot.
#include "PlainShaderConstantMap.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/geometry/screen/NiScreenPolygon.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/image/NiFullImageHandler.h"
#include "engine/main/math/NiPlaneEq.h"
#include "engine/main/properties/NiFogProperty.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiStencilProperty.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/lights/NiDirectionalLight.h"
#include "engine/main/texture/NiRenderedCubeMap.h"
#include "engine/main/texture/NiScreenTexture.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/renderer/NiD3DDefaultShader.h"
#include "engine/renderer/NiD3DShader.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/ProgramTestSupport.h"
#include "engine/renderer/dx9/textures/NiDX9TextureData.h"
#include "engine/renderer/programs/NiD3DShaderProgramFactory.h"
#include "engine/renderer/shaderdesc/NiD3DShaderModule.h"
#include "engine/system/NiStaticDataRegistry.h"
#include "platform/d3d9/Direct3D9Module.h"
#include "platform/d3d9/gl/GLDirect3D9.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

// The window exists only to give the renderer a target, so messages go straight to the default
// handling.
LRESULT NiDX9GLTestWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

// Window, back buffer and probe positions all rest on this size. The orthographic camera sees 2
// units across 128 pixels, so one unit is 64 pixels and the test square of one unit covers pixels
// 32 to 95 both ways.
constexpr uint32_t kNiDX9GLSize = 128;

// The texels of the 2x2 base map, top row first, as R, G, B.
constexpr uint8_t kNiDX9GLTexels[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};

// Compares the low three bytes one by one, so a small rounding difference in a channel passes
// while a swapped channel does not. With the default tolerance 0x7A0000 still matches 0x800000,
// but 0x790000, 7 away, fails.
bool NiDX9GLNear(uint32_t actual, uint32_t expected, int tolerance = 6)
{
    // Shifts 0, 8 and 16 visit blue, green and red; the top byte is left out, so the alpha a
    // screenshot holds cannot affect the result.
    for (int shift = 0; shift < 24; shift += 8)
    {
        // The casts to int come before the subtraction, as an unsigned difference would wrap to a
        // huge value when the actual channel is the smaller one.
        if (std::abs(int((actual >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > tolerance)
        {
            return false;
        }
    }
    return true;
}

// A colour of 0 to 1 channels as the back buffer holds it.
uint32_t NiDX9GLPacked(float r, float g, float b)
{
    // Adding 0.5 rounds to nearest: 0.5 becomes 128 (0x80) and 0.25 becomes 64 (0x40). The input
    // must stay within 0 to 1, as a larger value would spill into the next channel after the
    // shift.
    const auto channel = [](float value) { return uint32_t(value * 255.0f + 0.5f); };
    return channel(r) << 16 | channel(g) << 8 | channel(b);
}

// A 1x1 texture of one RGBA colour.
NiRefPtr<NiTexture> NiDX9GLTexel(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    auto* pixels = new NiPixelData(1, 1, NiPixelLayout::RGBA32, 1);
    const uint8_t texel[4] = {r, g, b, a};
    std::memcpy(pixels->GetPixels(), texel, sizeof(texel));
    // The result takes its own reference from the raw pointer before the temporary returned by
    // Create is destroyed at the end of the statement, so the texture stays alive.
    return NiSourceTexture::Create(pixels, NiTexture::ms_kDefaultPrefs).Get();
}

// Positions pass straight to clip space; the base map times the "Tint"
// constant colours the pixels.
constexpr char kNiDX9GLTintVertexHlsl[] =
    R"(struct VIn { float4 pos : POSITION; float2 uv : TEXCOORD0; };
struct VOut { float4 pos : POSITION; float2 uv : TEXCOORD0; };
VOut VSMain(VIn v)
{
    VOut o;
    o.pos = float4(v.pos.xy, 0.5, 1.0);
    o.uv = v.uv;
    return o;
}
)";
constexpr char kNiDX9GLTintPixelHlsl[] = R"(sampler2D BaseMap : register(s0);
float4 Tint;
float4 PSMain(float2 uv : TEXCOORD0) : COLOR0
{
    return tex2D(BaseMap, uv) * Tint;
}
)";

// The pixel constant map of the tint shader: one float4 constant.
NiD3DShaderConstantMap* NiDX9GLTintMap(NiDX9Renderer* renderer, const float (&tint)[4])
{
    auto* map = new PlainShaderConstantMap(renderer, NiSCMExtraData::PIXEL_LIST);
    // The name has to match the uniform declared in the pixel program. Because tint is a reference
    // to an array, sizeof(tint) is the full 16 bytes of four floats; with a plain pointer
    // parameter it would be the size of the pointer.
    map->AddEntry("Tint",
                  uint32_t{NiD3DShaderConstantEntry::KIND_CONSTANT} |
                      NiShaderAttributeDesc::ATTRIB_TYPE_POINT4,
                  0, 0, 1, nullptr, sizeof(tint), sizeof(float), tint, true);
    return map;
}

// A shader of one pass whose programs come from HLSL files in the program
// directories: positions and the first texture set by its declaration, the
// geometry's base map on stage 0.
class NiDX9GLTintShader : public NiD3DShader
{
public:
    // The tint is copied because Initialize reads it later, when the caller's array may be gone.
    explicit NiDX9GLTintShader(const float (&tint)[4]) : NiD3DShader("tint", 0)
    {
        std::copy(tint, tint + 4, m_afTint);
    }

    // Builds the declaration and the single pass by hand. Both program files must already be in a
    // directory known to the program factory when this runs, which is why the test writes them and
    // adds the directory before it creates the shader.
    bool Initialize(NiDX9Renderer* renderer) override
    {
        if (!NiD3DShader::Initialize(renderer))
        {
            return false;
        }
        // An existing pass means the set-up was done before; building again would append a second
        // pass.
        if (GetPassCount() > 0)
        {
            return true;
        }
        NiD3DShaderDeclarationPtr declaration = NiD3DShaderDeclaration::Create(renderer, 2, 1);
        // The chain stops at the first failure, so a null declaration is never dereferenced. The
        // two entries match the two inputs of VSMain. Position is supplied as three floats
        // although the program takes a float4; Direct3D fills the missing w with 1, and the
        // program uses only x and y in any case.
        if (!declaration ||
            !declaration->SetEntry(0, NiD3DShaderDeclaration::SHADERPARAM_NI_POSITION,
                                   D3DDECLTYPE_FLOAT3) ||
            !declaration->SetEntry(1, NiD3DShaderDeclaration::SHADERPARAM_NI_TEXCOORD0,
                                   D3DDECLTYPE_FLOAT2))
        {
            return false;
        }
        SetShaderDecl(declaration);
        NiD3DRenderPassPtr pass = NiD3DRenderPass::Create();
        // File name and entry point must agree with the name the test writes the source under and
        // with the function inside it.
        pass->SetVertexShader(NiD3DShaderProgramFactory::CreateVertexShader(
            "tintvs.hlsl", "tintVS", "VSMain", "vs_2_0", 0, nullptr, false));
        pass->SetPixelShader(NiD3DShaderProgramFactory::CreatePixelShader("tintps.hlsl", "tintPS",
                                                                          "PSMain", "ps_2_0"));
        pass->SetPixelConstantMap(NiDX9GLTintMap(renderer, m_afTint));
        NiD3DPassStagePtr stage = NiD3DPassStage::Create();
        // The pixel program samples register s0, so the base map has to be on the first stage of
        // the pass.
        stage->SetTextureSource(NiD3DPassStage::TEXTURE_BASE);
        stage->SetClampMode(0);
        stage->SetFilterMode(0);
        pass->AppendStage(stage);
        AppendPass(pass);
        return pass->GetVertexShader() && pass->GetPixelShader();
    }

private:
    float m_afTint[4] = {};
};

class NiDX9RendererGLTest : public ::testing::Test
{
protected:
    // Runs before each test. When an ASSERT here fails, googletest skips the test body but still
    // calls TearDown, so TearDown has to cope with a half-built fixture.
    void SetUp() override
    {
        NiImageHandler::SetImageHandler(new NiFullImageHandler);
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = &NiDX9GLTestWindowProcedure;
        windowClass.lpszClassName = u"NiDX9RendererGLTest";
        RegisterClassExW(&windowClass);
        // The client size asked for equals the back buffer size passed to the renderer below.
        m_hWindow = CreateWindowExW(0, u"NiDX9RendererGLTest", u"renderer", WS_CAPTION, 0, 0,
                                    int(kNiDX9GLSize), int(kNiDX9GLSize), nullptr, nullptr, nullptr,
                                    nullptr);
        ASSERT_NE(m_hWindow, nullptr);
        // Other suites may have left a scripted machine's factory behind.
        Direct3D9Module::SetObjectFactory(&GLDirect3D9::Make);
        // The renderer module and the shader module start as the program's
        // entry starts them.
        NiStaticDataRegistry::Clear();
        // Both registrations sit between Clear and Init: Clear first drops what an earlier test
        // registered, and Init then starts what is registered at that point.
        ASSERT_TRUE(NiDX9Renderer::RegisterLibrary());
        ASSERT_TRUE(NiD3DShaderModule::RegisterLibrary());
        NiStaticDataRegistry::Init();
        m_spRenderer = NiDX9Renderer::Create(kNiDX9GLSize, kNiDX9GLSize, NiDX9Renderer::USE_STENCIL,
                                             m_hWindow, m_hWindow);
        ASSERT_NE(m_spRenderer, nullptr) << NiDX9Renderer::GetLastError();

        m_spProperties = new NiPropertySet;
        // White diffuse with black ambient and emittance leaves only texel times light in the
        // picture, which is what the expected colours are calculated from.
        NiRefPtr<NiMaterialProperty> material = new NiMaterialProperty;
        material->SetDiffuseColor(NiColor(1.0f, 1.0f, 1.0f));
        material->SetAmbientColor(NiColor(0.0f, 0.0f, 0.0f));
        material->SetEmittance(NiColor(0.0f, 0.0f, 0.0f));
        m_spProperties->SetProperty(material);
        auto* pixels = new NiPixelData(2, 2, NiPixelLayout::RGB24, 1);
        // The 2x2 level is filled as 12 contiguous bytes, three per texel, so the last texel
        // starts at byte 9.
        for (int texel = 0; texel < 4; ++texel)
        {
            std::memcpy(pixels->GetPixels() + texel * 3, kNiDX9GLTexels[texel], 3);
        }
        NiTexturingProperty* texturing = new NiTexturingProperty(pixels);
        // Nearest filtering gives each quarter of the square one flat colour. Blending between
        // texels would make a probe's value depend on its distance from the quarter's edge.
        texturing->GetMap(NiTexturingProperty::BASE_INDEX)->m_eFilterMode =
            NiTexturingProperty::FILTER_NEAREST;
        m_spProperties->SetProperty(texturing);

        // A light shining along +x onto normals facing -x.
        m_spLight = new NiDirectionalLight;
        // The three channels differ, so a swap of red, green and blue shows up. The light meets
        // the normals head on, which gives the full factor: white becomes 0x80FF40.
        m_spLight->SetDiffuseColor(NiColor(0.5f, 1.0f, 0.25f));
        m_spLight->SetAmbientColor(NiColor(0.0f, 0.0f, 0.0f));
        m_spLight->Update(0.0f);
        m_spEffects = new NiEffectStateSet;
        m_spEffects->AddEffect(m_spLight);
    }

    void TearDown() override
    {
        // The renderer is released first, while the modules and the window it was created with
        // still exist; the window goes last.
        m_spRenderer = nullptr;
        NiStaticDataRegistry::Shutdown();
        NiStaticDataRegistry::Clear();
        NiImageHandler::SetImageHandler(nullptr);
        // The handle is still null when SetUp stopped before or at the window's creation.
        if (m_hWindow)
        {
            DestroyWindow(m_hWindow);
        }
    }

    // A textured square from (-0.5, -0.5) to (0.5, 0.5) facing the camera,
    // its normals towards -x.
    NiRefPtr<NiTriShape> MakeSquare()
    {
        // Squares made by one test share the fixture's property set and effect set by pointer.
        // Tests put decals, fog or stencil properties into the set before drawing, and the square
        // picks them up from there.
        auto positions = std::make_unique<NiPoint3[]>(4);
        auto normals = std::make_unique<NiPoint3[]>(4);
        auto uvs = std::make_unique<NiTexCoordPair[]>(4);
        // Corners run top left, top right, bottom left, bottom right, the same order as the texel
        // table and the expected colours.
        const float corners[4][2] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};
        for (int v = 0; v < 4; ++v)
        {
            positions[v] = NiPoint3(corners[v][0], corners[v][1], 0.0f);
            normals[v] = NiPoint3(-1.0f, 0.0f, 0.0f);
            // The remainder gives u and the quotient gives v: vertex 1 gets (1, 0) and vertex 2
            // gets (0, 1), so the texture's top row lands on the upper edge at y = 0.5.
            uvs[v] = NiTexCoordPair(float(v % 2), float(v / 2));
        }
        auto triangles = std::make_unique<uint16_t[]>(6);
        // Counter-clockwise on screen: the engine's front faces.
        const uint16_t list[6] = {0, 2, 1, 2, 3, 1};
        std::copy(list, list + 6, triangles.get());
        auto* data = new NiTriShapeData(4, std::move(positions), std::move(normals), nullptr,
                                        std::move(uvs), 1, 0, 2, std::move(triangles));
        data->SetConsistency(NiGeometryData::STATIC);
        NiRefPtr<NiTriShape> shape = new NiTriShape(data);
        shape->SetPropertyState(m_spProperties);
        shape->SetEffectState(m_spEffects);
        shape->Update(0.0f);
        return shape;
    }

    // Clears to black, draws under an orthographic camera 5 units before
    // the origin looking along +z that sees -1 to 1 (near 1, far 10), and
    // reads the back buffer.
    NiPixelDataPtr DrawAndRead(const std::function<void()>& draw)
    {
        // The order matters: clear, begin the frame, set the camera, draw, end the frame, and only
        // then read back. The checks are EXPECT because googletest's ASSERT macros return without
        // a value and cannot be used in a function that returns one.
        m_spRenderer->SetBackgroundColor(NiColor(0.0f, 0.0f, 0.0f));
        EXPECT_TRUE(m_spRenderer->ClearBuffer(nullptr, NiRenderer::CLEAR_ALL));
        // The camera stands at z = -5 and the square at z = 0, so the square is 5 units away,
        // between the near distance 1 and the far distance 10.
        const NiViewFrustum frustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 10.0f, true);
        const NiFloatRect port(0.0f, 1.0f, 1.0f, 0.0f);
        EXPECT_TRUE(m_spRenderer->BeginFrame());
        EXPECT_TRUE(m_spRenderer->SetCameraData(
            NiPoint3(0.0f, 0.0f, -5.0f), NiPoint3(0.0f, 0.0f, 1.0f), NiPoint3(0.0f, 1.0f, 0.0f),
            NiPoint3(1.0f, 0.0f, 0.0f), frustum, port));
        // The callback runs after the default camera is set, so it may replace that camera for its
        // own drawing, as the clip plane test does.
        draw();
        EXPECT_TRUE(m_spRenderer->EndFrame());
        return m_spRenderer->TakeScreenshot(nullptr);
    }
    NiPixelDataPtr DrawAndRead(NiGeometry* shape)
    {
        return DrawAndRead([&]() {
            // The shape's properties and lights have to be current before it is rendered.
            m_spRenderer->SetCurrentStates(shape->GetPropertyState(), shape->GetEffectState());
            m_spRenderer->RenderShape(shape);
        });
    }
    // Draws the shape, resets the device and draws it again; both pictures
    // must show the expected colours.
    void
    ExpectBeforeAndAfterReset(NiGeometry* shape,
                              const std::function<void(NiPixelData&, const std::string&)>& check)
    {
        // The scene objects are not rebuilt between the two pictures, so the second one shows
        // whether their device resources survive or are restored. A failed ASSERT leaves only this
        // helper; the calling test carries on with its next statement.
        NiPixelDataPtr pixels = DrawAndRead(shape);
        ASSERT_NE(pixels, nullptr);
        ASSERT_EQ(pixels->GetWidth(), kNiDX9GLSize);
        check(*pixels, "first frame");
        ASSERT_TRUE(m_spRenderer->Recreate());
        pixels = DrawAndRead(shape);
        ASSERT_NE(pixels, nullptr);
        check(*pixels, "after reset");
    }

    // Reads a pixel as one 32-bit value, assuming four bytes per pixel. On a little-endian machine
    // the bytes B, G, R, A become 0xAARRGGBB, the layout of the expected colours. Row 0 is the
    // top, and x and y are not checked, so they must lie inside the picture.
    static uint32_t PixelAt(NiPixelData& pixels, uint32_t x, uint32_t y)
    {
        uint32_t value = 0;
        std::memcpy(&value, pixels.GetPixelAddress(0, y) + x * 4, sizeof(value));
        return value;
    }

    // The given colours in the square's four quarters; black outside.
    static void ExpectSquare(NiPixelData& pixels, const uint32_t (&colours)[4], int offsetX,
                             const std::string& when)
    {
        // The probes lie 8 pixels inside the square's outer edges (32 + 8 = 40 and 96 - 8 = 88),
        // well clear of the borders between texels at 64, so edge rounding cannot change them.
        const uint32_t quarter[4][2] = {{40, 40}, {88, 40}, {40, 88}, {88, 88}};
        for (int q = 0; q < 4; ++q)
        {
            // The sum is done in int so that an offset to the left would work too.
            const uint32_t x = uint32_t(int(quarter[q][0]) + offsetX);
            EXPECT_TRUE(NiDX9GLNear(PixelAt(pixels, x, quarter[q][1]), colours[q]))
                << when << " quarter " << q << ": " << std::hex << PixelAt(pixels, x, quarter[q][1])
                << " for " << colours[q];
        }
        EXPECT_TRUE(NiDX9GLNear(PixelAt(pixels, 4, 4), 0)) << when << " outside";
    }
    // The texels times the light (0.5, 1, 0.25).
    static void ExpectLitSquare(NiPixelData& pixels, int offsetX, const std::string& when)
    {
        // Per channel, 255 times 0.5, 1 and 0.25 gives 0x80, 0xFF and 0x40. The red, green and
        // blue texels each keep one of these, and the white texel keeps all three.
        const uint32_t lit[4] = {0x800000, 0x00FF00, 0x000040, 0x80FF40};
        ExpectSquare(pixels, lit, offsetX, when);
    }

    HWND m_hWindow = nullptr;
    NiDX9RendererPtr m_spRenderer;
    NiPropertySetPtr m_spProperties;
    NiEffectStateSetPtr m_spEffects;
    NiRefPtr<NiDirectionalLight> m_spLight;
};

TEST_F(NiDX9RendererGLTest, ALitBaseTexturedShapeShowsItsTexelsTimesTheLight)
{
    NiRefPtr<NiTriShape> square = MakeSquare();
    // The managed buffers and texture draw the same after a device reset.
    ExpectBeforeAndAfterReset(square, [](NiPixelData& pixels, const std::string& when) {
        ExpectLitSquare(pixels, 0, when);
    });
    // Texture, material and one light fit into a single pass here; the fog test counts the passes
    // that further maps add.
    EXPECT_EQ(static_cast<NiD3DShader*>(m_spRenderer->GetDefaultShader())->GetPassCount(), 1u);
}

TEST_F(NiDX9RendererGLTest, ASkinnedShapeFollowsItsBone)
{
    NiRefPtr<NiTriShape> square = MakeSquare();
    NiRefPtr<NiNode> root = new NiNode;
    NiRefPtr<NiNode> bone = new NiNode;
    // Half the target's width to the right: 32 pixels.
    bone->SetTranslate(NiPoint3(0.5f, 0.0f, 0.0f));
    // The bone is not attached to the root, so updating the root would not reach it and it needs
    // its own update.
    bone->Update(0.0f);
    root->Update(0.0f);
    std::vector<NiSkinData::BoneData> bones(1);
    // All four vertices hang on the one bone with full weight, so the square moves rigidly and
    // keeps its shape and colours.
    bones[0].m_kWeights = {{0, 1.0f}, {1, 1.0f}, {2, 1.0f}, {3, 1.0f}};
    // The bone list and the bone data are matched by position, so the single node belongs to the
    // single entry in bones.
    NiRefPtr<NiSkinInstance> skin =
        new NiSkinInstance(new NiSkinData(NiXform(), std::move(bones)), root, {bone.Get()});
    NiRefPtr<NiSkinPartition> partitions = new NiSkinPartition;
    ASSERT_TRUE(
        partitions->MakePartitions(*static_cast<NiTriBasedGeomData*>(square->GetModelData()),
                                   *skin->GetSkinData(), 4, 4, false));
    skin->SetSkinPartition(partitions);
    square->SetSkinInstance(skin);
    // A square deformed on the CPU could give the same picture, so the test first makes sure that
    // the hardware path is the one being drawn.
    ASSERT_TRUE(m_spRenderer->IsHardwareSkinned(*square, m_spRenderer->GetDefaultShader()));

    ExpectBeforeAndAfterReset(square, [](NiPixelData& pixels, const std::string& when) {
        // The bone moves the square 0.5 units, which is 0.5 * 64 = 32 pixels, so the probes go
        // from x = 40 and 88 to x = 72 and 120.
        ExpectLitSquare(pixels, 32, when);
        // The moved square starts at x = 64, so pixel 40 is black; it would show the lit red texel
        // if the skin were ignored.
        EXPECT_TRUE(NiDX9GLNear(PixelAt(pixels, 40, 40), 0)) << when << ": the rest place";
    });
}

TEST_F(NiDX9RendererGLTest, AFoggedShapeOfThreePassesAddsTheFogColourOnce)
{
    // Two decals on the modulated base map: a pass each. The first decal is
    // clear, the second white at half alpha.
    auto* texturing =
        static_cast<NiTexturingProperty*>(m_spProperties->GetProperty(NiProperty::TEXTURING));
    // The clear decal leaves the colours as they are but still takes a pass, which brings the
    // total to three without complicating the expected values.
    texturing->SetMap(NiTexturingProperty::DECAL_BASE,
                      std::make_unique<NiTexturingProperty::Map>(NiDX9GLTexel(0, 0, 0, 0), 0));
    texturing->SetMap(
        NiTexturingProperty::DECAL_BASE + 1,
        std::make_unique<NiTexturingProperty::Map>(NiDX9GLTexel(255, 255, 255, 128), 0));
    // Linear fog from 0 to 10 units away: half fog at the square, 5 units
    // from the camera.
    NiRefPtr<NiFogProperty> fog = new NiFogProperty;
    fog->SetFog(true);
    // The depth is a fraction of the camera's range of 10 - 1 = 9 units: 10/9 of it is 10 units,
    // so the fog starts at 10 - 10 = 0 and is full at the far distance.
    fog->SetDepth(10.0f / 9.0f);
    fog->SetFogColor(NiColor(0.0f, 0.0f, 1.0f));
    m_spProperties->SetProperty(fog);
    NiRefPtr<NiTriShape> square = MakeSquare();

    // Each quarter: the lit texel, half covered by the lit white decal, then
    // half fog.
    const float light[3] = {0.5f, 1.0f, 0.25f};
    const float blue[3] = {0.0f, 0.0f, 1.0f};
    uint32_t fogged[4];
    for (int q = 0; q < 4; ++q)
    {
        float channel[3];
        for (int c = 0; c < 3; ++c)
        {
            // For the red texel the lit colour is (0.5, 0, 0). The decal makes it about (0.499,
            // 0.5, 0.125), and half fog about (0.25, 0.25, 0.5625), packed as 0x40408F. If more
            // than one pass added the fog colour, blue would rise well above 0x8F.
            const float lit = kNiDX9GLTexels[q][c] / 255.0f * light[c];
            const float decal = 0.5f * light[c] + (1.0f - 128.0f / 255.0f) * lit;
            channel[c] = 0.5f * decal + 0.5f * blue[c];
        }
        fogged[q] = NiDX9GLPacked(channel[0], channel[1], channel[2]);
    }
    ExpectBeforeAndAfterReset(square, [&](NiPixelData& pixels, const std::string& when) {
        ExpectSquare(pixels, fogged, 0, when);
    });
    // The fog colour gets a pass of its own after the others, which is how it is added just once.
    EXPECT_EQ(static_cast<NiD3DShader*>(m_spRenderer->GetDefaultShader())->GetPassCount(), 4u)
        << "three passes and the fog pass";
}

TEST_F(NiDX9RendererGLTest, AShapeOfHlslProgramsShowsItsTintedTexels)
{
    // Declared first and so destroyed last: the program files exist for as long as the shader
    // does, through both draws and the reset.
    TempFolder folder;
    folder.Write("tintvs.hlsl", kNiDX9GLTintVertexHlsl);
    folder.Write("tintps.hlsl", kNiDX9GLTintPixelHlsl);
    NiD3DShaderProgramFactory::GetInstance()->AddDirectory(ProgramPathOf(folder).c_str());
    const float tint[4] = {1.0f, 0.5f, 0.25f, 1.0f};
    NiRefPtr<NiDX9GLTintShader> shader = new NiDX9GLTintShader(tint);
    NiRefPtr<NiTriShape> square = MakeSquare();
    ASSERT_TRUE(NiShaderCreator::SetShader(square, shader));
    ASSERT_TRUE(shader->IsVertexShaderInAllPasses());

    // Texel times tint, with no light in it because the pixel program has none: green 255 * 0.5
    // gives 0x80, blue 255 * 0.25 gives 0x40, and red stays full.
    const uint32_t tinted[4] = {0xFF0000, 0x008000, 0x000040, 0xFF8040};
    ExpectBeforeAndAfterReset(square, [&](NiPixelData& pixels, const std::string& when) {
        ExpectSquare(pixels, tinted, 0, when);
    });
}

TEST_F(NiDX9RendererGLTest, ScreenItemsCoverTheirPixelsOverTheScene)
{
    // A rectangle 16 by 8 pixels from (10, 20), in its own colour.
    NiRefPtr<NiScreenTexture> screen = new NiScreenTexture;
    NiScreenTexture::ScreenRect rect;
    // The covered pixels run from x = 10 to 10 + 16 - 1 = 25 and from y = 20 to 20 + 8 - 1 = 27.
    rect.m_sPixLeft = 10;
    rect.m_sPixTop = 20;
    rect.m_usPixWidth = 16;
    rect.m_usPixHeight = 8;
    rect.m_kColor = NiColorA(0.0f, 1.0f, 0.0f, 1.0f);
    screen->AddScreenRect(rect);
    // A red triangle in the lower left quarter of the screen.
    const NiPoint3 corners[3] = {{0.0f, 0.0f, 2.0f}, {0.5f, 0.0f, 2.0f}, {0.0f, 0.5f, 2.0f}};
    const NiColorA red[3] = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};
    NiRefPtr<NiScreenPolygon> polygon = new NiScreenPolygon(3, corners, nullptr, red);
    NiRefPtr<NiVertexColorProperty> unlit = new NiVertexColorProperty;
    // The vertex colours feed the emissive term and lighting uses that term alone, so the triangle
    // is plain red whatever lights are set.
    unlit->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
    unlit->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
    polygon->AttachProperty(unlit);
    NiRefPtr<NiTriShape> square = MakeSquare();

    NiPixelDataPtr pixels = DrawAndRead([&]() {
        // The square is drawn before and after the screen items. These use a screen camera of
        // their own, so the second drawing checks that it does not leak into the scene.
        m_spRenderer->SetCurrentStates(square->GetPropertyState(), square->GetEffectState());
        m_spRenderer->RenderShape(square);
        polygon->Draw(m_spRenderer);
        m_spRenderer->RenderScreenTexture(screen);
        // The scene's camera is back for what follows.
        m_spRenderer->SetCurrentStates(square->GetPropertyState(), square->GetEffectState());
        m_spRenderer->RenderShape(square);
    });
    ASSERT_NE(pixels, nullptr);
    struct Probe
    {
        uint32_t x, y, colour;
    };
    // The first two probes are opposite corner pixels of the rectangle, and the next four lie one
    // pixel outside its left, right, top and bottom edges, so an error of a single pixel is
    // caught. The rest check the triangle, the empty background and two quarters of the square.
    const Probe probes[] = {{10, 20, 0x00FF00}, {25, 27, 0x00FF00}, {9, 20, 0},
                            {26, 24, 0},        {17, 19, 0},        {17, 28, 0},
                            {8, 120, 0xFF0000}, {40, 40, 0x800000}, {120, 120, 0},
                            {88, 88, 0x80FF40}};
    for (const Probe& probe : probes)
    {
        EXPECT_TRUE(NiDX9GLNear(PixelAt(*pixels, probe.x, probe.y), probe.colour))
            << probe.x << ", " << probe.y << ": " << std::hex << PixelAt(*pixels, probe.x, probe.y);
    }
}

} // namespace

TEST_F(NiDX9RendererGLTest, AFlippedFrameMirrorsXOnly)
{
    // The stencil property carries the cull mode, which the flip turns round
    // so the mirrored square still faces the camera.
    m_spProperties->SetProperty(new NiStencilProperty);
    NiRefPtr<NiTriShape> square = MakeSquare();
    // The flip is set before DrawAndRead, so the camera and the states are set up with it already
    // in force.
    ASSERT_TRUE(m_spRenderer->SetFlipHorizontal(true));
    NiPixelDataPtr pixels = DrawAndRead(square);
    ASSERT_NE(pixels, nullptr);
    // Left and right quarters trade places; top and bottom stay.
    const uint32_t mirrored[4] = {0x00FF00, 0x800000, 0x80FF40, 0x000040};
    ExpectSquare(*pixels, mirrored, 0, "flipped");
}

TEST_F(NiDX9RendererGLTest, AnObliqueClipPlaneClipsWhatTheNearPlaneKeeps)
{
    NiRefPtr<NiTriShape> square = MakeSquare();
    // A perspective view of the same extent at the square's distance.
    const NiViewFrustum perspective(-0.2f, 0.2f, 0.2f, -0.2f, 1.0f, 10.0f, false);
    const NiFloatRect port(0.0f, 1.0f, 1.0f, 0.0f);
    auto drawWith = [&](const NiPlaneEq* plane) {
        return DrawAndRead([&]() {
            // Replaces the orthographic camera that DrawAndRead has just set. A null plane gives
            // the ordinary near plane, which serves as the reference picture.
            EXPECT_TRUE(m_spRenderer->SetCameraData(
                NiPoint3(0.0f, 0.0f, -5.0f), NiPoint3(0.0f, 0.0f, 1.0f), NiPoint3(0.0f, 1.0f, 0.0f),
                NiPoint3(1.0f, 0.0f, 0.0f), perspective, port, plane));
            m_spRenderer->SetCurrentStates(square->GetPropertyState(), square->GetEffectState());
            m_spRenderer->RenderShape(square);
        });
    };
    NiPoint3 normal(0.2f, 0.0f, 1.0f);
    normal.Unitize();
    // The near plane (z = -4) keeps the square at z = 0; a tilted plane
    // beyond it clips the square, one before it keeps the square.
    const NiPlaneEq beyond(normal, NiPoint3(0.0f, 0.0f, 1.0f));
    const NiPlaneEq before(normal, NiPoint3(0.0f, 0.0f, -1.0f));
    NiPixelDataPtr open = drawWith(nullptr);
    NiPixelDataPtr clipped = drawWith(&beyond);
    NiPixelDataPtr kept = drawWith(&before);
    ASSERT_TRUE(open && clipped && kept);
    ExpectLitSquare(*open, 0, "no plane");
    EXPECT_TRUE(NiDX9GLNear(PixelAt(*clipped, 64, 64), 0)) << std::hex << PixelAt(*clipped, 64, 64);
    // Compared with the open picture and not with a fixed colour, since this pixel lies right at
    // the meeting point of the four texels.
    EXPECT_TRUE(NiDX9GLNear(PixelAt(*kept, 64, 64), PixelAt(*open, 64, 64)));
}

TEST_F(NiDX9RendererGLTest, EachFaceOfARenderedCubeMapKeepsItsOwnDrawing)
{
    EXPECT_EQ(NiRenderedCubeMap::Create(12, m_spRenderer), nullptr) << "not a power of two";
    NiRenderedCubeMapPtr cube = NiRenderedCubeMap::Create(16, m_spRenderer);
    ASSERT_NE(cube, nullptr);
    // Six different colours, so a face that shared its storage with another would show the colour
    // cleared last.
    const NiColor colours[NiRenderedCubeMap::FACE_NUM] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f},
                                                          {0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 0.0f},
                                                          {0.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 1.0f}};
    for (uint32_t face = 0; face < NiRenderedCubeMap::FACE_NUM; ++face)
    {
        // The face is chosen before the cube becomes the render target, since that choice decides
        // which face the clear below reaches.
        cube->SetCurrentCubeFace(static_cast<NiRenderedCubeMap::FaceID>(face));
        ASSERT_TRUE(m_spRenderer->SetRenderTargetTexture(cube)) << face;
        // The width of 16 shows that the target is the cube's face and no longer the 128 pixel
        // back buffer.
        EXPECT_EQ(m_spRenderer->GetCurrentRenderTarget()->GetWidth(), 16u);
        m_spRenderer->SetBackgroundColor(colours[face]);
        ASSERT_TRUE(m_spRenderer->ClearBuffer(nullptr, NiRenderer::CLEAR_ALL));
    }
    // FACE_NUM is one past the last face. The setter ignores it, so the face selected last in the
    // loop, FACE_NEG_Z, stays current.
    cube->SetCurrentCubeFace(NiRenderedCubeMap::FACE_NUM);
    EXPECT_EQ(cube->GetCurrentCubeFace(), NiRenderedCubeMap::FACE_NEG_Z) << "no such face";
    // A null texture ends rendering to the cube before its faces are read back.
    ASSERT_TRUE(m_spRenderer->SetRenderTargetTexture(nullptr));

    auto* data = static_cast<NiDX9TextureData*>(cube->GetRendererData());
    auto* texture = static_cast<IDirect3DCubeTexture9*>(data->GetD3DTexture());
    ASSERT_EQ(texture->GetType(), D3DRTYPE_CUBETEXTURE);
    IDirect3DDevice9* device = m_spRenderer->GetD3DDevice();
    for (uint32_t face = 0; face < NiRenderedCubeMap::FACE_NUM; ++face)
    {
        SCOPED_TRACE(face);
        IDirect3DSurface9* surface = nullptr;
        IDirect3DSurface9* memory = nullptr;
        D3DSURFACE_DESC desc;
        D3DLOCKED_RECT locked;
        ASSERT_EQ(texture->GetCubeMapSurface(D3DCUBEMAP_FACES(face), 0, &surface), D3D_OK);
        ASSERT_EQ(surface->GetDesc(&desc), D3D_OK);
        // A render target of this kind cannot be locked directly, so its contents are copied to a
        // system memory surface. GetRenderTargetData needs both surfaces to have the same size and
        // format, hence the values taken from the description.
        ASSERT_EQ(device->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format,
                                                      D3DPOOL_SYSTEMMEM, &memory, nullptr),
                  D3D_OK);
        ASSERT_EQ(device->GetRenderTargetData(surface, memory), D3D_OK);
        ASSERT_EQ(memory->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK);
        uint32_t texel = 0;
        // Reads the texel at (8, 8), in the middle of the 16x16 face. Rows are stepped by the
        // pitch, which may be larger than 16 * 4 bytes.
        std::memcpy(&texel, static_cast<const uint8_t*>(locked.pBits) + 8 * locked.Pitch + 8 * 4,
                    sizeof(texel));
        memory->UnlockRect();
        // Both surfaces were handed out with a reference of their own, so each is released once
        // per face, after the unlock.
        memory->Release();
        surface->Release();
        const NiColor& c = colours[face];
        EXPECT_TRUE(NiDX9GLNear(texel & 0xFFFFFF, NiDX9GLPacked(c.r, c.g, c.b)))
            << std::hex << texel;
    }
}
