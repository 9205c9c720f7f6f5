/*
 * Draws an object highlighted by switching its shaders, culling it against the camera and
 * switching back, so the normal scene drawing is not affected. An object with a source node name
 * is drawn as that node inside its parent's graphic; any other is drawn through its own graphic,
 * with its listed children if asked for.
 */
#include "graphics/focus/HighlightedObject.h"

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/object/NiClassRecord.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/main/scene/NiNode.h"
#include "graphicobjects/GraphicObject.h"
#include "graphics/GraphicsServices.h"
#include "graphics/shaders/CShaderSystem.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

namespace {
// Highlight column of the shader variants; column 0 is the normal one.
constexpr uint32_t kHighlightColumn = 5;

// Gives null without a graphic system, for an unknown id, for a graphic without a root and for an
// invisible one. Callers may therefore use the root of a result unchecked.
GraphicObject* ShownGraphic(uint32_t id)
{
    const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    GraphicObject* graphic = graphics ? graphics->GetGraphic(id) : nullptr;
    if (!graphic || !graphic->GetRoot() ||
        (graphic->GetState() & GraphicObject::STATE_INVISIBLE) != 0)
    {
        return nullptr;
    }
    return graphic;
}

// Walks down through the nodes and sets the shader on each geometry it reaches; objects of other
// kinds are passed over.
void SetSubtreeShader(NiAVObject* object, NiShader* shader)
{
    if (auto* geometry = NiDynamicCast<NiGeometry>(object))
    {
        NiShaderCreator::SetShader(geometry, shader);
    }
    else if (auto* node = NiDynamicCast<NiNode>(object))
    {
        for (uint32_t c = 0; c < node->GetArrayCount(); ++c)
        {
            SetSubtreeShader(node->GetAt(c), shader);
        }
    }
}

bool DrawGraphicHighlighted(uint32_t id, NiCamera& camera)
{
    GraphicObject* graphic = ShownGraphic(id);
    if (!graphic)
    {
        return false;
    }
    graphic->SelectShaderVariant(kHighlightColumn, false);
    graphic->Cull(camera);
    // Column 0 has to be back before anything else draws this graphic, or it would stay
    // highlighted.
    graphic->SelectShaderVariant(0, false);
    return true;
}

bool DrawLimbHighlighted(const GameObject& object, const String& nodeName, NiCamera& camera)
{
    const uint32_t* parentId = object.FindVariableQuiet<uint32_t>(PARENTID);
    GraphicObject* parent = parentId ? ShownGraphic(*parentId) : nullptr;
    NiAVObject* node = parent ? parent->GetRoot()->FindChildByName(nodeName.c_str()) : nullptr;
    if (!node)
    {
        return false;
    }
    CShaderSystem& shaders = SHADERSYSTEM();
    // The parent's shader id serves twice: it selects the matching highlight shader and is the
    // shader put back after the draw.
    const auto own = static_cast<EShader>(parent->GetShaderId());
    SetSubtreeShader(node, shaders.GetShader(CShaderSystem::GetHighlightShader(own)));
    node->Cull(camera);
    SetSubtreeShader(node, shaders.GetShader(own));
    return true;
}
} // namespace

bool HighlightedObject::Draw(uint32_t id, NiCamera& camera, bool withChildren)
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    if (!object)
    {
        return false;
    }
    // The node name decides first, so such an object never reaches the child list below.
    if (const String* nodeName = object->FindVariableQuiet<String>(SOURCENODENAME))
    {
        return DrawLimbHighlighted(*object, *nodeName, camera);
    }
    const bool drawn = DrawGraphicHighlighted(id, camera);
    if (withChildren)
    {
        if (const auto* children = object->FindVariableQuiet<STDvector<uint32_t>>(CHILDIDLIST))
        {
            // Goes one level deep: the child lists of the children are not followed.
            for (const uint32_t child : *children)
            {
                DrawGraphicHighlighted(child, camera);
            }
        }
    }
    return drawn;
}
