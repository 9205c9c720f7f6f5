#pragma once
// The graphic system's side of the applied options: texture filtering,
// shadows, post-processing effects, level-of-detail factors and the other
// graphic switches go to the graphic system and the graphic settings; the
// options of other services (sound, terrain, GUI) go on to the targets
// given for them, and are taken without effect when there are none.

#include "app/options/OptionTargets.h"

class GraphicSystemImpl;

class GraphicOptionTargets : public OptionTargets
{
public:
    explicit GraphicOptionTargets(GraphicSystemImpl& system, OptionTargets* others = nullptr)
        : m_kSystem(system), m_pkOthers(others)
    {
    }

    bool Set(OptionTarget target, double value) override;
    double Get(OptionTarget target) const override;
    uint32_t GetAvailableFeatures() const override;
    uint32_t GetEnabledFeatures() const override;
    void SetEnabledFeatures(uint32_t bits) override;

private:
    void ApplyTextureFiltering();

    GraphicSystemImpl& m_kSystem;
    OptionTargets* m_pkOthers;
    // The water quality to use while the reflection is on.
    int32_t m_iWaterQuality = 2;
};
