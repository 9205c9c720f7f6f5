/*
 * Maps two options onto the ground viewer and hands the rest to the base class, which is given the
 * next targets.
 */
#include "environment/ground/GroundOptionTargets.h"

#include "environment/ground/GroundViewer.h"

#include <algorithm>
#include <cmath>

bool GroundOptionTargets::Set(OptionTarget target, double value)
{
    switch (target)
    {
    case OptionTarget::TerrainResolution: {
        // The check comes before the cast, because converting NaN or a number beyond uint16_t is
        // undefined; a fraction is cut, so 3.7 becomes 3.
        if (!std::isfinite(value) || value < 0.0 || value > 65535.0)
        {
            return false;
        }
        const auto resolution = static_cast<uint16_t>(value);
        if (!m_kViewer.IsBuilt())
        {
            // Taken by the next build.
            m_kViewer.terrainResolution = std::clamp<uint16_t>(resolution, 1, 5);
            return true;
        }
        return m_kViewer.SetLevel(resolution);
    }
    case OptionTarget::DeepSeaEffect:
        m_kViewer.SetDeepSeaEffect(value != 0.0);
        return true;
    default:
        return ForwardingOptionTargets::Set(target, value);
    }
}

double GroundOptionTargets::Get(OptionTarget target) const
{
    switch (target)
    {
    case OptionTarget::TerrainResolution:
        return m_kViewer.terrainResolution;
    case OptionTarget::DeepSeaEffect:
        // Tells whether the effect is asked for, even when the shader versions rule it out.
        return (m_kViewer.flags & GroundViewer::kFlagDeepSea) != 0 ? 1.0 : 0.0;
    default:
        return ForwardingOptionTargets::Get(target);
    }
}
