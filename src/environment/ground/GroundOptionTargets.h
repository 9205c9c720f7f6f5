#pragma once
// The ground's options: "TerrainResolution" rebuilds the viewer's tiles at the
// new mesh subdivision when they exist (and is refused when they cannot be
// rebuilt), "Deepseaeffect" switches the deep-sea shading. Every other option
// goes on to the next set of targets.

#include "app/options/OptionTargets.h"

class GroundViewer;

class GroundOptionTargets : public OptionTargets
{
public:
    GroundOptionTargets(GroundViewer& viewer, OptionTargets* next)
        : m_kViewer(viewer), m_pkNext(next)
    {
    }

    bool Set(OptionTarget target, double value) override;
    double Get(OptionTarget target) const override;
    uint32_t GetAvailableFeatures() const override;
    uint32_t GetEnabledFeatures() const override;
    void SetEnabledFeatures(uint32_t bits) override;

private:
    GroundViewer& m_kViewer;
    OptionTargets* m_pkNext;
};
