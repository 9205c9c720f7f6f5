/*
 * Reads a quest from its XML element, writes it back, checks its objectives and runs its three
 * command lists. Load takes the scalars first and then the lists; the list code on both sides
 * shares kCommandLists and ItemName, so the names written are the names looked for.
 * CheckObjectives remembers one answer per objective, which makes m_objectives and m_lastResults
 * parallel vectors. Running lists are counted in m_lRunningLists, and both Clear and the last
 * ReleaseReference are postponed while that count is above zero.
 */
#include "quest/Quest.h"

#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/xml/XMLDocument.h"
#include "quest/Command.h"
#include "quest/Objective.h"
#include "quest/QuestCodes.h"
#include "quest/QuestFactory.h"
#include "quest/QuestSaveTag.h"
#include "quest/QuestSourceLog.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The names and messages of the three command lists.
struct CommandListText
{
    const char* element;
    const char* item;
    const char* countMissing;
    const char* createFailed;
    const char* countNotSaved;
    const char* typeNotSaved;
    const char* itemNotSaved;
};

// The row order is the list number that Load and Save count from 0 to 2. LoadCommands and
// SaveCommands pick the matching vector by the same number, so a row may not move alone.
constexpr CommandListText kCommandLists[] = {
    {"precommandlist", "pre", "Could not load precommand count", "Failed to create an precommand",
     "Could not save precommand count", "Could not save precommand code",
     "Could not save precommand #"},
    {"postcommandlist", "post", "Could not load postcommand count", "Failed to create a command",
     "Could not save postcommand count", "Could not save postcommand code",
     "Could not save postcommand #"},
    {"abortcommandlist", "abort", "Could not load abortcommand count",
     "Failed to create an abortcommand", "Could not save abortcommand count",
     "Could not save command code", "Could not save abortcommand #"},
};

// Caps only the upper end, because both conversions turn negative input away before they get here.
// Casting a double beyond the int32_t range would be undefined behaviour.
int32_t ClampToInt32(double value)
{
    return static_cast<int32_t>(std::min(value, double(std::numeric_limits<int32_t>::max())));
}

// The event system's tick length as the decimal it stands for (a float a
// little off 0.02 would turn 60 seconds into 2,999 ticks); one that is no
// positive length counts as the default, so that no conversion divides by zero.
double TickSeconds()
{
    const float tick = EVENTSYSTEM().GetTimerInterval();
    return tick > 0.0f ? std::round(double(tick) * 1e8) / 1e8 : 0.02;
}

// The whole part of a conversion, past the rounding error of the division.
int32_t WholeTicksOrSeconds(double value)
{
    // The 1e-6 rescues a result such as 2999.9999999, which becomes 3000, while a real fraction
    // such as 2999.5 still drops to 2999.
    return ClampToInt32(std::floor(value + 1e-6));
}

// The indexes below count of the items "<prefix><index>" the element holds,
// ascending. Only present items are visited, so a huge count costs nothing.
std::vector<uint32_t> PresentItems(XMLDocument& xml, std::string_view prefix, uint32_t count)
{
    std::vector<uint32_t> indexes;
    for (const String& name : xml.GetEntryNames())
    {
        const std::string_view text(name);
        // At most ten digits may follow the prefix: enough for every uint32_t, and few enough that
        // the sum below cannot overflow 64 bits.
        if (text.size() <= prefix.size() || text.size() > prefix.size() + 10 ||
            text.substr(0, prefix.size()) != prefix)
        {
            continue;
        }
        const std::string_view digits = text.substr(prefix.size());
        // A leading zero is refused because ItemName writes none: "obj01" would be taken as 1 and
        // then opened as "obj1".
        if (!std::all_of(digits.begin(), digits.end(),
                         [](char c) { return c >= '0' && c <= '9'; }) ||
            (digits.size() > 1 && digits.front() == '0'))
        {
            continue;
        }
        uint64_t index = 0;
        for (const char digit : digits)
        {
            index = index * 10 + static_cast<uint64_t>(digit - '0');
        }
        // With a count of 3, the items obj0, obj2 and obj7 give 0 and 2: the gap is passed over
        // and 7 is out of range.
        if (index < count)
        {
            indexes.push_back(static_cast<uint32_t>(index));
        }
    }
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

String ItemName(std::string_view prefix, size_t index)
{
    return String(prefix) + ToString(index);
}
} // namespace

Quest::Quest(const WString& name, int32_t id) : m_sName(name), m_lId(id), m_lKind(QUESTKIND_DEFAULT)
{
}

Quest::~Quest()
{
    Clear();
}

int32_t Quest::SecondsToTicks(int32_t seconds)
{
    if (seconds < 0)
    {
        return -1;
    }
    // With a tick of 0.02 seconds, 60 becomes 3000, and 100,000,000 is capped at 2,147,483,647
    // since 5,000,000,000 does not fit.
    return WholeTicksOrSeconds(seconds / TickSeconds());
}

int32_t Quest::TicksToSeconds(int32_t ticks)
{
    if (ticks < 0)
    {
        return -1;
    }
    // Part seconds are lost: at 0.02 seconds a tick, 149 ticks are 2.98 seconds and come back as
    // 2.
    return WholeTicksOrSeconds(ticks * TickSeconds());
}

bool Quest::Load(XMLDocument* xml, bool scalarsOnly)
{
    if (!xml)
    {
        return false;
    }
    if (m_sName.empty() && !xml->GetParameter(false, "name", m_sName))
    {
        QuestSourceLog().Console("Could not load quest name");
        return false;
    }
    if (!LoadScalars(*xml))
    {
        return false;
    }
    if (scalarsOnly)
    {
        return true;
    }
    if (!LoadObjectives(*xml))
    {
        return false;
    }
    for (int list = 0; list < 3; ++list)
    {
        if (!LoadCommands(*xml, list))
        {
            return false;
        }
    }
    return true;
}

bool Quest::LoadScalars(XMLDocument& xml)
{
    xml.GetParameter(true, "playernumber", m_lPlayerNumber);
    xml.GetParameter(true, "objectiveconjuction", m_bAllObjectivesNeeded);
    xml.GetParameter(true, "hidecontinuebutton", m_bHideContinueButton);
    xml.GetParameter(true, "hideclosebutton", m_bHideCloseButton);
    String kind;
    if (xml.GetParameter(true, "type", kind))
    {
        // The table answers 0 for an unknown keyword, so no valid kind may have that code. The
        // scalars read before this point stay set when the load fails here.
        m_lKind = QuestFactory::GetQuestKindCode(kind);
        if (m_lKind == 0)
        {
            QuestSourceLog().Console("invalid quest type!");
            return false;
        }
    }
    xml.GetParameter(true, "rewardname", m_sRewardName);
    xml.GetParameter(true, "rewardfolder", m_sRewardFolder);
    xml.GetParameter(true, "visible", m_bVisible);
    xml.GetParameter(true, "assignedlocation", m_sAssignedLocation);
    xml.GetParameter(true, "text", m_sText);
    String text;
    if (xml.GetParameter(true, "newstext", text))
    {
        m_sNewsText = NarrowToWide(text);
    }
    int32_t seconds = -1;
    xml.GetParameter(true, "timetolive", seconds);
    m_lTimeToLive = SecondsToTicks(seconds);
    xml.GetParameter(true, "aitimetolive", m_llAITimeToLive);
    xml.GetParameter(true, "questlevel", m_lQuestLevel);
    const std::pair<const char*, WString*> wideTexts[] = {
        {"iconname", &m_sIconName},
        {"iconfolder", &m_sIconFolder},
        {"fullfilledindication", &m_sFullfilledIndication}};
    // The variable text is reused from tag to tag, so the assignment depends on a successful read;
    // otherwise one tag's value could end up in the next member.
    for (const auto& [tag, target] : wideTexts)
    {
        if (xml.GetParameter(true, tag, text))
        {
            *target = NarrowToWide(text);
        }
    }
    return true;
}

bool Quest::LoadObjectives(XMLDocument& xml)
{
    // A quest without this element loads successfully and keeps the objectives it already has; the
    // vectors are emptied only once the element is open.
    if (!xml.OpenTag("objectivelist", true))
    {
        return true;
    }
    m_objectives.clear();
    m_lastResults.clear();
    uint32_t count = 0;
    bool loaded = xml.GetParameter(true, "count", count);
    if (!loaded)
    {
        QuestSourceLog().Console("Could not load objective count");
    }
    for (const uint32_t index : loaded ? PresentItems(xml, "obj", count) : std::vector<uint32_t>())
    {
        if (!xml.OpenTag(ItemName("obj", index), true))
        {
            continue;
        }
        std::unique_ptr<Objective> objective = QuestFactory::CreateObjective(&xml);
        xml.CloseTag();
        if (!objective)
        {
            QuestSourceLog().Console("Failed to create an objective");
            loaded = false;
            break;
        }
        m_objectives.push_back(std::move(objective));
        // Starting from false, an objective already fulfilled at the first check is reported as a
        // change. One entry is added per objective because CheckObjectives uses the same index for
        // both vectors.
        m_lastResults.push_back(false);
    }
    xml.CloseTag();
    return loaded;
}

bool Quest::LoadCommands(XMLDocument& xml, int list)
{
    const CommandListText& text = kCommandLists[list];
    if (!xml.OpenTag(text.element, true))
    {
        return true;
    }
    auto& commands = list == 0 ? m_preCommands : list == 1 ? m_postCommands : m_abortCommands;
    commands.clear();
    uint32_t count = 0;
    bool loaded = xml.GetParameter(true, "count", count);
    if (!loaded)
    {
        QuestSourceLog().Console(text.countMissing);
    }
    for (const uint32_t index :
         loaded ? PresentItems(xml, text.item, count) : std::vector<uint32_t>())
    {
        if (!xml.OpenTag(ItemName(text.item, index), true))
        {
            continue;
        }
        std::unique_ptr<Command> command = QuestFactory::CreateCommand(&xml);
        xml.CloseTag();
        if (!command)
        {
            // The commands created before the failing one stay in the list, and Load stops without
            // reading the lists that follow.
            QuestSourceLog().Console(text.createFailed);
            loaded = false;
            break;
        }
        commands.push_back(std::move(command));
    }
    xml.CloseTag();
    return loaded;
}

bool Quest::Save(XMLDocument* xml)
{
    if (!xml)
    {
        return false;
    }
    if (!SaveQuestTag(*xml, "objectiveconjuction", m_bAllObjectivesNeeded,
                      "Could not save conjuction") ||
        !SaveQuestTag(*xml, "name", m_sName, "Could not save name") ||
        !SaveQuestTag(*xml, "folder", m_sFolder, "Could not save folder") ||
        !SaveQuestTag(*xml, "creationtime", m_llCreationTime, "Could not save creation time"))
    {
        return false;
    }
    if (m_lKind != QUESTKIND_DEFAULT)
    {
        xml->Parameter("type", QuestFactory::GetQuestKindKeyword(m_lKind));
    }
    if (!m_sAssignedLocation.empty())
    {
        xml->Parameter("assignedlocation", m_sAssignedLocation);
    }
    if (m_lTimeToLive >= 0)
    {
        xml->Parameter("timetolive", TicksToSeconds(m_lTimeToLive));
    }
    if (m_lQuestLevel >= 0)
    {
        xml->Parameter("questlevel", m_lQuestLevel);
    }
    if (!m_sIconName.empty())
    {
        xml->Parameter("iconname", WideToNarrow(m_sIconName));
    }
    if (!m_sIconFolder.empty())
    {
        xml->Parameter("iconfolder", WideToNarrow(m_sIconFolder));
    }
    if (m_sFullfilledIndication != kDefaultFullfilledIndication)
    {
        xml->Parameter("fullfilledindication", WideToNarrow(m_sFullfilledIndication));
    }

    xml->OpenTag("objectivelist");
    if (!xml->Parameter("count", static_cast<uint32_t>(m_objectives.size())))
    {
        QuestSourceLog().Console("Could not save objective count");
        xml->CloseTag();
        return false;
    }
    for (size_t index = 0; index < m_objectives.size(); ++index)
    {
        xml->OpenTag(ItemName("obj", index));
        // A null or failing objective is logged but does not fail the save; within the list, only
        // an unwritten count does.
        if (!m_objectives[index] || !m_objectives[index]->Save(xml))
        {
            QuestSourceLog().Console("Could not save objective #", ToString(index));
        }
        xml->CloseTag();
    }
    xml->CloseTag();
    for (int list = 0; list < 3; ++list)
    {
        if (!SaveCommands(*xml, list))
        {
            return false;
        }
    }
    return true;
}

bool Quest::SaveCommands(XMLDocument& xml, int list)
{
    const CommandListText& text = kCommandLists[list];
    const auto& commands = list == 0 ? m_preCommands : list == 1 ? m_postCommands : m_abortCommands;
    xml.OpenTag(text.element);
    if (!xml.Parameter("count", static_cast<uint32_t>(commands.size())))
    {
        QuestSourceLog().Console(text.countNotSaved);
        xml.CloseTag();
        return false;
    }
    for (size_t index = 0; index < commands.size(); ++index)
    {
        xml.OpenTag(ItemName(text.item, index));
        // The type is written here, ahead of the command's own Save, because CreateCommand needs
        // that keyword to choose a creator on loading. A command that fails is logged, and the
        // save goes on.
        Command* command = commands[index].get();
        if (!command ||
            !xml.Parameter("type", QuestFactory::GetCommandKeyword(command->GetTypeCode())))
        {
            QuestSourceLog().Console(text.typeNotSaved);
        }
        else if (!command->Save(&xml))
        {
            QuestSourceLog().Console(text.itemNotSaved, ToString(index));
        }
        xml.CloseTag();
    }
    xml.CloseTag();
    return true;
}

bool Quest::CheckObjectives()
{
    m_bObjectivesChanged = false;
    if (m_objectives.empty())
    {
        return true;
    }
    // The neutral start of either rule: true until one objective is unfulfilled, or false until
    // one is fulfilled. A null objective has no say.
    bool result = m_bAllObjectivesNeeded;
    for (size_t index = 0; index < m_objectives.size(); ++index)
    {
        if (!m_objectives[index])
        {
            continue;
        }
        // Every objective is asked even when the result is settled, or the remembered answers
        // would go stale. With all needed, the answers true and false after a remembered false and
        // true set the changed flag and give false.
        const bool fulfilled = m_objectives[index]->IsFulfilled();
        if (fulfilled != m_lastResults[index])
        {
            m_bObjectivesChanged = true;
        }
        m_lastResults[index] = fulfilled;
        if (m_bAllObjectivesNeeded && !fulfilled)
        {
            result = false;
        }
        else if (!m_bAllObjectivesNeeded && fulfilled)
        {
            result = true;
        }
    }
    return result;
}

bool Quest::ExecutePreCommands(bool onLoadOnly)
{
    // With onLoadOnly, just the commands whose GetExecuteOnLoad is true run. The flag
    // m_bPreCommandsExecuted is not touched here.
    return ExecuteCommands(m_preCommands, onLoadOnly);
}

bool Quest::ExecutePostCommands()
{
    return ExecuteCommands(m_postCommands, false);
}

bool Quest::ExecuteAbortCommands()
{
    return ExecuteCommands(m_abortCommands, false);
}

bool Quest::ExecuteCommands(std::vector<std::unique_ptr<Command>>& commands, bool onLoadOnly)
{
    // A command may delete this quest: Clear and the last release wait until
    // the list has ended, and the rest of the list still runs.
    ++m_lRunningLists;
    bool result = true;
    for (const std::unique_ptr<Command>& command : commands)
    {
        if (command && (!onLoadOnly || command->GetExecuteOnLoad()))
        {
            // Execute stands first so that an earlier failure does not short-circuit it: with the
            // results true, false, true, all three commands run and the list returns false.
            result = command->Execute() && result;
        }
    }
    // A command can start another list of the same quest, so only the outermost one does the
    // postponed work. Clear is called with the count at zero and therefore acts.
    if (--m_lRunningLists == 0)
    {
        if (m_bClearPending)
        {
            Clear();
        }
        if (m_bDestroyPending)
        {
            // After this no member may be touched; result is a local and can still be returned.
            delete this;
        }
    }
    return result;
}

void Quest::Clear()
{
    // Emptying the vectors now could destroy the command being executed and invalidate the loop in
    // ExecuteCommands.
    if (m_lRunningLists > 0)
    {
        m_bClearPending = true;
        return;
    }
    m_bClearPending = false;
    m_objectives.clear();
    m_lastResults.clear();
    m_preCommands.clear();
    m_postCommands.clear();
    m_abortCommands.clear();
}

void Quest::ReleaseReference()
{
    // The count starts at 0, so a new quest lives until a first reference has been taken and given
    // back. It must be made with new, since it deletes itself.
    if (--m_lReferences >= 1)
    {
        return;
    }
    if (m_lRunningLists > 0)
    {
        m_bDestroyPending = true;
        return;
    }
    delete this;
}

WString Quest::GetText() const
{
    return NarrowToWide(m_sText);
}

bool Quest::GetIcon(WString& name, WString& folder) const
{
    // Half an icon does not count: name and folder are both needed, or else the first objective
    // that answers true supplies them.
    if (!m_sIconName.empty() && !m_sIconFolder.empty())
    {
        name = m_sIconName;
        folder = m_sIconFolder;
        return true;
    }
    for (const std::unique_ptr<Objective>& objective : m_objectives)
    {
        if (objective && objective->GetIcon(name, folder))
        {
            break;
        }
    }
    return true;
}
