#include "engine/main/scene/NiCollisionObject.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/main/stream/NiSceneStream.h"

namespace {
// The scene object holds this one, so it is saved with it, compared only by
// whether there is one, and listed by its address.
struct SceneObjectRule
{
    static constexpr bool SavesTarget = true;
    static bool Same(const NiAVObject* a, const NiAVObject* b) { return !a == !b; }
    static void List(NiDebugStrings& strings, const char* label, const NiAVObject* object)
    {
        strings.push_back(NiDebugString(label, static_cast<const void*>(object)));
    }
};
} // namespace

// The link back is not copied: a copy is given its scene object by the copy
// of the scene object that holds it.
constexpr auto NiCollisionObject::Fields()
{
    return std::tuple{
        NiLinkField<SceneObjectRule>(&NiCollisionObject::m_pkSceneObject, "m_pkSceneObject")
            .Only(NI_FIELD_STREAM | NI_FIELD_COMPARE | NI_FIELD_DEBUG)};
}

NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(NiCollisionObject, NiObject);

NiCollisionObject::NiCollisionObject(NiAVObject* sceneObject)
{
    SetSceneObject(sceneObject);
}

void NiCollisionObject::SetSceneObject(NiAVObject* object)
{
    m_pkSceneObject = object;
    if (object && object->GetCollisionObject() != this)
    {
        object->SetCollisionObject(this);
    }
}

void NiCollisionObject::AfterLinkObjects(NiSceneStream& stream)
{
    NiObject::AfterLinkObjects(stream);
    // The link back holds no reference: a scene object that does not hold this
    // one may be gone while this one is still in use, so such a file is refused.
    if (m_pkSceneObject && m_pkSceneObject->GetCollisionObject() != this)
    {
        m_pkSceneObject = nullptr;
        stream.SetDamaged("a collision object links a scene object that does not hold it");
    }
}
