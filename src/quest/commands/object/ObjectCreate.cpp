/*
 * Execute clears the marker from its present holders, then creates objects one at a time and hands
 * each to Settle. Settle gives an object with an item flag to the avatar's inventory; any other
 * goes to the user when asked, and then to a portal. The Step it returns decides whether the loop
 * goes on or the command ends with true or false. Objects settled before an early end stay as they
 * are.
 */
#include "quest/commands/object/ObjectCreate.h"

#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/economy/InventoryLink.h"
#include "parkdata/AppGameObject.h"
#include "quest/QuestCodes.h"
#include "quest/QuestSourceLog.h"
#include "quest/commands/ActiveAvatar.h"
#include "quest/commands/CommandObjects.h"
#include "quest/commands/CreationLimit.h"

#include <cinttypes>
#include <cstdio>

namespace {
// An object counts as an item when one of these flags is set.
constexpr const HashKey* kItemFlags[] = {&TOOL, &CARETOOL, &CURE, &FODDER, &TRAINTOOL, &CLOTHES};

bool IsCreatedItem(const GameObject& object)
{
    for (const HashKey* flag : kItemFlags)
    {
        if (object.GetFlag(*flag))
        {
            return true;
        }
    }
    return false;
}

// An address as a wide text stream prints a pointer.
String AddressText(const void* address)
{
    // Two hex digits for each byte plus the terminating zero: with 8-byte pointers that makes 17
    // characters, and the address 0x1A2B prints as 0000000000001A2B.
    char text[2 * sizeof(void*) + 1];
    std::snprintf(text, sizeof(text), "%0*" PRIXPTR, static_cast<int>(2 * sizeof(void*)),
                  reinterpret_cast<uintptr_t>(address));
    return String(text);
}

uint32_t AvatarIdOrZero()
{
    // Without an active avatar the callers pass 0 on as the owner id.
    const GameObjectPtr avatar = ActiveAvatar();
    return avatar ? avatar->id : 0;
}
} // namespace

ObjectCreate::ObjectCreate() : AppObjectCommand(COMMAND_OBJECTCREATE) {}

QuestParameters ObjectCreate::Parameters()
{
    // The list depends on the members at the time of the call: name and marker are listed only
    // while they are empty, and SavedIf gets its conditions as they stand at that moment.
    QuestParameters parameters;
    // Tags given by the target tags are not read again.
    if (m_sObjectName.empty())
    {
        parameters.push_back(
            QuestParameter::Required("objectname", &m_sObjectName, "Could not load object name"));
    }
    if (m_sObjectMarker.empty())
    {
        parameters.push_back(QuestParameter::Optional("objectmarker", &m_sObjectMarker));
    }
    parameters.insert(parameters.end(),
                      {QuestParameter::Optional("adduser", &m_bAddUser)
                           .SavedIf(m_bAddUser, "Could not save adduser flag"),
                       QuestParameter::Optional("entrancemarker", &m_sEntranceMarker)
                           .SavedIf(!m_sEntranceMarker.empty(), "Could not save object entrance"),
                       QuestParameter::Optional("objectnumber", &m_ulObjectNumber),
                       QuestParameter::Optional("addtouserinventory", &m_bAddToUserInventory)});
    return parameters;
}

bool ObjectCreate::Execute()
{
    // This has to run before the loop: Settle writes the same marker to the new objects, and a
    // later Unmark would clear it from them too.
    if (!m_sObjectMarker.empty())
    {
        Unmark();
    }
    // An object number of 0 counts as 1 before the limit is applied.
    const uint32_t count = CreationLimit::Apply(
        m_ulObjectNumber == 0 ? 1 : int64_t{m_ulObjectNumber}, u"Source\\ObjectCreate");
    for (uint32_t i = 0; i < count; ++i)
    {
        const GameObjectPtr object = CommandObjects::Create(m_sObjectName, m_sObjectFolder);
        if (!object)
        {
            return true;
        }
        const Step step = Settle(object);
        if (step != Step::next)
        {
            return step == Step::endTrue;
        }
    }
    return true;
}

void ObjectCreate::Unmark() const
{
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    STDvector<uint32_t> ids;
    // The ids are collected in full before a marker is cleared, so the clearing cannot disturb the
    // search. An id whose object or marker variable is not found is skipped.
    manager.CollectObjectIdsByMarker(ids, m_sObjectFolder, m_sObjectMarker);
    for (const uint32_t id : ids)
    {
        const GameObjectPtr holder = manager.FindObject(id);
        WString* marker = holder ? holder->FindVariableQuiet<WString>(OBJECTMARKER) : nullptr;
        if (!marker)
        {
            continue;
        }
        marker->clear();
        QuestSourceLog().Console("Unmarked [#]#", id, AddressText(holder.Get()));
    }
}

ObjectCreate::Step ObjectCreate::Settle(const GameObjectPtr& object) const
{
    const ParkServices& services = PARKSERVICES();
    InventoryLink* inventory = services.inventory;
    if (IsCreatedItem(*object))
    {
        AppGameObject::DeactivateObject(object, true);
        const uint32_t owner = AvatarIdOrZero();
        // A refusal, or a missing inventory link, removes the item and ends the command. With a
        // count of 3 and the second item refused, the first stays and the third is not created.
        if (!inventory || !inventory->CanAddItem(owner, m_sObjectName, m_sObjectFolder, true))
        {
            Refuse(*object, "Item (#/#) could not be added to user, destroying");
            return Step::endTrue;
        }
        inventory->AddItem(owner, object->id, true);
    }
    else
    {
        // Without "adduser" the user is not asked and the object goes straight on to its portal.
        if (m_bAddUser &&
            (!services.users || !services.users->AddAnimal(AvatarIdOrZero(), object->id, true)))
        {
            Refuse(*object, "Actor (#/#) could not be added to user, destroying");
            return Step::endTrue;
        }
        AppGameObject::SelectPortal(object, false, true, m_sEntranceMarker);
    }
    if (!m_sObjectMarker.empty())
    {
        // The marker is written only into a variable the object already has. Where there is none,
        // the object stays unmarked and the command goes on.
        if (WString* marker = object->FindVariableQuiet<WString>(OBJECTMARKER))
        {
            *marker = m_sObjectMarker;
        }
        else
        {
            QuestSourceLog().Debug("could not create object marker!");
        }
    }
    if (!m_bAddToUserInventory)
    {
        return Step::next;
    }
    // Only one object goes to the inventory, whatever the count.
    AppGameObject::DeactivateObject(object, true);
    if (!inventory || !inventory->AddItem(AvatarIdOrZero(), object->id, true))
    {
        QuestSourceLog().Console("Could not add object to user's inventory.");
        return Step::endFalse;
    }
    return Step::endTrue;
}

void ObjectCreate::Refuse(const GameObject& object, const char* message) const
{
    const uint32_t id = object.id;
    AppGameObject::RemoveObject(id, false, 0, true);
    QuestSourceLog().Console(message, m_sObjectName, m_sObjectFolder);
}
