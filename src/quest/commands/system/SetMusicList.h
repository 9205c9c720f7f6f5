#pragma once
// The quest command "setmusiclist": replaces the music list; an empty list
// stops the music.

#include "core/Strings.h"
#include "quest/Command.h"

class SetMusicList : public Command
{
public:
    SetMusicList();

    bool Execute() override;
    QuestParameters Parameters() override;

private:
    StringList m_musicList;
};
