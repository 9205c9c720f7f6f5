/*
 * Asks the audio link for the next piece of music; when RequiredLink gives null, nothing is
 * requested and the command still succeeds.
 */
#include "quest/commands/system/PlayNextMusic.h"

#include "park/ParkServices.h"
#include "park/ui/AudioSystemLink.h"
#include "quest/QuestCodes.h"
#include "quest/RequiredLink.h"

PlayNextMusic::PlayNextMusic() : Command(COMMAND_PLAYNEXTMUSIC) {}

bool PlayNextMusic::Execute()
{
    if (AudioSystemLink* audio = RequiredLink(PARKSERVICES().audio, "AUDIOSYSTEM"))
    {
        audio->PlayNextMusic();
    }
    return true;
}
