#include "environment/SkyWaterOptionTargets.h"

#include "environment/ground/CExteriorAreaImpl.h"
#include "environment/water/WaterSurface.h"

bool SkyWaterOptionTargets::Set(OptionTarget target, double value)
{
    const bool on = value != 0.0;
    switch (target)
    {
    case OptionTarget::Clouds:
        m_kExterior.SetCloudsEnabled(on);
        return true;
    case OptionTarget::Panorama:
        m_kExterior.SetPanoramaEnabled(on);
        return true;
    case OptionTarget::Skydome:
        m_kExterior.SetSkydomeEnabled(on);
        return true;
    case OptionTarget::ExtAreaGround:
        m_kExterior.SetGroundEnabled(on);
        return true;
    case OptionTarget::WaterReflection:
        if (m_pkWater)
        {
            m_pkWater->SetReflection(on);
        }
        return true;
    default:
        return ForwardingOptionTargets::Set(target, value);
    }
}

double SkyWaterOptionTargets::Get(OptionTarget target) const
{
    const auto flag = [](bool on) { return on ? 1.0 : 0.0; };
    switch (target)
    {
    case OptionTarget::Clouds:
        return flag(m_kExterior.cloudsEnabled);
    case OptionTarget::Panorama:
        return flag(m_kExterior.panoramaEnabled);
    case OptionTarget::Skydome:
        return flag(m_kExterior.skydomeEnabled);
    case OptionTarget::ExtAreaGround:
        return flag(m_kExterior.groundEnabled);
    case OptionTarget::WaterReflection:
        return flag(m_pkWater && m_pkWater->GetReflection());
    default:
        return ForwardingOptionTargets::Get(target);
    }
}
