/*
 * Creates the requested objects one at a time and tries to hand over each before making the next.
 * Execute checks the record and the avatar, limits the number and cleans up, while Hand chooses
 * between the user's animals and the avatar's inventory. An object is either accepted by Hand or
 * removed in the same pass of the loop.
 */
#include "quest/commands/items/ItemGive.h"

#include "core/records/DataImpl.h"
#include "objects/Keywords.h"
#include "park/economy/InventoryLink.h"
#include "parkdata/AppGameObject.h"
#include "quest/QuestCodes.h"
#include "quest/commands/ActiveAvatar.h"
#include "quest/commands/CommandObjects.h"
#include "quest/commands/CreationLimit.h"

ItemGive::ItemGive() : Command(COMMAND_ITEMGIVE) {}

QuestParameters ItemGive::Parameters()
{
    return {QuestParameter::Required("objectname", &m_sObjectName, nullptr).Saved(nullptr),
            QuestParameter::Required("objectfolder", &m_sObjectFolder, nullptr).Saved(nullptr),
            QuestParameter::Required("objectnumber", &m_lObjectNumber, nullptr).Saved(nullptr)};
}

bool ItemGive::Execute()
{
    if (!DATA().SelectFolderRecord(m_sObjectFolder, m_sObjectName))
    {
        return true;
    }
    const GameObjectPtr avatar = ActiveAvatar();
    if (!avatar)
    {
        return true;
    }
    // An avatar's own kind is never given.
    if (m_sObjectFolder.find(u"avatar") != WString::npos && m_sObjectFolder == avatar->folderName)
    {
        return true;
    }
    // The loop runs on the limited number, not on the requested one: if 5 are asked for and the
    // limit returns 3, three objects are created.
    const uint32_t count = CreationLimit::Apply(m_lObjectNumber, u"Source\\ItemGive");
    for (uint32_t i = 0; i < count; ++i)
    {
        const GameObjectPtr object = CommandObjects::Create(m_sObjectName, m_sObjectFolder);
        if (!object)
        {
            // A failed creation ends the whole command, and objects handed over in earlier passes
            // stay given.
            return true;
        }
        // Given objects do not appear in the park.
        AppGameObject::DeactivateObject(object, true);
        // A refusal does not end the loop, so the next object is still created and offered.
        if (!Hand(*avatar, *object))
        {
            AppGameObject::RemoveObject(object->id, false, 0, true);
        }
    }
    return true;
}

bool ItemGive::Hand(const GameObject& avatar, const GameObject& object) const
{
    const ParkServices& services = PARKSERVICES();
    // The flag of the created object decides the way, not the folder name in the parameters.
    if (object.GetFlag(ANIMAL))
    {
        return services.users->AddAnimal(avatar.id, object.id, true);
    }
    InventoryLink* inventory = services.inventory;
    // The order matters: the null test guards both calls, and AddItem is reached only after
    // CanAddItem has agreed. A missing inventory counts as a refusal, so the caller removes the
    // object.
    return inventory && inventory->CanAddItem(avatar.id, m_sObjectName, m_sObjectFolder, true) &&
           inventory->AddItem(avatar.id, object.id, true);
}
