#include "engine/animation/controllers/NiLookAtController.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiLookAtController, NiTimeController);
NI_IMPLEMENT_STREAM_CREATE(NiLookAtController)

void NiLookAtController::Update(float)
{
    auto* object = NiDynamicCast<NiAVObject>(m_pkTarget);
    if (!object || !m_pkLookAt || !GetActive())
    {
        return;
    }
    NiRotMatrix rotation;
    NiLookAtInterpolator::ComputeLookAtRotation(object, object->GetTranslate(), *m_pkLookAt,
                                                GetAxis(), GetFlip(), rotation);
    object->SetRotate(rotation);
}

bool NiLookAtController::TargetIsRequiredType() const
{
    return NiDynamicCast<NiAVObject>(m_pkTarget) != nullptr;
}

NiObject* NiLookAtController::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiLookAtController;
    CopyFieldsTo(copy, context);
    copy->m_usLookAtFlags = m_usLookAtFlags;
    copy->m_pkLookAt = m_pkLookAt;
    return copy;
}

void NiLookAtController::FinishCopy(NiCloneContext& context)
{
    NiTimeController::FinishCopy(context);
    NiObject* copied = nullptr;
    NiObject* lookAt = nullptr;
    auto* copy = context.m_kCloneMap.GetAt(this, copied) ? NiDynamicCast<NiLookAtController>(copied)
                                                         : nullptr;
    if (copy && m_pkLookAt && context.m_kCloneMap.GetAt(m_pkLookAt, lookAt))
    {
        copy->m_pkLookAt = NiDynamicCast<NiAVObject>(lookAt);
    }
}

void NiLookAtController::LoadBinary(NiSceneStream& stream)
{
    NiTimeController::LoadBinary(stream);
    if (stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 0, 1, 2))
    {
        m_usLookAtFlags = stream.ReadU16();
    }
    else
    {
        m_usLookAtFlags = static_cast<uint16_t>((stream.GetLegacyControllerFlags() >> 5) & 0xFF);
    }
    stream.ReadObjectLink();
}

void NiLookAtController::LinkObjects(NiSceneStream& stream)
{
    NiTimeController::LinkObjects(stream);
    m_pkLookAt = stream.LookupLinkedObjectAs<NiAVObject>();
}

void NiLookAtController::SaveBinary(NiSceneStream& stream)
{
    NiTimeController::SaveBinary(stream);
    stream.WriteU16(m_usLookAtFlags);
    stream.WriteLinkId(m_pkLookAt);
}

bool NiLookAtController::RegisterForStream(NiSceneStream& stream)
{
    if (!NiTimeController::RegisterForStream(stream))
    {
        return false;
    }
    if (m_pkLookAt)
    {
        m_pkLookAt->RegisterForStream(stream);
    }
    return true;
}

bool NiLookAtController::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiLookAtController>(const_cast<NiObject*>(other));
    return NiTimeController::IsEqual(other) && typed &&
           NiLookAtInterpolator::SameLookAt(m_pkLookAt, typed->m_pkLookAt);
}

void NiLookAtController::GetDebugStrings(NiDebugStrings& strings) const
{
    NiTimeController::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiLookAtController"));
}
