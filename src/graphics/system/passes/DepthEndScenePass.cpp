/*
 * Closes a shadow or depth draw: the arrow is drawn in both modes, the water only in the depth
 * mode with water drawing on and frame data present; an empty service slot skips its part.
 */
#include "graphics/system/passes/DepthEndScenePass.h"

#include "graphics/focus/FocusSystemLink.h"
#include "graphics/scene/EnvironmentWaterLink.h"
#include "graphics/system/GraphicSystemImpl.h"

void DepthEndScenePass::Draw(SceneDrawContext& context)
{
    GraphicSystemImpl& graphics = context.graphics;
    const GraphicServiceSlots& slots = graphics.GetServiceSlots();
    if (slots.focus)
    {
        slots.focus->DrawArrow(context.camera);
    }
    if (context.renderMode == GraphicSystemImpl::RenderDepth && graphics.GetWaterDrawing() &&
        slots.water && context.frameData)
    {
        slots.water->DrawDepth(*context.frameData, context.camera, context.underWater);
    }
}
