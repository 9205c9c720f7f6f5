/*
 * Draws the overlays that come after the blended scene. The arrow, highlights and bubbles are left
 * out of the mirror, while the icons are drawn in both of this step's modes. DrawBubbles works
 * with the fog switched off and then sets it again from the graphic system's own fog setting.
 */
#include "graphics/system/passes/SelectionScenePass.h"

#include "graphicobjects/sprites/BillboardSystem.h"
#include "graphics/focus/FocusSystemLink.h"
#include "graphics/scene/DeepSeaEffectLink.h"
#include "graphics/scene/WeatherLink.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "graphics/system/ShaderGlobals.h"

namespace {

// The bubbles draw without the weather's fog.
void DrawBubbles(const GraphicServiceSlots& slots, NiCamera& camera, bool fog)
{
    // Returning first keeps the fog untouched when there are no bubbles.
    if (!slots.deepSeaBubbles)
    {
        return;
    }
    if (slots.weather)
    {
        slots.weather->SetFog(false);
    }
    slots.deepSeaBubbles->Draw(camera);
    if (slots.weather)
    {
        slots.weather->SetFog(fog);
    }
}

} // namespace

void SelectionScenePass::Draw(SceneDrawContext& context)
{
    GraphicSystemImpl& graphics = context.graphics;
    const GraphicServiceSlots& slots = graphics.GetServiceSlots();
    NiCamera& camera = context.camera;
    ShaderGlobals::ResetColorBase();
    if (!context.IsMirror())
    {
        if (slots.focus)
        {
            slots.focus->DrawArrow(camera);
            // Below 2 only the arrow is drawn.
            if (graphics.GetHighlightType() >= 2)
            {
                slots.focus->DrawSelectionHighlight(camera, false);
                slots.focus->DrawSelectionHighlight(camera, true);
            }
        }
        DrawBubbles(slots, camera, graphics.GetFog());
    }
    if (BillboardSystem* icons = graphics.GetIconSpriteSet())
    {
        icons->Draw(camera, 1, false);
    }
}
