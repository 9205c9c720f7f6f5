/*
 * Works out which tabs an object offers from the variables it carries and from the panel's kind
 * and mode, then settles on one page. Build appends page numbers in the order the tabs appear, so
 * the order of the pushes matters: Choose falls back to the first entry.
 */
#include "tradescreens/objectinfo/ObjectInfoPages.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"

#include <algorithm>

namespace {

// A missing flag variable counts as false, so objects need not carry every flag.
bool IsFlagSet(const GameObject& object, HashKey key)
{
    const bool* value = object.FindVariableQuiet<bool>(key);
    return value && *value;
}

} // namespace

bool ObjectInfoPages::IsBuildMode(int32_t kind, uint32_t mode)
{
    return kind == kTradeShopInfo && (mode == 1 || mode == 16);
}

bool ObjectInfoPages::IsMarketMode(int32_t kind, uint32_t mode)
{
    return kind == kTradeShopInfo && (mode == 2 || mode == 4);
}

// An animal with income gives {4, 1, 2} in the selection's panel, but {5, 2} in the trade-shop
// panel in mode 1.
std::vector<int32_t> ObjectInfoPages::Build(const GameObject& object, bool groundCell, int32_t kind,
                                            uint32_t mode)
{
    const bool buildMode = IsBuildMode(kind, mode);
    std::vector<int32_t> pages;
    if (buildMode)
    {
        pages.push_back(5);
    }
    // Presence decides here, not the amount: a fee of 0 still makes the object economic.
    const bool economic = object.HasVariable<int32_t>(MAINTENANCE) ||
                          object.HasVariable<int32_t>(FEE) || object.HasVariable<int32_t>(INCOME);
    if (economic && !buildMode)
    {
        if (object.HasVariable<STDvector<String>>(BLOGTEXTLABELLIST))
        {
            pages.push_back(7);
        }
        pages.push_back(4);
        const String* account = object.FindVariableQuiet<String>(ACCOUNTTYPE);
        if (object.HasVariable<int32_t>(INTERACTORCOUNT) || (account && *account == "entrance"))
        {
            pages.push_back(11);
        }
    }
    static const HashKey kGroundTool = HashKeyCache::LookupOrAdd("groundtool");
    const bool groundTool = object.HasVariable<String>(kGroundTool);
    // The first matching flag wins, so an object flagged both ANIMAL and STAFF gets the animal
    // pages only.
    if (IsFlagSet(object, ANIMAL))
    {
        if (!buildMode)
        {
            pages.push_back(1);
        }
        pages.push_back(2);
    }
    else if (IsFlagSet(object, VISITOR))
    {
        if (!buildMode)
        {
            pages.push_back(1);
        }
        pages.insert(pages.end(), {14, 9, 8, 12, 13});
    }
    else if (IsFlagSet(object, PLANT))
    {
        if (!groundCell && !buildMode)
        {
            pages.insert(pages.end(), {1, 2});
        }
    }
    else if (!groundCell)
    {
        if (groundTool)
        {
            if (!buildMode)
            {
                pages.insert(pages.end(), {1, 2});
            }
        }
        else if (IsFlagSet(object, STAFF))
        {
            // Staff keep page 1 in build mode, after page 5, and lose it in the market modes.
            if (!IsMarketMode(kind, mode))
            {
                pages.push_back(1);
            }
        }
        else if ((IsFlagSet(object, RIDE) || IsFlagSet(object, VEHICLE)) && !buildMode)
        {
            pages.push_back(10);
        }
    }
    return pages;
}

// Requested 0 means no wish. With pages {4, 1, 2}, a request for 9 gives 4; tabUsable is not asked
// about that fallback.
int32_t ObjectInfoPages::Choose(int32_t requested, const std::vector<int32_t>& pages,
                                const std::function<bool(int32_t page)>& tabUsable)
{
    if (requested != 0 && std::ranges::find(pages, requested) != pages.end() &&
        tabUsable(requested))
    {
        return requested;
    }
    return pages.empty() ? 1 : pages.front();
}
