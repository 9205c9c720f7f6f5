#pragma once
// The quest command "systemweathersim": imports a weather settings file, or
// pins the weather to one value; with "initialize" the weather follows at
// once instead of with the simulation's next step. Only "value" is saved.

#include "core/Strings.h"
#include "quest/Command.h"

class SystemWeatherSim : public Command
{
public:
    SystemWeatherSim();

    bool Execute() override;
    bool LoadParameters(XMLDocument* xml) override;
    QuestParameters Parameters() override;

private:
    bool m_bUseFile = false;
    bool m_bInitialize = false;
    WString m_sFile;
    float m_fValue = 0.0f;
};
