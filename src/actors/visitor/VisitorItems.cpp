/*
 * Passes both questions on: the item lookup goes to the park's inventory service under the owner's
 * id, the need for roofing to the visitor's shelter check.
 */
#include "actors/visitor/VisitorItems.h"

#include "actors/visitor/VisitorSatisfaction.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"

uint32_t VisitorItems::FindItem(const GameObject& owner, const WString& name,
                                const WString& folder) const
{
    const InventoryLink* inventory = PARKSERVICES().inventory;
    return inventory ? inventory->FindItem(owner.id, name, folder) : 0;
}

bool VisitorItems::NeedsRoofing(const GameObject& visitor) const
{
    return IsSeekingShelter(visitor);
}
