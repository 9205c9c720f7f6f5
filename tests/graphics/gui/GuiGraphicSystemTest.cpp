/*
 * Tests the overlay that gathers nodes and screen textures under a screen-space camera and draws
 * them through a renderer that counts the calls. The renderer is created before the overlay and is
 * picked up by the camera without being passed in. Until Initialize has run, adding and drawing
 * are accepted but have no effect.
 */
#include "graphics/gui/GuiGraphicSystem.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/texture/NiScreenTexture.h"
#include "support/NullRenderer.h"

#include <gtest/gtest.h>

namespace {
// Counts the screen textures drawn and the camera data handed over.
class OverlayRenderer : public NullRenderer
{
public:
    bool SetCameraData(const NiPoint3&, const NiPoint3&, const NiPoint3&, const NiPoint3&,
                       const NiViewFrustum& frustum, const NiFloatRect&) override
    {
        // Keeps the frustum of the latest call, so a check after Draw sees the last camera data
        // handed over.
        m_kFrustum = frustum;
        ++m_iCameraData;
        return true;
    }
    void RenderScreenTexture(NiObject*) override { ++m_iTextures; }

    NiViewFrustum m_kFrustum;
    int m_iCameraData = 0;
    int m_iTextures = 0;
};
} // namespace

TEST(GuiGraphicSystemTest, NothingIsDrawnBeforeInitialize)
{
    NiRefPtr<OverlayRenderer> renderer = new OverlayRenderer;
    GuiGraphicSystem overlay;
    overlay.Draw();
    EXPECT_EQ(renderer->m_iCameraData, 0);
    NiNodePtr node = new NiNode;
    // The result is true although the node gets no parent, so it does not tell whether the node
    // was attached.
    EXPECT_TRUE(overlay.AttachNode(node));
    EXPECT_EQ(node->GetParent(), nullptr);
    NiRefPtr<NiScreenTexture> element = new NiScreenTexture;
    overlay.AddScreenElement(element);
    // An element that is taken in gets bit 0 of its flags set, as the next test checks; zero shows
    // that this one was ignored.
    EXPECT_EQ(element->GetFlags(), 0u);
}

TEST(GuiGraphicSystemTest, ElementsFillEmptySlotsAndAreSqueezedAtDraw)
{
    NiRefPtr<OverlayRenderer> renderer = new OverlayRenderer;
    GuiGraphicSystem overlay;
    ASSERT_TRUE(overlay.Initialize());
    NiScreenSpaceCamera* camera = overlay.GetScreenCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetRenderer(), renderer.Get());

    NiRefPtr<NiScreenTexture> first = new NiScreenTexture;
    NiRefPtr<NiScreenTexture> second = new NiScreenTexture;
    overlay.AddScreenElement(first);
    overlay.AddScreenElement(second);
    // The same element twice takes two slots.
    overlay.AddScreenElement(second);
    EXPECT_EQ(camera->GetScreenTextures().GetSize(), 3u);
    EXPECT_EQ(first->GetFlags() & 1u, 1u);

    overlay.RemoveScreenElement(first);
    NiRefPtr<NiScreenTexture> third = new NiScreenTexture;
    overlay.AddScreenElement(third);
    // The third element takes the freed slot 0 instead of a new slot 3, so positions do not follow
    // the order of adding.
    EXPECT_EQ(camera->GetScreenTextures().GetAt(0), third.Get());

    // Leaves slot 0 empty and the second element in slots 1 and 2. Draw closes the gap, so the
    // size falls from 3 to 2 and the element is drawn twice.
    overlay.RemoveScreenElement(third);
    overlay.Draw();
    EXPECT_EQ(camera->GetScreenTextures().GetSize(), 2u);
    EXPECT_GE(renderer->m_iCameraData, 1);
    EXPECT_EQ(renderer->m_iTextures, 2);
    EXPECT_FLOAT_EQ(renderer->m_kFrustum.m_fRight - renderer->m_kFrustum.m_fLeft, 1024.0f);
}

TEST(GuiGraphicSystemTest, AttachedNodesJoinTheOverlayScene)
{
    NiRefPtr<OverlayRenderer> renderer = new OverlayRenderer;
    GuiGraphicSystem overlay;
    ASSERT_TRUE(overlay.Initialize());
    NiNodePtr flare = new NiNode;
    EXPECT_TRUE(overlay.AttachNode(flare));
    // A null node is tolerated and reports true as well.
    EXPECT_TRUE(overlay.AttachNode(nullptr));
    EXPECT_EQ(flare->GetParent(), overlay.GetScreenCamera()->GetScreenScene());
    overlay.DetachNode(flare);
    EXPECT_EQ(flare->GetParent(), nullptr);
}
