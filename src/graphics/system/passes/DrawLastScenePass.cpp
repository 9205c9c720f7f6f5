/*
 * Switches the weather's fog off, then culls the draw list's particle graphics in list order and
 * last lets the weather draw its own particles. Without a weather service only the listed graphics
 * are drawn.
 */
#include "graphics/system/passes/DrawLastScenePass.h"

#include "graphicobjects/GraphicObject.h"
#include "graphics/scene/WeatherLink.h"
#include "graphics/system/GraphicSystemImpl.h"

void DrawLastScenePass::Draw(SceneDrawContext& context)
{
    GraphicSystemImpl& graphics = context.graphics;
    WeatherLink* weather = graphics.GetServiceSlots().weather;
    if (weather)
    {
        // The fog is still off when this step returns.
        weather->SetFog(false);
    }
    const GraphicSystemImpl::DrawList& list = graphics.GetDrawList();
    for (uint16_t i = 0; i < list.count; ++i)
    {
        GraphicObject& graphic = *list.records[i].graphic;
        if (graphic.GetState() & GraphicObject::STATE_PARTICLE)
        {
            graphics.SetObjectShaderConstants(&context.camera, &graphic);
            graphic.Cull(context.camera);
        }
    }
    if (!context.clipPlane && weather)
    {
        weather->DrawParticles(context.camera);
    }
}
