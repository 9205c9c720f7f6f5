/*
 * Settles the sorter's lower half and then takes the sorter off the renderer. Shadow and depth
 * draws throw both halves away; the main view and the mirror finish the lower half and keep the
 * upper one for WaterScenePass.
 */
#include "graphics/system/passes/UnderwaterAlphaScenePass.h"

#include "engine/main/render/NiRenderer.h"
#include "graphicobjects/sprites/BillboardSystem.h"
#include "graphics/effects/PostProcessingLink.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "graphics/system/SplitAlphaAccumulator.h"
#include "graphics/system/WaterPlaneDescription.h"
#include "platform/d3d9/D3D9Perf.h"

namespace {

constexpr D3DCOLOR kAlphaMarkerColour = 0xff64ff64;

} // namespace

void UnderwaterAlphaScenePass::Draw(SceneDrawContext& context)
{
    GraphicSystemImpl& graphics = context.graphics;
    SplitAlphaAccumulator& sorter = context.sorter;
    D3DPERF_SetMarker(kAlphaMarkerColour, u"starting alpha blended objects...");
    if (context.IsSpecial())
    {
        sorter.DiscardHalf(SplitAlphaAccumulator::BELOW);
        sorter.DiscardHalf(SplitAlphaAccumulator::ABOVE);
        BillboardSystem* icons = graphics.GetIconSpriteSet();
        // Only the depth pass draws these icons; the shadow pass leaves them out.
        if (context.renderMode == GraphicSystemImpl::RenderDepth && icons)
        {
            icons->Draw(context.camera, 0, true);
        }
    }
    else
    {
        sorter.GetHalf(SplitAlphaAccumulator::BELOW).FinishAccumulating();
        PostProcessingLink* post = graphics.GetServiceSlots().post;
        if (context.IsMainView() && context.frameData && GRAPHICSETTINGS().advancedShaders && post)
        {
            // The copy must come after the lower half is drawn and before WaterScenePass draws the
            // water with this frame data. When no texture comes back, the frame data keeps the
            // refraction texture it had.
            if (NiTexture* scene = post->CopyScene())
            {
                context.frameData->refractionTexture = scene;
            }
        }
    }
    context.renderer.SetSorter(nullptr);
    D3DPERF_SetMarker(kAlphaMarkerColour, u"end alpha blended objects.");
}
