#include "engine/main/scene/NiCollisionObject.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiCollisionObject, NiObject);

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

void NiCollisionObject::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    stream.ReadObjectLink();
}

void NiCollisionObject::LinkObjects(NiSceneStream& stream)
{
    NiObject::LinkObjects(stream);
    m_pkSceneObject = stream.LookupLinkedObjectAs<NiAVObject>();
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

bool NiCollisionObject::RegisterForStream(NiSceneStream& stream)
{
    if (!NiObject::RegisterForStream(stream))
    {
        return false;
    }
    if (m_pkSceneObject)
    {
        m_pkSceneObject->RegisterForStream(stream);
    }
    return true;
}

void NiCollisionObject::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    stream.WriteLinkId(m_pkSceneObject);
}

bool NiCollisionObject::IsEqual(const NiObject* other) const
{
    if (!NiObject::IsEqual(other))
    {
        return false;
    }
    const auto* collision = static_cast<const NiCollisionObject*>(other);
    return (m_pkSceneObject == nullptr) == (collision->m_pkSceneObject == nullptr);
}

void NiCollisionObject::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiCollisionObject"));
    strings.push_back(NiDebugString("m_pkSceneObject", static_cast<const void*>(m_pkSceneObject)));
}

void NiCollisionObject::CopyFieldsTo(NiCollisionObject* destination, NiCloneContext& context) const
{
    NiObject::CopyFieldsTo(destination, context);
}
