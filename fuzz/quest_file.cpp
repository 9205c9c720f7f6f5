// Loads arbitrary bytes as a quest file, with the game's creators of every
// objective and command class registered as the game registers them, saves
// the quest, checks its objectives and runs its command lists on a small
// park of bare objects: whatever the file holds, nothing crashes, hangs or
// allocates by a count the file gives.
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/MTRand.h"
#include "core/Singleton.h"
#include "core/SingletonRegistry.h"
#include "core/records/DataImpl.h"
#include "core/xml/XMLDocument.h"
#include "economy/EcoSimImpl.h"
#include "economy/Statistic.h"
#include "game/level/LevelSettings.h"
#include "game/quests/AppQuestSystem.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ParkServices.h"
#include "quest/Quest.h"
#include "quest/QuestServices.h"
#include "quest/QuestSystem.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
// Three objects of the record "deer" in "animals" with a value of each
// common type, which the commands select by name.
void MakeFuzzPark()
{
    for (int k = 0; k < 3; ++k)
    {
        GameObjectPtr object(NewGameObject(u"deer", u"animals"));
        object->AddVariable<float>("health", 0.5f);
        object->AddVariable<int32_t>("age", 3);
        object->AddVariable<String>("disease", String());
        object->AddVariable<WString>("objectmarker", u"herd");
        GAMEOBJECTMANAGER().AddObject(object);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        ERRORLOG().SetConsoleFlag(false);
        QuestSystem& quests = Singleton<QuestSystem>::Instance();
        PARKSERVICES().quests = &quests;
        PARKSERVICES().levelSettings = &Singleton<LevelSettings>::Instance();
        if (!APPQUESTSYSTEM().Initialize(quests))
        {
            std::abort();
        }
        // Created before the exit handler, so that the handler still finds
        // them: every service the commands reach.
        EVENTSYSTEM();
        AITIME();
        LANGUAGE();
        PARKSERVICES();
        QUESTSERVICES();
        MTRAND();
        DATA();
        PARKSERVICES().ecoSim = &Singleton<EcoSimImpl>::Instance();
        static Statistic statistics;
        PARKSERVICES().statistics = &statistics;
        GLOBALDATE();
        AIWEATHERSYSTEM();
        OBJECTSUBORDINATOR();
        MakeFuzzPark();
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
    quest.ExecutePostCommands();
    quest.ExecuteAbortCommands();
    return 0;
}
