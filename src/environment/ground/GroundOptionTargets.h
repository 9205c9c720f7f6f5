#pragma once
// The ground's options: "TerrainResolution" rebuilds the viewer's tiles at the
// new mesh subdivision when they exist (and is refused when they cannot be
// rebuilt), "Deepseaeffect" switches the deep-sea shading. Every other option
// goes on to the next set of targets.

#include "environment/ForwardingOptionTargets.h"

class GroundViewer;

class GroundOptionTargets : public ForwardingOptionTargets
{
public:
    GroundOptionTargets(GroundViewer& viewer, OptionTargets* next)
        : ForwardingOptionTargets(next), m_kViewer(viewer)
    {
    }

    bool Set(OptionTarget target, double value) override;
    double Get(OptionTarget target) const override;

private:
    GroundViewer& m_kViewer;
};
