#pragma once
// The game's side of the quest system: registers the creators of every quest
// objective and command class and the builders of the events posted from
// below, turns the quest system's callbacks into screen output (instruction
// panel, player messages, quest list, radar map), turns GUI button presses
// and shown or hidden containers into objective events, and draws the day's
// random quest.
//
// It lives in the game area because it works on the game's own services: the
// user manager's quest list, the level settings and the campaign list.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "quest/QuestHandle.h"

#include <cstdint>

class MessageSystemLink;
class QuestSystem;

class AppQuestSystem
{
public:
    // Installs the callbacks in the quest system, the creators, event builders
    // and GUI hooks; false when a registration failed.
    bool Initialize(QuestSystem& system);

    static bool OnQuestFulfilled(QuestHandle quest);
    static bool OnQuestChanged(QuestHandle quest);
    static void OnQuestStarted(QuestHandle quest);
    static bool OnQuestExpired(QuestHandle quest);

    // A quest's start message at the front of the news, the kind as its type.
    static void PostQuestMessage(MessageSystemLink& messages, const WString& text, int32_t questId,
                                 int32_t kind);

    static void OnGuiButtonPressed(const String& name, const String& layer);
    static void OnGuiContainerShown(const String& container);
    static void OnGuiContainerHidden(const String& container);

    // The day's draw of a random quest for the active user; always false.
    static bool StartRandomQuest();
};

inline AppQuestSystem& APPQUESTSYSTEM()
{
    return Singleton<AppQuestSystem>::Instance();
}
