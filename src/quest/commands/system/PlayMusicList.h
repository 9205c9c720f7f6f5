#pragma once
// The quest command "playmusiclist": kept for the quest files that name it;
// the music goes on as it is.

#include "quest/Command.h"

class PlayMusicList : public Command
{
public:
    PlayMusicList();

    bool Execute() override;
};
