#include "graphics/system/passes/AlphaScenePass.h"

#include "graphicobjects/GraphicObject.h"
#include "graphicobjects/data/ShaderVariantTable.h"
#include "graphics/batch/BatchRendererLink.h"
#include "graphics/shaders/CShaderSystem.h"
#include "graphics/system/GraphicSystemImpl.h"

namespace {

// True when the graphic drew its fur's shells.
bool DrawBlendedGraphic(SceneDrawContext& context, GraphicObject& graphic)
{
    // Beyond its far distance an object's billboard is drawn in its place.
    if ((graphic.GetState() & (GraphicObject::STATE_PARTICLE | GraphicObject::STATE_INVISIBLE)) ||
        graphic.IsBeyondFarDistance())
    {
        return false;
    }
    // The opaque pass left a fur graphic in its level-of-detail form, which
    // draws the body alone; its wanted form is the one with the shells.
    const auto shader = static_cast<EShader>(graphic.GetShaderId());
    const bool fur = CShaderSystem::IsFurShader(shader) && !CShaderSystem::IsLoDShader(shader);
    if (!fur && !graphic.HasBlendingGeometry())
    {
        return false;
    }
    // Fur draws its shells, other graphics only their blended geometries.
    // Beyond its level-of-detail distance fur keeps the form without shells.
    if (fur)
    {
        const bool near = graphic.GetCameraDistance() <= graphic.GetNearDistance();
        graphic.SelectShaderVariant(
            near ? ShaderVariantTable::PASS_NORMAL : ShaderVariantTable::PASS_LOD, true);
        graphic.SetPassVisibility(0);
    }
    else
    {
        graphic.SetPassVisibility(2);
    }
    context.graphics.SetObjectShaderConstants(&context.camera, &graphic);
    // Without fur detail, or far away, the fur stays in its level-of-detail
    // form, whose body the opaque pass has drawn already.
    const bool shells =
        fur && !CShaderSystem::IsLoDShader(static_cast<EShader>(graphic.GetAppliedShaderId()));
    if (!fur || shells)
    {
        graphic.Cull(context.camera);
    }
    graphic.SetPassVisibility(0);
    return shells;
}

} // namespace

void AlphaScenePass::Draw(SceneDrawContext& context)
{
    if (context.batching)
    {
        context.batching->DrawAlpha(context.camera);
    }
    GraphicSystemImpl& graphics = context.graphics;
    graphics.SortDrawList();
    context.furGraphicsDrawn = 0;
    const GraphicSystemImpl::DrawList& list = graphics.GetDrawList();
    for (uint16_t i = 0; i < list.count; ++i)
    {
        context.furGraphicsDrawn += DrawBlendedGraphic(context, *list.records[i].graphic) ? 1 : 0;
    }
}
