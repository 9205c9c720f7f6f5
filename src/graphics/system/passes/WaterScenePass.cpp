/*
 * Draws the water, the blended objects above it and the blended plants in an order set by the side
 * of the surface the camera is on, and the icons afterwards in either case.
 */
#include "graphics/system/passes/WaterScenePass.h"

#include "graphicobjects/sprites/BillboardSystem.h"
#include "graphics/scene/EnvironmentWaterLink.h"
#include "graphics/scene/PlantSystemLink.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "graphics/system/SplitAlphaAccumulator.h"
#include "graphics/system/WaterPlaneDescription.h"

namespace {

void DrawWater(const SceneDrawContext& context)
{
    EnvironmentWaterLink* water = context.graphics.GetServiceSlots().water;
    // Without a reflection texture no water is drawn, yet the blended objects, plants and icons
    // still follow.
    if (context.graphics.GetWaterDrawing() && water && context.frameData &&
        context.frameData->reflectionTexture)
    {
        water->Draw(*context.frameData, context.camera, context.underWater);
    }
}

void DrawAboveWater(const SceneDrawContext& context)
{
    // Finishes the half that UnderwaterAlphaScenePass left in the sorter, which is why that step
    // must run first.
    context.sorter.GetHalf(SplitAlphaAccumulator::ABOVE).FinishAccumulating();
}

void DrawIcons(const SceneDrawContext& context)
{
    BillboardSystem* icons = context.graphics.GetIconSpriteSet();
    if (!context.clipPlane && icons)
    {
        icons->Draw(context.camera, 0, false);
    }
}

} // namespace

void WaterScenePass::Draw(SceneDrawContext& context)
{
    PlantSystemLink* plants = context.graphics.GetServiceSlots().plants;
    const bool alphaPlants =
        plants && GRAPHICSETTINGS().HasOptions(kFeatureAlphaBlendGrass) && !context.IsMirror();
    // Under water the plants go before the water and the objects above it; from above they go
    // last.
    if (context.underWater)
    {
        if (alphaPlants && !context.graphics.GetDebugView())
        {
            plants->DrawAlpha(context.camera);
        }
        DrawWater(context);
        DrawAboveWater(context);
    }
    else
    {
        DrawWater(context);
        DrawAboveWater(context);
        if (alphaPlants)
        {
            plants->DrawAlpha(context.camera);
        }
    }
    DrawIcons(context);
}
