#include "quest/QuestInstaller.h"

#include "app/Application.h"
#include "app/services/ServiceInstaller.h"
#include "park/ParkServices.h"
#include "quest/QuestSystem.h"

void QuestInstaller::Install(const Application& application)
{
    PARKSERVICES().quests = &QUESTSYSTEM();
    ServiceInstaller::Install(
        "QUESTSYSTEM",
        [&application] {
            return QUESTSYSTEM().Initialize(application.m_initPathList,
                                            application.IsDeveloperMode());
        },
        [] { QUESTSYSTEM().Release(); });
}
