#include "engine/animation/controllers/extradata/NiExtraDataController.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiObjectNET.h"
#include "engine/main/object/NiOwnedText.h"

#include <cstring>

NI_IMPLEMENT_CLASS(NiExtraDataController, NiSingleInterpController);

void NiExtraDataController::SetExtraDataName(const char* name)
{
    m_pcExtraDataName = NiCopyText(name);
}

void NiExtraDataController::ResolveExtraData()
{
    m_spExtraData = (m_pkTarget && m_pcExtraDataName)
                        ? m_pkTarget->GetExtraData(m_pcExtraDataName.get())
                        : nullptr;
}

void NiExtraDataController::SetTarget(NiObjectNET* target)
{
    m_spExtraData = nullptr;
    NiSingleInterpController::SetTarget(target);
    if (m_pkTarget)
    {
        ResolveExtraData();
    }
}

bool NiExtraDataController::InterpTargetIsCorrectType(NiObjectNET* target) const
{
    return target && m_pcExtraDataName && target->GetExtraData(m_pcExtraDataName.get());
}

void NiExtraDataController::CopyFieldsTo(NiExtraDataController* destination,
                                         NiCloneContext& context) const
{
    NiSingleInterpController::CopyFieldsTo(destination, context);
    destination->SetExtraDataName(m_pcExtraDataName.get());
}

void NiExtraDataController::FinishCopy(NiCloneContext& context)
{
    NiSingleInterpController::FinishCopy(context);
    NiObject* copied = nullptr;
    NiObject* extraCopy = nullptr;
    auto* copy = context.m_kCloneMap.GetAt(this, copied)
                     ? NiDynamicCast<NiExtraDataController>(copied)
                     : nullptr;
    if (copy && m_pkTarget && copy->m_pkTarget && m_spExtraData &&
        context.m_kCloneMap.GetAt(m_spExtraData, extraCopy))
    {
        copy->m_spExtraData = NiDynamicCast<NiExtraData>(extraCopy);
    }
}

void NiExtraDataController::LoadBinary(NiSceneStream& stream)
{
    NiSingleInterpController::LoadBinary(stream);
    m_pcExtraDataName = stream.ReadCString();
}

void NiExtraDataController::AfterLinkObjects(NiSceneStream& stream)
{
    NiSingleInterpController::AfterLinkObjects(stream);
    if (m_pkTarget)
    {
        ResolveExtraData();
    }
}

void NiExtraDataController::SaveBinary(NiSceneStream& stream)
{
    NiSingleInterpController::SaveBinary(stream);
    stream.WriteCString(m_pcExtraDataName.get());
}

bool NiExtraDataController::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiExtraDataController>(const_cast<NiObject*>(other));
    if (!NiSingleInterpController::IsEqual(other) || !typed ||
        !m_spExtraData != !typed->m_spExtraData ||
        (m_spExtraData && !m_spExtraData->IsEqual(typed->m_spExtraData)) ||
        !m_pcExtraDataName != !typed->m_pcExtraDataName)
    {
        return false;
    }
    return !m_pcExtraDataName ||
           std::strcmp(m_pcExtraDataName.get(), typed->m_pcExtraDataName.get()) == 0;
}

void NiExtraDataController::GetDebugStrings(NiDebugStrings& strings) const
{
    NiSingleInterpController::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiExtraDataController"));
    strings.push_back(
        NiDebugString("Extra Data Name", m_pcExtraDataName ? m_pcExtraDataName.get() : "NULL"));
}
