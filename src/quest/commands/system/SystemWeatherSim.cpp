#include "quest/commands/system/SystemWeatherSim.h"

#include "ai/weather/CAIWeatherSystemImpl.h"
#include "core/XMLDocument.h"
#include "quest/QuestCodes.h"
#include "quest/WideTag.h"
#include "quest/commands/CommandLogs.h"

SystemWeatherSim::SystemWeatherSim() : Command(COMMAND_SYSTEMWEATHERSIM) {}

bool SystemWeatherSim::LoadParameters(XMLDocument* xml)
{
    m_bUseFile = WideTag::Read(*xml, true, "file", m_sFile);
    if (!m_bUseFile)
    {
        m_sFile.clear();
        if (!xml->GetParameter(false, "value", m_fValue))
        {
            SystemCommandsLog(__LINE__).Console("Could not load value");
            return false;
        }
    }
    xml->GetParameter(true, "initialize", m_bInitialize);
    return true;
}

bool SystemWeatherSim::SaveParameters(XMLDocument* xml)
{
    if (!xml->Parameter("value", m_fValue))
    {
        SystemCommandsLog(__LINE__).Console("Could not save value");
        return false;
    }
    return true;
}

bool SystemWeatherSim::Execute()
{
    CAIWeatherSystemImpl& weather = AIWEATHERSYSTEM();
    if (m_bUseFile)
    {
        weather.ImportSettings(m_sFile, true);
    }
    else
    {
        weather.bounds[CAIWeatherSystemImpl::kMaxWeather] = m_fValue;
        weather.bounds[CAIWeatherSystemImpl::kMinWeather] = m_fValue;
    }
    if (m_bInitialize)
    {
        weather.Synchronize();
    }
    return true;
}
