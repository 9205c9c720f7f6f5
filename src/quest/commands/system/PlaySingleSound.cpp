#include "quest/commands/system/PlaySingleSound.h"

#include "ai/services/AudioSystemLink.h"
#include "ai/services/ParkServices.h"
#include "core/XMLDocument.h"
#include "quest/QuestCodes.h"
#include "quest/RequiredLink.h"
#include "quest/WideTag.h"
#include "quest/commands/CommandLogs.h"

PlaySingleSound::PlaySingleSound() : Command(COMMAND_PLAYSOUND) {}

bool PlaySingleSound::LoadParameters(XMLDocument* xml)
{
    if (!WideTag::Read(*xml, false, "name", m_sName))
    {
        SystemCommandsLog(__LINE__).Console("Could not load name parameter");
        return false;
    }
    if (!WideTag::Read(*xml, false, "folder", m_sFolder))
    {
        SystemCommandsLog(__LINE__).Console("Could not load folder parameter");
        return false;
    }
    return true;
}

bool PlaySingleSound::Execute()
{
    if (AudioSystemLink* audio = RequiredLink(PARKSERVICES().audio, "AUDIOSYSTEM"))
    {
        audio->PlaySingleSound(m_sName, m_sFolder);
    }
    return true;
}
