#pragma once
// The quest command "playnextmusic": goes on to the next title of the music
// list.

#include "quest/Command.h"

class PlayNextMusic : public Command
{
public:
    PlayNextMusic();

    bool Execute() override;
};
