#include "engine/animation/controllers/extradata/NiFloatsExtraDataController.h"

#include "engine/main/extradata/NiFloatsExtraData.h"

NI_IMPLEMENT_CLASS(NiFloatsExtraDataController, NiExtraDataController);
NI_IMPLEMENT_STREAM_CREATE(NiFloatsExtraDataController)

void NiFloatsExtraDataController::SetFloatsExtraDataIndex(int32_t index)
{
    m_iFloatsExtraDataIndex = index;
    m_kID.clear();
}

void NiFloatsExtraDataController::ReadTargetValue(float& value) const
{
    const auto* extra = NiDynamicCast<NiFloatsExtraData>(m_spExtraData.Get());
    value = (extra && m_iFloatsExtraDataIndex >= 0)
                ? extra->GetValue(uint32_t(m_iFloatsExtraDataIndex))
                : 0.0f;
}

void NiFloatsExtraDataController::Update(float time)
{
    float value = 0.0f;
    auto* extra = NiDynamicCast<NiFloatsExtraData>(m_spExtraData.Get());
    if (GetUpdateValue(time, value) && extra && m_iFloatsExtraDataIndex >= 0)
    {
        extra->SetValue(uint32_t(m_iFloatsExtraDataIndex), value);
    }
}

const char* NiFloatsExtraDataController::GetControllerID()
{
    if (!m_pcExtraDataName)
    {
        return nullptr;
    }
    if (m_kID.empty())
    {
        m_kID = std::string(m_pcExtraDataName.get()) + "[" +
                std::to_string(m_iFloatsExtraDataIndex) + "]";
    }
    return m_kID.c_str();
}

NiObject* NiFloatsExtraDataController::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiFloatsExtraDataController;
    CopyFieldsTo(copy, context);
    copy->m_iFloatsExtraDataIndex = m_iFloatsExtraDataIndex;
    return copy;
}

void NiFloatsExtraDataController::LoadBinary(NiSceneStream& stream)
{
    NiExtraDataController::LoadBinary(stream);
    SetFloatsExtraDataIndex(stream.ReadS32());
    if (HasOldDataLink(stream))
    {
        stream.ReadObjectLink();
    }
}

void NiFloatsExtraDataController::LinkObjects(NiSceneStream& stream)
{
    NiExtraDataController::LinkObjects(stream);
    AdoptOldData<NiFloatData, NiFloatInterpolator>(stream);
}

void NiFloatsExtraDataController::SaveBinary(NiSceneStream& stream)
{
    NiExtraDataController::SaveBinary(stream);
    stream.WriteS32(m_iFloatsExtraDataIndex);
}

bool NiFloatsExtraDataController::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiFloatsExtraDataController>(const_cast<NiObject*>(other));
    return NiExtraDataController::IsEqual(other) && typed &&
           m_iFloatsExtraDataIndex == typed->m_iFloatsExtraDataIndex;
}

void NiFloatsExtraDataController::GetDebugStrings(NiDebugStrings& strings) const
{
    NiExtraDataController::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiFloatsExtraDataController"));
    strings.push_back(NiDebugString("m_iFloatsExtraDataIndex", m_iFloatsExtraDataIndex));
}
