#pragma once
// The quest command "playsound": plays one sound file once, the music lowered
// meanwhile. Nothing is saved but "onload".

#include "core/Strings.h"
#include "quest/Command.h"

class PlaySingleSound : public Command
{
public:
    PlaySingleSound();

    bool Execute() override;
    QuestParameters Parameters() override;

private:
    WString m_sName;
    WString m_sFolder;
};
