#include "engine/particle/fields/NiPSysAirFieldModifier.h"

#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysData.h"

#include <cfloat>
#include <cmath>

NI_IMPLEMENT_CLASS(NiPSysAirFieldModifier, NiPSysFieldModifier);
NI_IMPLEMENT_STREAM_CREATE(NiPSysAirFieldModifier)

namespace {
constexpr float AirHalfPi = 1.57079633f;
} // namespace

NiPSysAirFieldModifier::NiPSysAirFieldModifier()
    : m_kLastFieldPosition(FLT_MAX, FLT_MAX, FLT_MAX), m_fLastFieldTime(FLT_MAX)
{
    SetDirection(NiPoint3(-1.0f, 0.0f, 0.0f));
}

void NiPSysAirFieldModifier::SetDirection(const NiPoint3& direction)
{
    m_kDirection = direction;
    m_kUnitDirection = direction;
    if (m_kUnitDirection.Unitize() == 0.0f)
    {
        m_kUnitDirection = NiPoint3(1.0f, 0.0f, 0.0f);
    }
}

void NiPSysAirFieldModifier::Update(float time, NiPSysData* data)
{
    NiXform frame;
    if (!GetFieldFrame(*data, frame))
    {
        return;
    }
    const NiPoint3 direction =
        m_bInheritRotation ? frame.m_Rotate * m_kUnitDirection : m_kUnitDirection;
    NiPoint3 fieldVelocity;
    const bool known = m_fLastFieldTime != FLT_MAX && m_kLastFieldPosition.x != FLT_MAX;
    if (known && time != m_fLastFieldTime)
    {
        fieldVelocity = (frame.m_Translate - m_kLastFieldPosition) *
                        (m_fInheritVelocity / (time - m_fLastFieldTime));
    }
    m_kLastFieldPosition = frame.m_Translate;
    m_fLastFieldTime = time;
    const NiPoint3 wind = fieldVelocity + direction * m_fMagnitude;
    const float windSpeed = wind.Length();

    if (windSpeed == 0.0f)
    {
        return;
    }
    const NiPoint3 windHeading = wind * (1.0f / windSpeed);
    const float spreadCosine = std::cos(m_fSpread * AirHalfPi);
    NiPSysParticleRecord* records = data->GetParticleInfo();
    const NiPoint3* positions = data->GetVertices();
    for (uint16_t i = 0; i < data->GetActiveVertexCount(); ++i)
    {
        NiPSysParticleRecord& record = records[i];
        const NiPoint3 offset = positions[i] - frame.m_Translate;
        if (!InRange(offset.SqrLength()))
        {
            continue;
        }
        NiPoint3 target = wind;
        if (m_bEnableSpread)
        {
            NiPoint3 outwards = offset;
            outwards.Unitize();
            if (outwards * windHeading < spreadCosine)
            {
                continue;
            }
            target = outwards * windSpeed;
        }
        // Only particles slower than the wind along it are pushed.
        if ((record.m_kVelocity - target) * target >= 0.0f)
        {
            continue;
        }
        float push = time - record.m_fLastUpdate;
        if (m_bUseMaxDistance && m_fAttenuation != 0.0f)
        {
            push *= std::pow(1.0f - offset.Length() / m_fMaxDistance, m_fAttenuation);
        }
        record.m_kVelocity += target * (push * m_fAirFriction);
    }
}

NiObject* NiPSysAirFieldModifier::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPSysAirFieldModifier;
    CopyFieldsTo(copy, context);
    copy->m_kLastFieldPosition = m_kLastFieldPosition;
    copy->m_fLastFieldTime = m_fLastFieldTime;
    copy->SetDirection(m_kDirection);
    copy->m_fAirFriction = m_fAirFriction;
    copy->m_fInheritVelocity = m_fInheritVelocity;
    copy->m_bInheritRotation = m_bInheritRotation;
    copy->m_bComponentOnly = m_bComponentOnly;
    copy->m_bEnableSpread = m_bEnableSpread;
    copy->m_fSpread = m_fSpread;
    return copy;
}

void NiPSysAirFieldModifier::LoadBinary(NiSceneStream& stream)
{
    NiPSysFieldModifier::LoadBinary(stream);
    NiPoint3 direction;
    direction.LoadBinary(stream);
    SetDirection(direction);
    m_fAirFriction = stream.ReadFloat();
    m_fInheritVelocity = stream.ReadFloat();
    m_bInheritRotation = stream.ReadBool();
    m_bComponentOnly = stream.ReadBool();
    m_bEnableSpread = stream.ReadBool();
    m_fSpread = stream.ReadFloat();
}

void NiPSysAirFieldModifier::SaveBinary(NiSceneStream& stream)
{
    NiPSysFieldModifier::SaveBinary(stream);
    m_kDirection.SaveBinary(stream);
    stream.WriteFloat(m_fAirFriction);
    stream.WriteFloat(m_fInheritVelocity);
    stream.WriteBool(m_bInheritRotation);
    stream.WriteBool(m_bComponentOnly);
    stream.WriteBool(m_bEnableSpread);
    stream.WriteFloat(m_fSpread);
}

bool NiPSysAirFieldModifier::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiPSysAirFieldModifier>(const_cast<NiObject*>(other));
    return NiPSysFieldModifier::IsEqual(other) && typed && m_kDirection == typed->m_kDirection &&
           m_fAirFriction == typed->m_fAirFriction &&
           m_fInheritVelocity == typed->m_fInheritVelocity &&
           m_bInheritRotation == typed->m_bInheritRotation &&
           m_bComponentOnly == typed->m_bComponentOnly &&
           m_bEnableSpread == typed->m_bEnableSpread && m_fSpread == typed->m_fSpread;
}

void NiPSysAirFieldModifier::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysFieldModifier::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysAirFieldModifier"));
    strings.push_back(NiDebugString("Direction", m_kDirection));
    strings.push_back(NiDebugString("Unit Direction", m_kUnitDirection));
    strings.push_back(NiDebugString("AirFriction", m_fAirFriction));
    strings.push_back(NiDebugString("Inherit Velocity", m_fInheritVelocity));
    strings.push_back(NiDebugString("Inherit Rotation", m_bInheritRotation));
    strings.push_back(NiDebugString("Component Only", m_bComponentOnly));
    strings.push_back(NiDebugString("Enable Spread", m_bEnableSpread));
    strings.push_back(NiDebugString("Spread", m_fSpread));
}
