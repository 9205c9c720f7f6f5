#pragma once
// The base of the end-of-mission commands: the text and caption keys of the
// box that asks the player how to go on, and the running level's name.

#include "core/Strings.h"
#include "quest/Command.h"

#include <cstdint>
#include <string_view>

class GuiManager;
class QuestMissionLink;

class MissionPromptCommand : public Command
{
public:
    // Reads "text", then "caption".
    QuestParameters Parameters() override;

    // The file name of a level path, after its last backslash or slash.
    static String LevelName(std::u16string_view path);

protected:
    explicit MissionPromptCommand(int32_t code) : Command(code) {}

    static GuiManager* Gui();
    static QuestMissionLink* Missions();

    WString m_sText;
    WString m_sCaption;
};
