#include "engine/animation/controllers/NiPathController.h"

#include "engine/animation/controllers/NiTransformController.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiPathController, NiTimeController);
NI_IMPLEMENT_STREAM_CREATE(NiPathController)

NiPathController::NiPathController() : m_spPath(new NiPathInterpolator) {}

void NiPathController::Update(float time)
{
    auto* object = NiDynamicCast<NiAVObject>(m_pkTarget);
    if (!object || ShouldSkipUpdate(time))
    {
        return;
    }
    // The translation, and the rotation when following; the scale stays.
    NiQuatTransform value;
    if (m_spPath->Update(m_fDerivedTime, object, value))
    {
        NiTransformController::WriteTransform(*object, value, 1.0f);
    }
}

bool NiPathController::TargetIsRequiredType() const
{
    return NiDynamicCast<NiAVObject>(m_pkTarget) != nullptr;
}

NiObject* NiPathController::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPathController;
    CopyFieldsTo(copy, context);
    NiPathInterpolator& path = *copy->m_spPath;
    m_spPath->CopySettingsTo(path);
    // The data objects are shared, as their copies are themselves.
    path.SetPercentageData(m_spPath->GetPercentageData());
    path.SetPathData(m_spPath->GetPathData());
    return copy;
}

void NiPathController::LoadBinary(NiSceneStream& stream)
{
    NiTimeController::LoadBinary(stream);
    if (stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 0, 1, 2))
    {
        m_spPath->SetFlags(stream.ReadU16());
    }
    else
    {
        m_spPath->SetFlags(static_cast<uint16_t>(stream.GetLegacyControllerFlags() >> 5));
    }
    m_spPath->LoadSettings(stream);
}

void NiPathController::LinkObjects(NiSceneStream& stream)
{
    NiTimeController::LinkObjects(stream);
    m_spPath->LinkData(stream);
}

void NiPathController::SaveBinary(NiSceneStream& stream)
{
    NiTimeController::SaveBinary(stream);
    m_spPath->SaveSettings(stream);
}

bool NiPathController::RegisterForStream(NiSceneStream& stream)
{
    if (!NiTimeController::RegisterForStream(stream))
    {
        return false;
    }
    m_spPath->RegisterData(stream);
    return true;
}

bool NiPathController::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiPathController>(const_cast<NiObject*>(other));
    return NiTimeController::IsEqual(other) && typed && m_spPath->IsEqual(typed->m_spPath);
}

void NiPathController::GetDebugStrings(NiDebugStrings& strings) const
{
    NiTimeController::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPathController"));
}
