#include "quest/commands/mission/MissionPromptCommand.h"

#include "ai/services/GuiManager.h"
#include "ai/services/ParkServices.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"
#include "quest/QuestMissionLink.h"
#include "quest/QuestServices.h"
#include "quest/RequiredLink.h"
#include "quest/WideTag.h"
#include "quest/commands/CommandLogs.h"

bool MissionPromptCommand::LoadParameters(XMLDocument* xml)
{
    if (!WideTag::Read(*xml, false, "text", m_sText))
    {
        SystemCommandsLog(__LINE__).Console("Could not load text parameter");
        return false;
    }
    if (!WideTag::Read(*xml, false, "caption", m_sCaption))
    {
        SystemCommandsLog(__LINE__).Console("Could not load caption parameter");
        return false;
    }
    return true;
}

String MissionPromptCommand::LevelName(std::u16string_view path)
{
    const size_t slash = path.find_last_of(u"\\/");
    const std::u16string_view name =
        slash == std::u16string_view::npos ? path : path.substr(slash + 1);
    return WideToNarrow(WString(name));
}

GuiManager* MissionPromptCommand::Gui()
{
    return RequiredLink(PARKSERVICES().gui, "GUIMANAGER");
}

QuestMissionLink* MissionPromptCommand::Missions()
{
    return RequiredLink(QUESTSERVICES().missions, "missions");
}
