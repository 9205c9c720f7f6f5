/*
 * Passes the sound name and folder loaded from the quest's tags to the audio system. Both tags
 * must be loaded before Execute; without an audio system nothing is played, yet the command still
 * reports success.
 */
#include "quest/commands/system/PlaySingleSound.h"

#include "park/ParkServices.h"
#include "park/ui/AudioSystemLink.h"
#include "quest/QuestCodes.h"
#include "quest/RequiredLink.h"

PlaySingleSound::PlaySingleSound() : Command(COMMAND_PLAYSOUND) {}

QuestParameters PlaySingleSound::Parameters()
{
    return {QuestParameter::Required("name", &m_sName, "Could not load name parameter"),
            QuestParameter::Required("folder", &m_sFolder, "Could not load folder parameter")};
}

bool PlaySingleSound::Execute()
{
    if (AudioSystemLink* audio = RequiredLink(PARKSERVICES().audio, "AUDIOSYSTEM"))
    {
        audio->PlaySingleSound(m_sName, m_sFolder);
    }
    return true;
}
