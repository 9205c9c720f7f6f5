#pragma once
// The base of every piece of particle behaviour. A particle system holds its
// modifiers in ascending order and, once per update, runs Update on each
// active one with the system's time and particle data. Within one update the
// elapsed time of particle i is time minus its record's last update time;
// only the position modifier advances that time, so every modifier before it
// sees the same elapsed time.

#include "engine/main/object/NiObject.h"
#include "engine/main/stream/NiFieldObject.h"

#include <cstdint>
#include <memory>

class NiParticleSystem;
class NiPSysData;

class NiPSysModifier : public NiFieldObject<NiPSysModifier, NiObject>
{
    NI_DECLARE_ABSTRACT_FIELD_CLASS;

public:
    NiPSysModifier(const char* name, uint32_t order);
    ~NiPSysModifier() override;

    virtual void Update(float time, NiPSysData* data) = 0;
    // For every particle an emitter or spawn creates, active or not.
    virtual void InitializeNewParticle(NiPSysData* data, uint16_t index);
    // When the system kills all its particles, active or not.
    virtual void OnSystemReset();
    virtual void SetActive(bool active);

    const char* GetName() const { return m_pcName.get(); }
    void SetName(const char* name);
    uint32_t GetOrder() const { return m_uiOrder; }
    void SetOrder(uint32_t order) { m_uiOrder = order; }
    // The owning system, set by NiParticleSystem::AddModifier; not counted.
    NiParticleSystem* GetSystemPointer() const { return m_pkTarget; }
    void SetSystemPointer(NiParticleSystem* target) { m_pkTarget = target; }
    bool GetActive() const { return m_bActive; }

protected:
    NiPSysModifier() = default;

    std::unique_ptr<char[]> m_pcName;
    uint32_t m_uiOrder = 0;
    NiParticleSystem* m_pkTarget = nullptr;
    bool m_bActive = true;
};

extern template class NiFieldObject<NiPSysModifier, NiObject>;

using NiPSysModifierPtr = NiRefPtr<NiPSysModifier>;
