#include "quest/commands/system/EcoSimAmountCommand.h"

#include "core/XMLDocument.h"
#include "quest/commands/CommandLogs.h"

bool EcoSimAmountCommand::LoadParameters(XMLDocument* xml)
{
    if (!xml->GetParameter(false, "amount", m_lAmount))
    {
        SystemCommandsLog(__LINE__).Console("Could not load amount");
        return false;
    }
    return true;
}

bool EcoSimAmountCommand::SaveParameters(XMLDocument* xml)
{
    if (!xml->Parameter("amount", m_lAmount))
    {
        SystemCommandsLog(__LINE__).Console("Could not save amount");
        return false;
    }
    return true;
}
