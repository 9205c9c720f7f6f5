/*
 * Puts a facility's fees and open flags into their starting state, writing straight into its
 * variables through pointers that are null when a variable is missing. The two functions do not
 * call each other and touch different variables, so either can run first.
 */
#include "parkdata/FacilityDefaults.h"

#include "core/ErrorImpl.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/economy/ItemRegistry.h"

#include <algorithm>

void ResetFeeAndUpgrades(GameObject& facility)
{
    int32_t* fee = facility.FindVariableQuiet<int32_t>(FEE);
    const int32_t* defaultFee = facility.FindVariableQuiet<int32_t>(DEFAULTFEE);
    if (fee && defaultFee)
    {
        *fee = *defaultFee;
    }
    const auto* upgrades = facility.FindVariableQuiet<STDvector<String>>(UPGRADELIST);
    auto* open = facility.FindVariableQuiet<STDvector<bool>>(UPGRADEOPENLIST);
    if (!upgrades || upgrades->empty() || !open)
    {
        return;
    }
    // With three upgrades and five flags, the first three flags are cleared and the last two keep
    // their values.
    const size_t count = std::min(upgrades->size(), open->size());
    std::fill(open->begin(), open->begin() + std::ptrdiff_t(count), false);
    if (facility.HasVariable<STDvector<String>>(PROVIDEITEMLIST) && !open->empty())
    {
        (*open)[0] = true;
    }
}

void OpenProvidedItems(GameObject& vendor, ErrorImpl& log, bool asError)
{
    const auto* items = vendor.FindVariableQuiet<STDvector<String>>(PROVIDEITEMLIST);
    if (!vendor.GetFlag(VENDOR) || !items || items->empty())
    {
        return;
    }
    const ItemRegistry* registry = PARKSERVICES().items;
    auto* fees = vendor.FindVariableQuiet<STDvector<int32_t>>(PROVIDEITEMFEELIST);
    auto* open = vendor.FindVariableQuiet<STDvector<bool>>(PROVIDEITEMOPENLIST);
    // Without a registry the loop is skipped and the fees stay as they are, but the first open
    // flag is still set below.
    for (size_t i = 0; registry && i < items->size(); ++i)
    {
        const String& item = (*items)[i];
        if (!registry->IsItemRegistered(item))
        {
            constexpr char kInvalidEntry[] = "Invalid entry (#) in provideitemlist of #";
            if (asError)
            {
                log.Error(kInvalidEntry, item, vendor.recordName);
            }
            else
            {
                log.Debug(kInvalidEntry, item, vendor.recordName);
            }
            continue;
        }
        if (fees && i < fees->size())
        {
            (*fees)[i] = registry->GetItemDefaultFee(item);
        }
        if (open && i < open->size())
        {
            (*open)[i] = false;
        }
    }
    // This must follow the loop, which closes the first item along with the others.
    if (open && !open->empty())
    {
        (*open)[0] = true;
    }
}
