#pragma once
// Ages every particle by its elapsed time and removes those past their life
// span, optionally spawning children at the moment of death.

#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/modifiers/NiPSysModifier.h"
#include "engine/particle/modifiers/NiPSysSpawnModifier.h"

class NiPSysAgeDeathModifier : public NiFieldObject<NiPSysAgeDeathModifier, NiPSysModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysAgeDeathModifier() = default;

    bool GetSpawnOnDeath() const { return m_bSpawnOnDeath; }
    void SetSpawnOnDeath(bool spawn) { m_bSpawnOnDeath = spawn; }
    NiPSysSpawnModifier* GetSpawnModifier() const { return m_spSpawnModifier; }
    void SetSpawnModifier(NiPSysSpawnModifier* modifier) { m_spSpawnModifier = modifier; }

    void Update(float time, NiPSysData* data) override;

private:
    bool m_bSpawnOnDeath = false;
    // Counted: a file may link a spawn modifier that nothing else holds. The
    // spawn modifier holds no modifier, so this makes no loop.
    NiPSysSpawnModifierPtr m_spSpawnModifier;
};

extern template class NiFieldObject<NiPSysAgeDeathModifier, NiPSysModifier>;

using NiPSysAgeDeathModifierPtr = NiRefPtr<NiPSysAgeDeathModifier>;
