#pragma once
// Shared pieces of the particle tests: the module started once, a modifier
// that records what the system asks of it, a plain emitter, and bytes of a
// saved scene.

#include "engine/particle/NiParticleSystem.h"
#include "engine/particle/emitters/NiPSysBoxEmitter.h"
#include "engine/particle/modifiers/NiPSysModifier.h"

#include <string>
#include <vector>

// The engine core and the particle module, started once.
void EnsureParticlesStarted();

// Appends "<name>:update", "<name>:reset" and "<name>:init" to a shared log.
class RecordingModifier : public NiPSysModifier
{
public:
    RecordingModifier(const char* name, uint32_t order, std::vector<std::string>& log)
        : NiPSysModifier(name, order), m_kLog(log)
    {
    }

    void Update(float time, NiPSysData*) override
    {
        m_fLastTime = time;
        m_kLog.push_back(std::string(GetName()) + ":update");
    }
    void InitializeNewParticle(NiPSysData*, uint16_t) override
    {
        m_kLog.push_back(std::string(GetName()) + ":init");
    }
    void OnSystemReset() override { m_kLog.push_back(std::string(GetName()) + ":reset"); }

    float m_fLastTime = 0.0f;

private:
    std::vector<std::string>& m_kLog;
};

// A system of maxCount particles in world space, none active.
NiParticleSystemPtr MakeSystem(uint16_t maxCount);

// A box emitter of no extent at the system's origin: particles start at the
// origin with the given speed straight along +Z and live lifeSpan seconds.
NiRefPtr<NiPSysBoxEmitter> MakePointEmitter(float speed, float lifeSpan);

// Makes count particles active at once, particle i at (i, 0, 0) with age i.
void FillActive(NiPSysData& data, uint16_t count);

// The root of a whole scene file.
NiObjectPtr LoadScene(const std::vector<char>& bytes);
