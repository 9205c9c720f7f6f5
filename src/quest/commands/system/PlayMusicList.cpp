/*
 * Execute reports success without doing anything, so the quest carries on.
 */
#include "quest/commands/system/PlayMusicList.h"

#include "quest/QuestCodes.h"

PlayMusicList::PlayMusicList() : Command(COMMAND_PLAYMUSICLIST) {}

bool PlayMusicList::Execute()
{
    return true;
}
