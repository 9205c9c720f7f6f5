/*
 * Counts what the avatar owns of one kind, through one of two sources. OnLoaded decides from the
 * kind's record whether user actors or inventory items are meant, and CountOwned follows that
 * choice at each check. OnLoaded must therefore run before the first check for an actor kind to be
 * counted properly.
 */
#include "quest/objectives/items/ItemsInInventory.h"

#include "core/StringConvert.h"
#include "objects/DataRef.h"
#include "objects/GameObject.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "park/online/UserManagerLink.h"
#include "quest/ObjectiveText.h"

void ItemsInInventory::OnLoaded(XMLDocument* /*xml*/)
{
    DataRef record(m_sObjectName, m_sObjectFolder);
    // A record that does not resolve, or has no such variable, leaves the kind treated as an
    // inventory item.
    if (record.Resolve() && record.HasVariable<bool>("actor"))
    {
        bool found = false;
        m_bIsActor = record.Get<bool>("actor", found, m_bIsActor);
    }
}

uint32_t ItemsInInventory::CountOwned(uint32_t avatarId) const
{
    if (m_bIsActor)
    {
        const UserManagerLink* users = PARKSERVICES().users;
        // A missing user manager gives 0 actors, just as a missing inventory below gives an empty
        // list.
        return users ? users->CountUserActors(avatarId, m_sObjectName, m_sObjectFolder,
                                              UserManagerLink::kAnyFlag)
                     : 0;
    }
    const InventoryLink* inventory = PARKSERVICES().inventory;
    uint32_t count = 0;
    for (const uint32_t id : inventory ? inventory->GetItemList(avatarId) : std::vector<uint32_t>())
    {
        count += IsThisItem(id) ? 1 : 0;
    }
    return count;
}

bool ItemsInInventory::IsFulfilled()
{
    const UserManagerLink* users = PARKSERVICES().users;
    const GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
    // Without an avatar the count is still taken, for id 0. With -1 wanted, a count of 0 passes
    // for actors but fails for items, where -1 converts to 4294967295.
    const uint32_t count = CountOwned(avatar ? avatar->id : 0);
    // Actors compare as signed numbers, inventory items as unsigned ones.
    m_bFullfilled = m_bIsActor ? static_cast<int32_t>(count) >= m_lNumObjects
                               : count >= static_cast<uint32_t>(m_lNumObjects);
    return m_bFullfilled;
}

WString ItemsInInventory::GetDisplayString() const
{
    // The flag is false only for exactly 1, so 0 and 3 choose the same form of the text.
    const WString item =
        ObjectiveText::CountedText(m_sObjectFolder, m_sObjectName, m_lNumObjects != 1);
    return ObjectiveText::FormatInObjectiveSection(m_sText, {ToWString(m_lNumObjects), item});
}

QuestParameters ItemsInInventory::Parameters()
{
    return {QuestParameter::Required("objectnumber", &m_lNumObjects, "Could not load m_lNumObjects")
                .Saved("Could not save m_lNumObjects")};
}
