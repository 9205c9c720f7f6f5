/*
 * Creates particles for an emitter and supplies the frame for placing them. Emit draws a life
 * span, claims a slot in the system's data, fills in the record and the optional arrays, and then
 * lets the system initialise the particle. Derived emitters choose the position through
 * PlaceNewParticle.
 */
#include "engine/particle/emitters/NiPSysEmitter.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysPairField.h"
#include "engine/particle/NiParticleSystem.h"

#include <cmath>

constexpr auto NiPSysEmitter::Fields()
{
    return std::tuple{
        NiPSysPairField(&Self::m_kSpeed, "Speed", "Speed Variation"),
        NiPSysPairField(&Self::m_kDeclination, "Declination", "Declination Variation"),
        NiPSysPairField(&Self::m_kPlanarAngle, "Planar Angle", "Planar Angle Variation"),
        NiField(&Self::m_kInitialColor, "Initial Color"),
        NiField(&Self::m_fRadius, "Initial Radius"),
        NiPSysPairField(&Self::m_kLifeSpan, "Life Span", "Life Span Variation"),
    };
}

NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(NiPSysEmitter, NiPSysModifier);

NiPSysEmitter::NiPSysEmitter(const char* name, uint32_t order, float speed, float speedVariation,
                             float declination, float declinationVariation, float planarAngle,
                             float planarAngleVariation, NiColorA initialColor, float initialRadius,
                             float lifeSpan, float lifeSpanVariation)
    : FieldObject(name, order), m_kSpeed{speed, speedVariation},
      m_kDeclination{declination, declinationVariation}, m_kPlanarAngle{planarAngle,
                                                                        planarAngleVariation},
      m_kInitialColor(initialColor),
      m_fRadius(initialRadius), m_kLifeSpan{lifeSpan, lifeSpanVariation}
{
}

// Nothing to do per modifier update; particles are created through Emit.
void NiPSysEmitter::Update(float, NiPSysData*) {}

// When not null, ages must hold at least count entries.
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
        // How long before time the particle was born: at time 10, an age of 0.25 gives a last
        // update of 9.75.
        const float age = ages[i];
        // Drawn before a slot is claimed, so a particle born dead costs one life-span draw and no
        // slot. Age 0.5 against life 0.4 is skipped; equal values are kept.
        const float life = m_kLifeSpan.DrawCentred();
        if (age > life)
        {
            continue; // born dead: no slot is used
        }
        const uint16_t index = data->AddParticle();
        if (index == NiPSysData::kInvalidIndex)
        {
            // The data is full, so the remaining ages are dropped.
            return;
        }
        const float speed = m_kSpeed.DrawCentred();
        const float declination = m_kDeclination.DrawSpread();
        const float planar = m_kPlanarAngle.DrawSpread();

        NiPSysParticleRecord& record = records[index];
        record.m_usGeneration = 0;
        const float sinDeclination = std::sin(declination);
        // A unit direction from two angles, scaled by speed: declination 0 points along Z, and a
        // quarter turn with planar angle 0 points along X.
        record.m_kVelocity = NiPoint3(sinDeclination * std::cos(planar),
                                      sinDeclination * std::sin(planar), std::cos(declination)) *
                             speed;
        record.m_fAge = age;
        record.m_fLifeSpan = life;
        record.m_kRotationAxis = NiPoint3(1.0f, 0.0f, 0.0f);
        // The velocity must be set by now, as placement receives it together with the position.
        PlaceNewParticle(data->GetVertices()[index], record.m_kVelocity);
        // Colours, radii and sizes are optional arrays; a null one is skipped.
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
        // Comes last, so the system sees a completely filled particle.
        m_pkTarget->InitializeNewParticle(index);
    }
}

NiXform NiPSysEmitter::FrameInParticleSpace(const NiAVObject* object) const
{
    NiXform frame;
    frame.m_Rotate = NiRotMatrix::IDENTITY;
    frame.m_Translate = NiPoint3(0.0f, 0.0f, 0.0f);
    frame.m_fScale = 1.0f;
    // Without an object or a target, the identity frame is returned.
    if (object && m_pkTarget)
    {
        NiXform inverseSystem;
        m_pkTarget->GetWorldTransform().Invert(inverseSystem);
        // Object to world, then world to system: an object at X 5 and a system at X 3, both
        // unrotated and unscaled, give a translation of 2.
        frame = inverseSystem * object->GetWorldTransform();
    }
    return frame;
}
