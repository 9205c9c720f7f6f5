#pragma once
// The starting state of a new facility, whether created from its record or
// put down by the build tools: its fee, which of its upgrades are open and,
// for a vendor, the fees and open flags of the items it provides. Each list is
// written only where it has entries, however many entries the list it is
// indexed along holds.

class ErrorImpl;
class GameObject;

// FEE takes DEFAULTFEE; the upgrades' open flags are cleared, and the first is set again
// for a facility that provides items.
void ResetFeeAndUpgrades(GameObject& facility);
// A vendor's provided items get their default fees from the item registry and are closed,
// all but the first; an entry the registry does not know goes to the log (an error entry
// with asError, a debug entry otherwise) and is left as it is.
void OpenProvidedItems(GameObject& vendor, ErrorImpl& log, bool asError);
