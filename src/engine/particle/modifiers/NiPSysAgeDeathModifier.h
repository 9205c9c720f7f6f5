#pragma once
// Ages every particle by its elapsed time and removes those past their life
// span, optionally spawning children at the moment of death.

#include "engine/particle/modifiers/NiPSysModifier.h"
#include "engine/particle/modifiers/NiPSysSpawnModifier.h"

class NiPSysAgeDeathModifier : public NiPSysModifier
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiPSysAgeDeathModifier() = default;

    bool GetSpawnOnDeath() const { return m_bSpawnOnDeath; }
    void SetSpawnOnDeath(bool spawn) { m_bSpawnOnDeath = spawn; }
    NiPSysSpawnModifier* GetSpawnModifier() const { return m_spSpawnModifier; }
    void SetSpawnModifier(NiPSysSpawnModifier* modifier) { m_spSpawnModifier = modifier; }

    void Update(float time, NiPSysData* data) override;

    NiObject* CreateCopy(NiCloneContext& context) override;
    void FinishCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void LinkObjects(NiSceneStream& stream) override;
    bool RegisterForStream(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    bool m_bSpawnOnDeath = false;
    // Counted: a file may link a spawn modifier that nothing else holds. The
    // spawn modifier holds no modifier, so this makes no loop.
    NiPSysSpawnModifierPtr m_spSpawnModifier;
};

using NiPSysAgeDeathModifierPtr = NiRefPtr<NiPSysAgeDeathModifier>;
