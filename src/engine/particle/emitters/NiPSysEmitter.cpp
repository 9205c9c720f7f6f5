#include "engine/particle/emitters/NiPSysEmitter.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysRandom.h"
#include "engine/particle/NiParticleSystem.h"

#include <cmath>

NI_IMPLEMENT_CLASS(NiPSysEmitter, NiPSysModifier);

NiPSysEmitter::NiPSysEmitter(const char* name, uint32_t order, float speed, float speedVariation,
                             float declination, float declinationVariation, float planarAngle,
                             float planarAngleVariation, NiColorA initialColor, float initialRadius,
                             float lifeSpan, float lifeSpanVariation)
    : NiPSysModifier(name, order), m_fSpeed(speed), m_fSpeedVar(speedVariation),
      m_fDeclination(declination), m_fDeclinationVar(declinationVariation),
      m_fPlanarAngle(planarAngle), m_fPlanarAngleVar(planarAngleVariation),
      m_kInitialColor(initialColor), m_fRadius(initialRadius), m_fLifeSpan(lifeSpan),
      m_fLifeSpanVar(lifeSpanVariation)
{
}

void NiPSysEmitter::Update(float, NiPSysData*) {}

void NiPSysEmitter::Emit(float time, uint32_t count, const float* ages)
{
    NiPSysData* data = m_pkTarget ? m_pkTarget->GetPSysData() : nullptr;
    // Data loaded without positions has nowhere to put a particle.
    if (!data || !ages || !data->GetVertices() || !data->GetParticleInfo())
    {
        return;
    }
    NiPSysParticleRecord* records = data->GetParticleInfo();
    for (uint32_t i = 0; i < count; ++i)
    {
        const float age = ages[i];
        const float life = m_fLifeSpan + m_fLifeSpanVar * (NiPSysRandom::Unit() - 0.5f);
        if (age > life)
        {
            continue; // born dead: no slot is used
        }
        const uint16_t index = data->AddParticle();
        if (index == NiPSysData::kInvalidIndex)
        {
            return;
        }
        const float speed = m_fSpeed + m_fSpeedVar * (NiPSysRandom::Unit() - 0.5f);
        const float declination = m_fDeclination + m_fDeclinationVar * NiPSysRandom::Signed();
        const float planar = m_fPlanarAngle + m_fPlanarAngleVar * NiPSysRandom::Signed();

        NiPSysParticleRecord& record = records[index];
        record.m_usGeneration = 0;
        const float sinDeclination = std::sin(declination);
        record.m_kVelocity = NiPoint3(sinDeclination * std::cos(planar),
                                      sinDeclination * std::sin(planar), std::cos(declination)) *
                             speed;
        record.m_fAge = age;
        record.m_fLifeSpan = life;
        record.m_kRotationAxis = NiPoint3(1.0f, 0.0f, 0.0f);
        PlaceNewParticle(data->GetVertices()[index], record.m_kVelocity);
        if (NiColorA* colors = data->GetColors())
        {
            colors[index] = m_kInitialColor;
        }
        if (float* radii = data->GetRadii())
        {
            radii[index] = m_fRadius;
        }
        if (float* sizes = data->GetSizes())
        {
            sizes[index] = 1.0f;
        }
        // The first position update moves the particle through its age.
        record.m_fLastUpdate = time - age;
        m_pkTarget->InitializeNewParticle(index);
    }
}

NiXform NiPSysEmitter::FrameInParticleSpace(const NiAVObject* object) const
{
    NiXform frame;
    frame.m_Rotate = NiRotMatrix::IDENTITY;
    frame.m_Translate = NiPoint3(0.0f, 0.0f, 0.0f);
    frame.m_fScale = 1.0f;
    if (object && m_pkTarget)
    {
        NiXform inverseSystem;
        m_pkTarget->GetWorldTransform().Invert(inverseSystem);
        frame = inverseSystem * object->GetWorldTransform();
    }
    return frame;
}

void NiPSysEmitter::CopyFieldsTo(NiPSysEmitter* destination, NiCloneContext& context) const
{
    NiPSysModifier::CopyFieldsTo(destination, context);
    destination->m_fSpeed = m_fSpeed;
    destination->m_fSpeedVar = m_fSpeedVar;
    destination->m_fDeclination = m_fDeclination;
    destination->m_fDeclinationVar = m_fDeclinationVar;
    destination->m_fPlanarAngle = m_fPlanarAngle;
    destination->m_fPlanarAngleVar = m_fPlanarAngleVar;
    destination->m_kInitialColor = m_kInitialColor;
    destination->m_fRadius = m_fRadius;
    destination->m_fLifeSpan = m_fLifeSpan;
    destination->m_fLifeSpanVar = m_fLifeSpanVar;
}

void NiPSysEmitter::LoadBinary(NiSceneStream& stream)
{
    NiPSysModifier::LoadBinary(stream);
    m_fSpeed = stream.ReadFloat();
    m_fSpeedVar = stream.ReadFloat();
    m_fDeclination = stream.ReadFloat();
    m_fDeclinationVar = stream.ReadFloat();
    m_fPlanarAngle = stream.ReadFloat();
    m_fPlanarAngleVar = stream.ReadFloat();
    m_kInitialColor.LoadBinary(stream);
    m_fRadius = stream.ReadFloat();
    m_fLifeSpan = stream.ReadFloat();
    m_fLifeSpanVar = stream.ReadFloat();
}

void NiPSysEmitter::SaveBinary(NiSceneStream& stream)
{
    NiPSysModifier::SaveBinary(stream);
    stream.WriteFloat(m_fSpeed);
    stream.WriteFloat(m_fSpeedVar);
    stream.WriteFloat(m_fDeclination);
    stream.WriteFloat(m_fDeclinationVar);
    stream.WriteFloat(m_fPlanarAngle);
    stream.WriteFloat(m_fPlanarAngleVar);
    m_kInitialColor.SaveBinary(stream);
    stream.WriteFloat(m_fRadius);
    stream.WriteFloat(m_fLifeSpan);
    stream.WriteFloat(m_fLifeSpanVar);
}

bool NiPSysEmitter::IsEqual(const NiObject* other) const
{
    if (!NiPSysModifier::IsEqual(other))
    {
        return false;
    }
    const auto* emitter = static_cast<const NiPSysEmitter*>(other);
    return m_fSpeed == emitter->m_fSpeed && m_fSpeedVar == emitter->m_fSpeedVar &&
           m_fDeclination == emitter->m_fDeclination &&
           m_fDeclinationVar == emitter->m_fDeclinationVar &&
           m_fPlanarAngle == emitter->m_fPlanarAngle &&
           m_fPlanarAngleVar == emitter->m_fPlanarAngleVar &&
           m_kInitialColor == emitter->m_kInitialColor && m_fRadius == emitter->m_fRadius &&
           m_fLifeSpan == emitter->m_fLifeSpan && m_fLifeSpanVar == emitter->m_fLifeSpanVar;
}

void NiPSysEmitter::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysModifier::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysEmitter"));
    strings.push_back(NiDebugString("Speed", m_fSpeed));
    strings.push_back(NiDebugString("Speed Variation", m_fSpeedVar));
    strings.push_back(NiDebugString("Declination", m_fDeclination));
    strings.push_back(NiDebugString("Declination Variation", m_fDeclinationVar));
    strings.push_back(NiDebugString("Planar Angle", m_fPlanarAngle));
    strings.push_back(NiDebugString("Planar Angle Variation", m_fPlanarAngleVar));
    strings.push_back(NiDebugString("Initial Color", m_kInitialColor));
    strings.push_back(NiDebugString("Initial Radius", m_fRadius));
    strings.push_back(NiDebugString("Life Span", m_fLifeSpan));
    strings.push_back(NiDebugString("Life Span Variation", m_fLifeSpanVar));
}
