#pragma once
// A modifier that creates particles with initial speed and direction,
// colour, radius and life span, each with a random variation. A subclass
// decides where a particle starts and how its velocity is turned. The
// standard emitters emit only when the emitter controller calls Emit; game
// emitters may emit from their own Update.

#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiXform.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/NiPSysVariedValue.h"
#include "engine/particle/modifiers/NiPSysModifier.h"

#include <cstdint>

class NiAVObject;

class NiPSysEmitter : public NiFieldObject<NiPSysEmitter, NiPSysModifier>
{
    NI_DECLARE_ABSTRACT_FIELD_CLASS;

public:
    NiPSysEmitter(const char* name, uint32_t order, float speed, float speedVariation,
                  float declination, float declinationVariation, float planarAngle,
                  float planarAngleVariation, NiColorA initialColor, float initialRadius,
                  float lifeSpan, float lifeSpanVariation);
    // An emitter with the default emission settings: still, white particles
    // of radius 1 and no life span.
    NiPSysEmitter(const char* name, uint32_t order) : FieldObject(name, order) {}

    void Update(float time, NiPSysData* data) override;
    // Creates up to count particles aged ages[i] at time; a particle born
    // past its life is skipped, and a full system ends the call.
    virtual void Emit(float time, uint32_t count, const float* ages);

    float GetSpeed() const { return m_kSpeed.m_fValue; }
    void SetSpeed(float value) { m_kSpeed.m_fValue = value; }
    float GetSpeedVar() const { return m_kSpeed.m_fVariation; }
    void SetSpeedVar(float value) { m_kSpeed.m_fVariation = value; }
    float GetDeclination() const { return m_kDeclination.m_fValue; }
    void SetDeclination(float value) { m_kDeclination.m_fValue = value; }
    float GetDeclinationVar() const { return m_kDeclination.m_fVariation; }
    void SetDeclinationVar(float value) { m_kDeclination.m_fVariation = value; }
    float GetPlanarAngle() const { return m_kPlanarAngle.m_fValue; }
    void SetPlanarAngle(float value) { m_kPlanarAngle.m_fValue = value; }
    float GetPlanarAngleVar() const { return m_kPlanarAngle.m_fVariation; }
    void SetPlanarAngleVar(float value) { m_kPlanarAngle.m_fVariation = value; }
    const NiColorA& GetInitialColor() const { return m_kInitialColor; }
    void SetInitialColor(const NiColorA& value) { m_kInitialColor = value; }
    float GetInitialRadius() const { return m_fRadius; }
    void SetInitialRadius(float value) { m_fRadius = value; }
    float GetLifeSpan() const { return m_kLifeSpan.m_fValue; }
    void SetLifeSpan(float value) { m_kLifeSpan.m_fValue = value; }
    float GetLifeSpanVar() const { return m_kLifeSpan.m_fVariation; }
    void SetLifeSpanVar(float value) { m_kLifeSpan.m_fVariation = value; }

protected:
    NiPSysEmitter() = default;
    // Receives the new particle's velocity in the emitter's frame and writes
    // its position and velocity in the system's particle space.
    virtual void PlaceNewParticle(NiPoint3& position, NiPoint3& velocity) = 0;
    // The frame of a scene object expressed in the target system's particle
    // space; the identity without an object.
    NiXform FrameInParticleSpace(const NiAVObject* object) const;

    NiPSysVariedValue m_kSpeed;
    // Angles of the direction in radians: from the emitter's Z axis, and
    // about it from its X axis.
    NiPSysVariedValue m_kDeclination;
    NiPSysVariedValue m_kPlanarAngle;
    NiColorA m_kInitialColor{1.0f, 1.0f, 1.0f, 1.0f};
    float m_fRadius = 1.0f;
    NiPSysVariedValue m_kLifeSpan;
};

extern template class NiFieldObject<NiPSysEmitter, NiPSysModifier>;

using NiPSysEmitterPtr = NiRefPtr<NiPSysEmitter>;
