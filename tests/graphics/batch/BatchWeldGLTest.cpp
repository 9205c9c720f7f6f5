// Welding on a real GL device (Mesa through SDL's offscreen driver when
// headless): a batch drawn through its merged strip shows the same picture
// as the same batch drawn copy by copy, a hidden copy in neither.
#include "graphics/batch/BatchEntry.h"
#include "graphics/batch/StateBatch.h"

#include "graphicobjects/CastFolder.h"
#include "support/PreviewScene.h"

#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/geometry/NiTriStripsData.h"
#include "engine/main/image/NiPixelData.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/scene/NiCamera.h"
#include "graphicobjects/GraphicObjectNIF.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr uint32_t kWeldGLSize = 32;
constexpr uint32_t kWeldGLCopies = 8;
constexpr uint32_t kWeldGLHidden = 2;

// A unit square as one strip of four vertices, counter-clockwise towards -z
// (the engine's front faces), glowing white without lights.
NiNodePtr WeldGLTile()
{
    std::unique_ptr<NiPoint3[]> vertices(new NiPoint3[4]{
        {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}});
    std::unique_ptr<uint16_t[]> list(new uint16_t[4]{0, 1, 2, 3});
    std::unique_ptr<uint16_t[]> lengths(new uint16_t[1]{4});
    NiRefPtr<NiTriStrips> strips =
        new NiTriStrips(new NiTriStripsData(4, std::move(vertices), nullptr, nullptr, nullptr, 0, 0,
                                            2, 1, std::move(lengths), std::move(list)));
    NiRefPtr<NiMaterialProperty> material = new NiMaterialProperty;
    material->SetAmbientColor(NiColor(0.0f, 0.0f, 0.0f));
    material->SetDiffuseColor(NiColor(0.0f, 0.0f, 0.0f));
    material->SetEmittance(NiColor(1.0f, 1.0f, 1.0f));
    strips->AttachProperty(material);
    NiNodePtr root = new NiNode;
    root->AttachChild(strips);
    return root;
}

// The lower-left corner of copy i: two rows of four across the view.
NiPoint3 WeldGLCorner(uint32_t i)
{
    return NiPoint3(-3.5f + 2.0f * float(i % 4), i < 4 ? 1.5f : -2.5f, 0.0f);
}

class BatchWeldGLTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }

    void SetUp() override
    {
        ASSERT_NE(m_kGL.Get(), nullptr) << NiDX9Renderer::GetLastError();
        m_kCast.WriteModel("houses/tile.nif", WeldGLTile());
        m_kCast.Scan();
        for (uint32_t i = 0; i < kWeldGLCopies; ++i)
        {
            auto graphic = std::make_unique<GraphicObjectNIF>(u"houses", u"tile");
            ASSERT_TRUE(graphic->Load(u""));
            graphic->SetOwnerId(i + 1);
            graphic->SetPassMask(0xFF);
            graphic->GetRoot()->SetTranslate(WeldGLCorner(i));
            graphic->GetRoot()->Update(0.0f);
            graphic->GetRoot()->RefreshPropertyStates();
            graphic->SetStateBits(BatchEntry::kHidden, i == kWeldGLHidden);
            m_kGraphics.push_back(std::move(graphic));
        }
    }
    void TearDown() override
    {
        m_kGraphics.clear();
        m_kCast.Registry().Clear();
    }

    // A state batch of all copies, welded or not, after its weld step.
    StateBatch MakeBatch(bool welding) const
    {
        StateBatch batch;
        for (const auto& graphic : m_kGraphics)
        {
            NiGeometry* geometry = graphic->GetGeometryList().at(0);
            batch.AddItem({graphic->GetOwnerId(), graphic.get(), geometry, 0.0f}, 0, welding);
        }
        batch.RefreshWeld(true);
        return batch;
    }

    // Clears to black, draws the batch under an orthographic camera that sees
    // -4 to 4 on both axes of the plane z = 0, and reads the back buffer.
    NiPixelDataPtr DrawAndRead(StateBatch& batch, uint32_t& drawn)
    {
        NiDX9Renderer& renderer = *m_kGL.Get();
        renderer.SetBackgroundColor(NiColor(0.0f, 0.0f, 0.0f));
        EXPECT_TRUE(renderer.ClearBuffer(nullptr, NiRenderer::CLEAR_ALL));
        const NiViewFrustum frustum(-4.0f, 4.0f, 4.0f, -4.0f, 1.0f, 10.0f, true);
        const NiFloatRect port(0.0f, 1.0f, 1.0f, 0.0f);
        EXPECT_TRUE(renderer.BeginFrame());
        EXPECT_TRUE(renderer.SetCameraData(NiPoint3(0.0f, 0.0f, -5.0f), NiPoint3(0.0f, 0.0f, 1.0f),
                                           NiPoint3(0.0f, 1.0f, 0.0f), NiPoint3(1.0f, 0.0f, 0.0f),
                                           frustum, port));
        NiCamera camera;
        drawn = batch.Draw(camera, renderer, 1);
        EXPECT_TRUE(renderer.EndFrame());
        return renderer.TakeScreenshot(nullptr);
    }

    static int Brightness(NiPixelData& pixels, uint32_t x, uint32_t y)
    {
        const uint8_t* texel = pixels.GetPixelAddress(x, y);
        return int(texel[0]) + int(texel[1]) + int(texel[2]);
    }

    PreviewGLRenderer m_kGL;
    CastFolder m_kCast;
    std::vector<std::unique_ptr<GraphicObjectNIF>> m_kGraphics;
};

} // namespace

TEST_F(BatchWeldGLTest, WeldedAndItemByItemDrawsMatch)
{
    StateBatch welded = MakeBatch(true);
    ASSERT_TRUE(welded.weldable);
    ASSERT_EQ(welded.merged.size(), 1u);
    ASSERT_FALSE(welded.dirty);
    StateBatch single = MakeBatch(false);
    ASSERT_FALSE(single.weldable);

    uint32_t drawnSingly = 0;
    uint32_t drawnWelded = 0;
    NiPixelDataPtr reference = DrawAndRead(single, drawnSingly);
    NiPixelDataPtr merged = DrawAndRead(welded, drawnWelded);
    ASSERT_NE(reference, nullptr);
    ASSERT_NE(merged, nullptr);
    ASSERT_EQ(reference->GetWidth(), kWeldGLSize);
    ASSERT_EQ(merged->GetWidth(), kWeldGLSize);
    EXPECT_EQ(drawnSingly, kWeldGLCopies - 1);
    EXPECT_EQ(drawnWelded, kWeldGLCopies - 1);

    // Each copy covers the pixels around its centre; the hidden one none.
    for (uint32_t i = 0; i < kWeldGLCopies; ++i)
    {
        const NiPoint3 centre = WeldGLCorner(i) + NiPoint3(0.5f, 0.5f, 0.0f);
        const auto x = uint32_t((centre.x + 4.0f) * kWeldGLSize / 8.0f);
        const auto y = uint32_t((4.0f - centre.y) * kWeldGLSize / 8.0f);
        const bool shown = i != kWeldGLHidden;
        EXPECT_EQ(Brightness(*reference, x, y) > 600, shown) << "copy " << i << " drawn singly";
        EXPECT_EQ(Brightness(*merged, x, y) > 600, shown) << "copy " << i << " welded";
    }
    int differing = 0;
    for (uint32_t y = 0; y < kWeldGLSize; ++y)
    {
        for (uint32_t x = 0; x < kWeldGLSize; ++x)
        {
            differing += std::abs(Brightness(*reference, x, y) - Brightness(*merged, x, y)) > 24;
        }
    }
    EXPECT_EQ(differing, 0);
}
