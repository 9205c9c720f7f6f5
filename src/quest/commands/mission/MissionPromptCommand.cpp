/*
 * Supplies what the mission prompts share: the two text tags, the level name taken from a path,
 * and access to the GUI and missions links.
 */
#include "quest/commands/mission/MissionPromptCommand.h"

#include "core/StringConvert.h"
#include "park/ParkServices.h"
#include "park/ui/GuiManager.h"
#include "quest/QuestMissionLink.h"
#include "quest/QuestServices.h"
#include "quest/RequiredLink.h"

QuestParameters MissionPromptCommand::Parameters()
{
    return {QuestParameter::Required("text", &m_sText, "Could not load text parameter"),
            QuestParameter::Required("caption", &m_sCaption, "Could not load caption parameter")};
}

String MissionPromptCommand::LevelName(std::u16string_view path)
{
    // Whichever separator comes last counts, so "maps/campaign\one" gives "one". A path without a
    // separator is returned whole, one ending in a separator gives an empty name, and a file
    // extension is kept.
    const size_t slash = path.find_last_of(u"\\/");
    const std::u16string_view name =
        slash == std::u16string_view::npos ? path : path.substr(slash + 1);
    return WideToNarrow(WString(name));
}

// The result can be null, so callers test it before showing a box.
GuiManager* MissionPromptCommand::Gui()
{
    return RequiredLink(PARKSERVICES().gui, "GUIMANAGER");
}

QuestMissionLink* MissionPromptCommand::Missions()
{
    return RequiredLink(QUESTSERVICES().missions, "missions");
}
