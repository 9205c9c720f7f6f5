#include "quest/commands/items/UnlockAchievement.h"

#include "ai/services/ParkServices.h"
#include "ai/services/UserManagerLink.h"
#include "core/DataImpl.h"
#include "core/ErrorImpl.h"
#include "core/XMLDocument.h"
#include "objects/DataRef.h"
#include "quest/QuestCodes.h"
#include "quest/WideTag.h"
#include "quest/commands/QuestCommandSources.h"

UnlockAchievement::UnlockAchievement() : Command(COMMAND_UNLOCKACHIEVEMENT) {}

bool UnlockAchievement::LoadParameters(XMLDocument* xml)
{
    if (!xml || !xml->GetParameter(false, "unlock", m_bUnlock))
    {
        return false;
    }
    if (!WideTag::Read(*xml, false, "objectname", m_sObjectName))
    {
        ERRORLOG().At(kItemCommandsSource, __LINE__).Console("Could not read achievement name");
        return false;
    }
    if (!WideTag::Read(*xml, false, "objectfolder", m_sObjectFolder))
    {
        ERRORLOG().At(kItemCommandsSource, __LINE__).Console("Could not read achievement folder");
        return false;
    }
    return true;
}

bool UnlockAchievement::Execute()
{
    if (!DATA().SelectFolderRecord(m_sObjectFolder, m_sObjectName))
    {
        return false;
    }
    const DataRef record(m_sObjectName, m_sObjectFolder);
    const GameObjectPtr& object = record.GetObject();
    const uint16_t* id =
        object ? object->FindVariableQuiet<uint16_t>(HashKeyCache::LookupOrAdd("achievementid"))
               : nullptr;
    UserManagerLink* users = PARKSERVICES().users;
    if (id && users)
    {
        if (m_bUnlock)
        {
            users->UnlockAchievement(*id);
        }
        else
        {
            users->LockAchievement(*id);
        }
    }
    return true;
}
