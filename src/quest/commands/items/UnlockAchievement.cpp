/*
 * Turns a record's name and folder into the numeric achievement id and passes that id to the user
 * manager. The quest therefore names a record and never the number itself. The "unlock" flag only
 * chooses between the two calls at the end.
 */
#include "quest/commands/items/UnlockAchievement.h"

#include "core/records/DataImpl.h"
#include "objects/DataRef.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "quest/QuestCodes.h"

UnlockAchievement::UnlockAchievement() : Command(COMMAND_UNLOCKACHIEVEMENT) {}

QuestParameters UnlockAchievement::Parameters()
{
    return {
        QuestParameter::Required("unlock", &m_bUnlock, nullptr),
        QuestParameter::Required("objectname", &m_sObjectName, "Could not read achievement name"),
        QuestParameter::Required("objectfolder", &m_sObjectFolder,
                                 "Could not read achievement folder")};
}

bool UnlockAchievement::Execute()
{
    // The existence test comes first, so that a wrong name is reported as a failure instead of
    // passing as a record without an id.
    if (!DATA().SelectFolderRecord(m_sObjectFolder, m_sObjectName))
    {
        return false;
    }
    const DataRef record(m_sObjectName, m_sObjectFolder);
    const GameObjectPtr& object = record.GetObject();
    // The pointer is null both when the record yields no object and when the object lacks the
    // variable. Either way nothing is changed and the command still returns true.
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
