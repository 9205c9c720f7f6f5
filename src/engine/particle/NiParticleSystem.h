#pragma once
// A scene object that owns a set of particles and an ordered list of
// modifiers. Its update controller calls UpdateParticles with the scene
// time; the modifiers, run in ascending order, make particles appear, move,
// age and die. In world space the particles are stored in world
// coordinates, so the system's own world rotation and translation are
// dropped when it is drawn.

#include "engine/main/geometry/particles/NiParticles.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/modifiers/NiPSysModifier.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class NiParticleSystem : public NiFieldObject<NiParticleSystem, NiParticles>
{
    NI_DECLARE_FIELD_CLASS;

public:
    explicit NiParticleSystem(NiPSysData* data, bool worldSpace = true);
    ~NiParticleSystem() override;

    NiPSysData* GetPSysData() const { return static_cast<NiPSysData*>(m_spModelData.Get()); }

    // Inserted before the first modifier with a greater order, so equal
    // orders run in the order they were added; the name map then finds it
    // under its name (replacing an older entry of that name).
    void AddModifier(NiPSysModifier* modifier);
    // Takes the modifier out of the list and, where it is the one under its
    // name, out of the name map.
    void RemoveModifier(NiPSysModifier* modifier);
    uint32_t GetModifierCount() const { return static_cast<uint32_t>(m_kModifierList.size()); }
    NiPSysModifier* GetModifierAt(uint32_t index) const;
    NiPSysModifier* GetModifierByName(const char* name) const;

    // The per-update entry of the update controller.
    virtual void UpdateParticles(float time);
    // Kills every particle and lets every modifier reset.
    void ResetParticles();
    // Runs every modifier's hook for a new particle, in list order.
    void InitializeNewParticle(uint16_t index);

    bool GetWorldSpace() const { return m_bWorldSpace; }
    void SetWorldSpace(bool worldSpace) { m_bWorldSpace = worldSpace; }
    // -FLT_MAX until the first update and after every reset.
    float GetLastTime() const { return m_fLastTime; }
    bool GetResetSystem() const { return m_bResetSystem; }
    // Asks for a reset at the next update (the reset-on-loop controller).
    void SetResetSystem(bool reset) { m_bResetSystem = reset; }

    void SetPartialUpdateFlags(bool& selected, bool transformsFromAbove, bool& rigid) override;
    void UpdateTreeDown(float time, bool runControllers) override;
    void UpdateSelectedTreeDown(float time) override;
    void ComputeWorldTransform() override;
    void ComputeWorldBound() override;

    // The listed fields, then each modifier, and each entry of the name
    // map, against the other system's modifier of that name.
    bool IsEqual(const NiObject* other) const override;
    // The listed fields, then the copy's name map.
    void FinishCopy(NiCloneContext& context) override;

protected:
    NiParticleSystem() = default;
    bool IsCompatibleData(const NiGeometryData* data) const override
    {
        return NiClassRecord::IsKindOf(NiPSysData::ms_kClassRecord, data);
    }

    bool m_bWorldSpace = true;
    std::vector<NiPSysModifierPtr> m_kModifierList;
    std::unordered_map<std::string, NiPSysModifier*> m_kModifierMap;
    float m_fLastTime = -3.4028235e38f;
    bool m_bResetSystem = false;
};

extern template class NiFieldObject<NiParticleSystem, NiParticles>;

using NiParticleSystemPtr = NiRefPtr<NiParticleSystem>;
