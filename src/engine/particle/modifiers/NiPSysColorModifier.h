#pragma once
// Colours every particle from colour keys laid out over its normalised life
// (age / life span).

#include "engine/animation/data/NiColorData.h"
#include "engine/particle/modifiers/NiPSysModifier.h"

class NiPSysColorModifier : public NiPSysModifier
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiPSysColorModifier() = default;

    NiColorData* GetColorData() const { return m_spColorData; }
    // Also caches the times of the first and last keys.
    void SetColorData(NiColorData* data);

    void Update(float time, NiPSysData* data) override;

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void LinkObjects(NiSceneStream& stream) override;
    bool RegisterForStream(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    NiColorDataPtr m_spColorData;
    float m_fFirstKeyTime = 0.0f;
    float m_fLastKeyTime = 0.0f;
};

using NiPSysColorModifierPtr = NiRefPtr<NiPSysColorModifier>;
