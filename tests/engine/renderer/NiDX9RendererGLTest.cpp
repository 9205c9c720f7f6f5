// Drawing for real: the renderer on the GL device (Mesa through SDL's
// offscreen driver when headless), read back with TakeScreenshot.
#include "NiDX9TestShader.h"
#include "engine/main/geometry/NiSkinInstance.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/image/NiFullImageHandler.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/scene/NiDirectionalLight.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "platform/d3d9/Direct3D9Module.h"
#include "platform/d3d9/gl/GLDirect3D9.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

LRESULT NiDX9GLTestWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

constexpr uint32_t kNiDX9GLSize = 128;

// The texels of the 2x2 base map, top row first, as R, G, B.
constexpr uint8_t kNiDX9GLTexels[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};

bool NiDX9GLNear(uint32_t actual, uint32_t expected, int tolerance = 6)
{
    for (int shift = 0; shift < 24; shift += 8)
    {
        if (std::abs(int((actual >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > tolerance)
        {
            return false;
        }
    }
    return true;
}

class NiDX9RendererGLTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NiImageHandler::SetImageHandler(new NiFullImageHandler);
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = &NiDX9GLTestWindowProcedure;
        windowClass.lpszClassName = u"NiDX9RendererGLTest";
        RegisterClassExW(&windowClass);
        m_hWindow = CreateWindowExW(0, u"NiDX9RendererGLTest", u"renderer", WS_CAPTION, 0, 0,
                                    int(kNiDX9GLSize), int(kNiDX9GLSize), nullptr, nullptr, nullptr,
                                    nullptr);
        ASSERT_NE(m_hWindow, nullptr);
        // Other suites may have left a scripted machine's factory behind.
        Direct3D9Module::SetObjectFactory(&GLDirect3D9::Make);
        NiDX9Renderer::StartupDirect3D();
        m_spRenderer = NiDX9Renderer::Create(kNiDX9GLSize, kNiDX9GLSize, NiDX9Renderer::USE_STENCIL,
                                             m_hWindow, m_hWindow);
        ASSERT_NE(m_spRenderer, nullptr) << NiDX9Renderer::GetLastError();
        m_spShader->Initialize(m_spRenderer);

        m_spProperties = new NiPropertySet;
        NiRefPtr<NiMaterialProperty> material = new NiMaterialProperty;
        material->SetDiffuseColor(NiColor(1.0f, 1.0f, 1.0f));
        material->SetAmbientColor(NiColor(0.0f, 0.0f, 0.0f));
        material->SetEmittance(NiColor(0.0f, 0.0f, 0.0f));
        m_spProperties->SetProperty(material);
        auto* pixels = new NiPixelData(2, 2, NiPixelLayout::RGB24, 1);
        for (int texel = 0; texel < 4; ++texel)
        {
            std::memcpy(pixels->GetPixels() + texel * 3, kNiDX9GLTexels[texel], 3);
        }
        NiTexturingProperty* texturing = new NiTexturingProperty(pixels);
        m_spProperties->SetProperty(texturing);

        // A light shining along +x onto normals facing -x.
        m_spLight = new NiDirectionalLight;
        m_spLight->SetDiffuseColor(NiColor(0.5f, 1.0f, 0.25f));
        m_spLight->SetAmbientColor(NiColor(0.0f, 0.0f, 0.0f));
        m_spLight->Update(0.0f);
        m_spEffects = new NiEffectStateSet;
        m_spEffects->AddEffect(m_spLight);
    }

    void TearDown() override
    {
        m_spShader = nullptr;
        m_spRenderer = nullptr;
        NiDX9Renderer::ReleaseDirect3D();
        NiImageHandler::SetImageHandler(nullptr);
        if (m_hWindow)
        {
            DestroyWindow(m_hWindow);
        }
    }

    // A textured square from (-0.5, -0.5) to (0.5, 0.5) facing the camera,
    // its normals towards -x.
    NiRefPtr<NiTriShape> MakeSquare()
    {
        auto positions = std::make_unique<NiPoint3[]>(4);
        auto normals = std::make_unique<NiPoint3[]>(4);
        auto uvs = std::make_unique<NiTexCoordPair[]>(4);
        const float corners[4][2] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};
        for (int v = 0; v < 4; ++v)
        {
            positions[v] = NiPoint3(corners[v][0], corners[v][1], 0.0f);
            normals[v] = NiPoint3(-1.0f, 0.0f, 0.0f);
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
        shape->SetShader(m_spShader);
        shape->SetPropertyState(m_spProperties);
        shape->SetEffectState(m_spEffects);
        shape->Update(0.0f);
        return shape;
    }

    // Clears to black, draws the shape under an orthographic camera looking
    // along +z that sees -1 to 1, and reads the back buffer.
    NiPixelDataPtr DrawAndRead(NiGeometry* shape)
    {
        m_spRenderer->SetBackgroundColor(NiColor(0.0f, 0.0f, 0.0f));
        EXPECT_TRUE(m_spRenderer->ClearBuffer(nullptr, NiRenderer::CLEAR_ALL));
        const NiViewFrustum frustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 10.0f, true);
        const NiFloatRect port(0.0f, 1.0f, 1.0f, 0.0f);
        EXPECT_TRUE(m_spRenderer->BeginFrame());
        EXPECT_TRUE(m_spRenderer->SetCameraData(
            NiPoint3(0.0f, 0.0f, -5.0f), NiPoint3(0.0f, 0.0f, 1.0f), NiPoint3(0.0f, 1.0f, 0.0f),
            NiPoint3(1.0f, 0.0f, 0.0f), frustum, port));
        m_spRenderer->SetCurrentStates(shape->GetPropertyState(), shape->GetEffectState());
        m_spRenderer->RenderShape(shape);
        EXPECT_TRUE(m_spRenderer->EndFrame());
        return m_spRenderer->TakeScreenshot(nullptr);
    }

    static uint32_t PixelAt(NiPixelData& pixels, uint32_t x, uint32_t y)
    {
        uint32_t value = 0;
        std::memcpy(&value, pixels.GetPixelAddress(0, y) + x * 4, sizeof(value));
        return value;
    }

    // The lit texel colours in the square's four quarters; black outside.
    void ExpectLitSquare(NiPixelData& pixels, int offsetX, const std::string& when)
    {
        const uint32_t lit[4] = {0x800000, 0x00FF00, 0x000040, 0x80FF40};
        const uint32_t quarter[4][2] = {{40, 40}, {88, 40}, {40, 88}, {88, 88}};
        for (int q = 0; q < 4; ++q)
        {
            const uint32_t x = uint32_t(int(quarter[q][0]) + offsetX);
            EXPECT_TRUE(NiDX9GLNear(PixelAt(pixels, x, quarter[q][1]), lit[q]))
                << when << " quarter " << q << ": " << std::hex
                << PixelAt(pixels, x, quarter[q][1]);
        }
        EXPECT_TRUE(NiDX9GLNear(PixelAt(pixels, 4, 4), 0)) << when << " outside";
    }

    HWND m_hWindow = nullptr;
    NiDX9RendererPtr m_spRenderer;
    NiDX9TestShaderPtr m_spShader = new NiDX9TestShader;
    NiPropertySetPtr m_spProperties;
    NiEffectStateSetPtr m_spEffects;
    NiRefPtr<NiDirectionalLight> m_spLight;
};

TEST_F(NiDX9RendererGLTest, ALitBaseTexturedShapeShowsItsTexelsTimesTheLight)
{
    NiRefPtr<NiTriShape> square = MakeSquare();
    NiPixelDataPtr pixels = DrawAndRead(square);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(pixels->GetWidth(), kNiDX9GLSize);
    ExpectLitSquare(*pixels, 0, "first frame");

    // After a device reset the managed buffers and texture draw the same.
    ASSERT_TRUE(m_spRenderer->Recreate());
    pixels = DrawAndRead(square);
    ASSERT_NE(pixels, nullptr);
    ExpectLitSquare(*pixels, 0, "after reset");
}

TEST_F(NiDX9RendererGLTest, ASkinnedShapeFollowsItsBone)
{
    NiRefPtr<NiTriShape> square = MakeSquare();
    NiRefPtr<NiNode> root = new NiNode;
    NiRefPtr<NiNode> bone = new NiNode;
    // Half the target's width to the right: 32 pixels.
    bone->SetTranslate(NiPoint3(0.5f, 0.0f, 0.0f));
    bone->Update(0.0f);
    root->Update(0.0f);
    std::vector<NiSkinData::BoneData> bones(1);
    bones[0].m_kWeights = {{0, 1.0f}, {1, 1.0f}, {2, 1.0f}, {3, 1.0f}};
    NiRefPtr<NiSkinInstance> skin =
        new NiSkinInstance(new NiSkinData(NiXform(), std::move(bones)), root, {bone.Get()});
    NiRefPtr<NiSkinPartition> partitions = new NiSkinPartition;
    ASSERT_TRUE(
        partitions->MakePartitions(*static_cast<NiTriBasedGeomData*>(square->GetModelData()),
                                   *skin->GetSkinData(), 4, 4, false));
    skin->SetSkinPartition(partitions);
    square->SetSkinInstance(skin);
    ASSERT_TRUE(m_spRenderer->IsHardwareSkinned(*square, m_spShader));

    NiPixelDataPtr pixels = DrawAndRead(square);
    ASSERT_NE(pixels, nullptr);
    ExpectLitSquare(*pixels, 32, "skinned");
    EXPECT_TRUE(NiDX9GLNear(PixelAt(*pixels, 40, 40), 0)) << "the rest place stays empty";

    ASSERT_TRUE(m_spRenderer->Recreate());
    pixels = DrawAndRead(square);
    ASSERT_NE(pixels, nullptr);
    ExpectLitSquare(*pixels, 32, "skinned after reset");
}

} // namespace
