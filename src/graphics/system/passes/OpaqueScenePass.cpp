/*
 * Culls the draw list one graphic at a time through DrawOpaqueGraphic, which picks the shader
 * variant, sets the constants and raises the pass visibility just for that graphic. The groups
 * drawn around the list depend on their own services, settings and render modes, and a missing
 * service skips its group.
 */
#include "graphics/system/passes/OpaqueScenePass.h"

#include "engine/main/math/NiColorA.h"
#include "graphicobjects/GraphicObject.h"
#include "graphicobjects/data/ShaderVariantTable.h"
#include "graphics/batch/BatchRendererLink.h"
#include "graphics/scene/ExteriorAreaLink.h"
#include "graphics/scene/GroundViewerLink.h"
#include "graphics/scene/PlantSystemLink.h"
#include "graphics/shaders/CShaderSystem.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "graphics/system/ShaderGlobals.h"
#include "park/ParkServices.h"
#include "park/world/LightSystemLink.h"

#include <algorithm>

namespace {

// Particles are left to DrawLastScenePass, which picks them by the same state bit.
void DrawOpaqueGraphic(SceneDrawContext& context, GraphicObject& graphic)
{
    // Beyond its far distance an object's billboard is drawn in its place.
    if ((graphic.GetState() & (GraphicObject::STATE_PARTICLE | GraphicObject::STATE_INVISIBLE)) ||
        graphic.IsBeyondFarDistance())
    {
        return;
    }
    if (context.IsSpecial())
    {
        graphic.SelectShaderVariant(ShaderVariantTable::PASS_SHADOW_MAP, false);
    }
    else
    {
        const auto shader = static_cast<EShader>(graphic.GetShaderId());
        // A fur shader that is not already an LoD one takes the LoD variant here; its shells are
        // drawn by AlphaScenePass.
        const bool furForm =
            CShaderSystem::IsFurShader(shader) && !CShaderSystem::IsLoDShader(shader);
        graphic.SelectShaderVariant(
            furForm ? ShaderVariantTable::PASS_LOD : ShaderVariantTable::PASS_NORMAL, false);
    }
    graphic.SetPassVisibility(1);
    context.graphics.SetObjectShaderConstants(&context.camera, &graphic);
    graphic.Cull(context.camera);
    // Visibility is put back to 0, so the value set for this Cull does not carry over into a later
    // one.
    graphic.SetPassVisibility(0);
}

// The exterior area's elements are lit by the objects' ambient and diffuse light.
void SetElementLight()
{
    const LightSystemLink* lights = PARKSERVICES().lights;
    if (!lights)
    {
        return;
    }
    const LightSystemLink::ColorSet& colours = lights->GetColorSet(LightSystemLink::kObjectColors);
    const float dimmer = lights->GetDimmer();
    // The dimmer scales both parts and the sum is held to 1: ambient 0.4 and diffuse 0.5 at dimmer
    // 0.5 give 0.45, while 0.8 and 0.7 at dimmer 1 give 1.5 and are cut to 1.
    const auto channel = [dimmer](float ambient, float diffuse) {
        return std::clamp(ambient * dimmer + diffuse * dimmer, 0.0f, 1.0f);
    };
    ShaderGlobals::Set("LIGHT_COLOR",
                       NiColorA(channel(colours.ambient.r, colours.diffuse.r),
                                channel(colours.ambient.g, colours.diffuse.g),
                                channel(colours.ambient.b, colours.diffuse.b), 1.0f));
}

} // namespace

void OpaqueScenePass::Draw(SceneDrawContext& context)
{
    GraphicSystemImpl& graphics = context.graphics;
    const GraphicServiceSlots& slots = graphics.GetServiceSlots();
    NiCamera& camera = context.camera;
    if (context.batching)
    {
        context.batching->Draw(camera);
    }
    // Near records last.
    const GraphicSystemImpl::DrawList& list = graphics.GetDrawList();
    for (uint16_t i = list.count; i-- > 0;)
    {
        DrawOpaqueGraphic(context, *list.records[i].graphic);
    }
    ShaderGlobals::ResetColorBase();
    // With the blended grass option on, the plants are left to WaterScenePass.
    if (slots.plants && !GRAPHICSETTINGS().HasOptions(kFeatureAlphaBlendGrass) &&
        context.renderMode != GraphicSystemImpl::RenderShadow && !graphics.GetDebugView())
    {
        slots.plants->DrawOpaque(camera, context.IsMainView() && context.shadowMapUsed);
    }
    const uint32_t terrainId = graphics.GetTerrainObject();
    // Terrain id 0 means there is none, and an id may also find no graphic; both skip the terrain.
    if (GraphicObject* terrain = terrainId ? graphics.GetGraphic(terrainId) : nullptr)
    {
        // Outside the shadow and depth passes the terrain keeps whatever variant was selected
        // before.
        if (context.IsSpecial())
        {
            terrain->SelectShaderVariant(ShaderVariantTable::PASS_SHADOW_MAP, false);
        }
        terrain->Cull(camera);
    }
    if (graphics.GetGroundDrawing() && context.renderMode != GraphicSystemImpl::RenderShadow &&
        slots.ground)
    {
        slots.ground->Draw(camera);
    }
    if (slots.exterior && slots.exterior->HasElements())
    {
        // LIGHT_COLOR is a shader global, so it must be set before the nodes are drawn.
        SetElementLight();
        slots.exterior->DrawElementNodes(camera);
    }
}
