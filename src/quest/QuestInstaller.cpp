/*
 * Publishes the quest system in the park context before handing over its start and stop callbacks;
 * the start one refers to application, which must live until it has run.
 */
#include "quest/QuestInstaller.h"

#include "app/Application.h"
#include "app/services/ServiceInstaller.h"
#include "core/Singleton.h"
#include "park/ParkServices.h"
#include "quest/QuestSystem.h"

void QuestInstaller::Install(const Application& application)
{
    QuestSystem& quests = Singleton<QuestSystem>::Instance();
    PARKSERVICES().quests = &quests;
    ServiceInstaller::Install(
        "QUESTSYSTEM",
        [&application, &quests] {
            return quests.Initialize(application.m_initPathList, application.IsDeveloperMode());
        },
        [&quests] { quests.Release(); });
}
