// Loads arbitrary bytes as a quest file, with a plain objective and a plain
// command registered for every code, saves the quest and checks its
// objectives: whatever the file holds, nothing crashes, hangs or allocates by
// a count the file gives.
#include "app/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/SingletonRegistry.h"
#include "core/XMLDocument.h"
#include "quest/Command.h"
#include "quest/Objective.h"
#include "quest/Quest.h"
#include "quest/QuestCodes.h"
#include "quest/QuestFactory.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
class FuzzObjective final : public Objective
{
public:
    FuzzObjective() : Objective(OBJECTIVE_ITEMEQUIPPED) {}
    bool Evaluate(const Objective& /*event*/) override { return false; }
};

class FuzzCommand final : public Command
{
public:
    FuzzCommand() : Command(COMMAND_ITEMGIVE) {}
    bool Execute() override { return true; }
};

void RegisterEverything()
{
    for (const QuestCode& row : kObjectiveCodes)
    {
        QuestFactory::RegisterObjective(row.code, &QuestFactory::CreateObjectiveOf<FuzzObjective>);
    }
    for (const QuestCode& row : kCommandCodes)
    {
        QuestFactory::RegisterCommand(row.code, &QuestFactory::CreateCommandOf<FuzzCommand>);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        ERRORLOG().SetConsoleFlag(false);
        RegisterEverything();
        // Created before the exit handler, so that the handler still finds it.
        EVENTSYSTEM();
        std::atexit([] { SingletonRegistry::Instance().DestroyAll(); });
        return true;
    }();
    (void)ready;

    XMLDocument file;
    if (!file.OpenFromMemory(std::string_view(reinterpret_cast<const char*>(data), size),
                             u"fuzz.qst") ||
        !file.OpenTag("quest", true))
    {
        return 0;
    }
    Quest quest(u"fuzz", 1);
    if (!quest.Load(&file, false))
    {
        return 0;
    }
    XMLDocument saved;
    if (!quest.Save(&saved))
    {
        std::abort(); // a loaded quest always saves
    }
    quest.CheckObjectives();
    quest.ExecutePreCommands(false);
    return 0;
}
