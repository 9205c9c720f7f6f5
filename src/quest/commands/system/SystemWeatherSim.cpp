/*
 * Applies either a weather settings file or one fixed value. LoadParameters decides which by the
 * "file" tag, and Execute relies on the flag it leaves behind.
 */
#include "quest/commands/system/SystemWeatherSim.h"

#include "ai/weather/CAIWeatherSystemImpl.h"
#include "core/xml/XMLDocument.h"
#include "quest/QuestCodes.h"
#include "quest/QuestSourceLog.h"
#include "quest/WideTag.h"

SystemWeatherSim::SystemWeatherSim() : Command(COMMAND_SYSTEMWEATHERSIM) {}

bool SystemWeatherSim::LoadParameters(XMLDocument* xml)
{
    // A "file" tag takes precedence, and "value" is then not demanded. Without one, "value" is
    // required and a missing one fails the load.
    m_bUseFile = WideTag::Read(*xml, true, "file", m_sFile);
    if (!m_bUseFile)
    {
        m_sFile.clear();
        if (!xml->GetParameter(false, "value", m_fValue))
        {
            QuestSourceLog().Console("Could not load value");
            return false;
        }
    }
    return Command::LoadParameters(xml);
}

QuestParameters SystemWeatherSim::Parameters()
{
    // "value" is save-only here because LoadParameters reads it by hand, depending on "file".
    return {QuestParameter::SaveOnly("value", &m_fValue).Saved("Could not save value"),
            QuestParameter::Optional("initialize", &m_bInitialize)};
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
        // Setting both bounds alike leaves no range: 0.4 makes the lowest and the highest weather
        // 0.4.
        weather.bounds[CAIWeatherSystemImpl::kMaxWeather] = m_fValue;
        weather.bounds[CAIWeatherSystemImpl::kMinWeather] = m_fValue;
    }
    if (m_bInitialize)
    {
        weather.Synchronize();
    }
    return true;
}
