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
    // Answers of the message boxes: the buttons of the first to third custom
    // label, and a place without a button.
    static constexpr int32_t kFirstLabel = 8;
    static constexpr int32_t kSecondLabel = 9;
    static constexpr int32_t kThirdLabel = 10;
    static constexpr int32_t kNoButton = 11;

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
