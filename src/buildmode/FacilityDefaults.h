#pragma once
// The starting state of a newly built facility: its fee, which of its
// upgrades are open and, for a vendor, the fees and open flags of the items
// it provides. Each list is written only where it has entries, however many
// entries the list it is indexed along holds.

class GameObject;

// FEE takes DEFAULTFEE; the upgrades' open flags are cleared, and the first is set again
// for a facility that provides items.
void ResetFeeAndUpgrades(GameObject& facility);
// A vendor's provided items get their default fees from the item registry and are closed,
// all but the first; an entry the registry does not know is logged and left as it is.
void OpenProvidedItems(GameObject& vendor);
