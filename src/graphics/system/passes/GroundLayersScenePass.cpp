/*
 * Draws the focus system's borders and layers first, then the indications, and last the overlays
 * for debugging, with a separate mode test for each group. The focus system and the indications
 * may be absent; their draws are then skipped.
 */
#include "graphics/system/passes/GroundLayersScenePass.h"

#include "engine/main/scene/NiNode.h"
#include "graphicobjects/GraphicObject.h"
#include "graphicobjects/indication/IndicationSystem.h"
#include "graphics/focus/FocusSystemLink.h"
#include "graphics/system/GraphicSystemImpl.h"

void GroundLayersScenePass::Draw(SceneDrawContext& context)
{
    GraphicSystemImpl& graphics = context.graphics;
    FocusSystemLink* focus = graphics.GetServiceSlots().focus;
    NiCamera& camera = context.camera;
    // The mirror and the shadow pass get no borders.
    if ((context.IsMainView() || context.renderMode == GraphicSystemImpl::RenderDepth) && focus)
    {
        focus->DrawInfluenceBorders(camera);
    }
    if (!context.IsSpecial())
    {
        if (focus)
        {
            focus->DrawLayers(camera);
        }
        if (IndicationSystem* indications = graphics.GetIndicationSystem())
        {
            indications->DrawLayers(camera);
            indications->DrawNameTags(camera);
        }
    }
    if (context.IsMainView() && graphics.GetDebugView())
    {
        const GraphicSystemImpl::DrawList& list = graphics.GetDrawList();
        // Testing before the decrement suits the unsigned index: a count of 3 visits 2, 1, 0, and
        // a count of 0 visits nothing.
        for (uint16_t i = list.count; i-- > 0;)
        {
            list.records[i].graphic->CullOverlays(camera);
        }
        if (NiNode* root = graphics.GetSceneRoot())
        {
            root->Cull(camera);
        }
    }
}
