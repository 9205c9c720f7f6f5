/*
 * Sorts build menu and category buttons in place by a chosen order. Each button gets a key built
 * once from its own fields or from the object it stands for; the keys are sorted and the button
 * pointers written back in that sequence. Buttons without a usable value go to the end, and ties
 * keep their earlier order.
 */
#include "tradescreens/buildmenu/BuildItemOrder.h"

#include "actors/actor/ObjectEvaluations.h"
#include "economy/EcoSimImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "tradescreens/buildmenu/GuiBuildItem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace {

// One button's sort key: missing sorts last, then the text, then the numbers, then the
// button's position in the unsorted list.
struct BuildOrderKey
{
    bool missing = false;
    WString text;
    double first = 0.0;
    double second = 0.0;
    double third = 0.0;
    size_t position = 0;

    // Compares field by field, and false sorts before true, so a missing key follows any present
    // one. Numbers ascend: (1, 7) comes after (1, 3) and before (2, 0). The position settles full
    // ties.
    bool operator<(const BuildOrderKey& other) const
    {
        return std::tie(missing, text, first, second, third, position) <
               std::tie(other.missing, other.text, other.first, other.second, other.third,
                        other.position);
    }
};

BuildOrderKey MissingBuildKey()
{
    BuildOrderKey key;
    key.missing = true;
    return key;
}

// A number key; NaN counts as missing.
BuildOrderKey NumberBuildKey(double first, double second = 0.0, double third = 0.0)
{
    // NaN compares false both ways, which would break the strict ordering std::sort requires. The
    // third number needs no test: callers here pass an integer price or leave it 0.
    if (std::isnan(first) || std::isnan(second))
    {
        return MissingBuildKey();
    }
    BuildOrderKey key;
    key.first = first;
    key.second = second;
    key.third = third;
    return key;
}

// An absent variable reads as 0 and so takes part as a number; it does not send the button to the
// end.
template <typename T> double BuildOrderVariable(const GameObject& object, HashKey name)
{
    const T* value = object.FindVariableQuiet<T>(name);
    return value ? static_cast<double>(*value) : 0.0;
}

BuildOrderKey ObjectBuildKey(const GuiItem& button, BuildItemOrder order)
{
    // Object id 0 means the button stands for no object; like an id that is not found, it sorts
    // last.
    const GameObjectPtr object =
        button.objectId != 0 ? GAMEOBJECTMANAGER().FindObject(button.objectId) : GameObjectPtr();
    if (!object)
    {
        return MissingBuildKey();
    }
    switch (order)
    {
    case BuildItemOrder::Value:
        // Animals are ranked by their sale price and other objects by the computed sell value,
        // cheapest first. An animal without a price goes last.
        if (object->GetFlag(ANIMAL))
        {
            const int32_t* price = object->FindVariableQuiet<int32_t>(SALEPRICE);
            return price ? NumberBuildKey(*price) : MissingBuildKey();
        }
        return NumberBuildKey(EcoSimImpl::GetSellValue(*object));
    case BuildItemOrder::Satisfaction: {
        const float* satisfaction = object->FindVariableQuiet<float>(SATISFACTION);
        // Highest first: the key is the negated value.
        return satisfaction ? NumberBuildKey(-static_cast<double>(*satisfaction))
                            : MissingBuildKey();
    }
    default:
        // Equal attractiveness is settled by build index, then by price.
        return NumberBuildKey(GetAttractiveness(object),
                              BuildOrderVariable<uint32_t>(*object, BUILDINDEX),
                              BuildOrderVariable<int32_t>(*object, PRICE));
    }
}

BuildOrderKey MakeBuildKey(const GuiItem& button, uint32_t buildIndex, float sortValue,
                           BuildItemOrder order)
{
    switch (order)
    {
    case BuildItemOrder::LocalisedName: {
        BuildOrderKey key;
        // The numbers stay 0, so buttons with the same name fall back to their position.
        key.text = button.GetDisplayName();
        return key;
    }
    case BuildItemOrder::Value:
    case BuildItemOrder::Satisfaction:
    case BuildItemOrder::TradeAttractiveness:
        return ObjectBuildKey(button, order);
    case BuildItemOrder::BuildAttractiveness:
        return NumberBuildKey(sortValue, buildIndex);
    default:
        return NumberBuildKey(buildIndex);
    }
}

template <typename Button, typename Fields>
void SortWithBuildKeys(std::vector<Button*>& buttons, BuildItemOrder order, const Fields& fields)
{
    if (order == BuildItemOrder::Never)
    {
        return;
    }
    // Keys are computed once per button, not in the comparison, which keeps object lookups out of
    // the sort.
    std::vector<std::pair<BuildOrderKey, Button*>> keyed;
    keyed.reserve(buttons.size());
    for (Button* button : buttons)
    {
        const auto [buildIndex, sortValue] = fields(*button);
        keyed.emplace_back(MakeBuildKey(*button, buildIndex, sortValue, order), button);
        // Taken after the insertion, so positions start at 1. As no two are equal, std::sort,
        // which is not stable by itself, still gives a repeatable order.
        keyed.back().first.position = keyed.size();
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
    {
        buttons[i] = keyed[i].second;
    }
}

} // namespace

void SortBuildItems(std::vector<GuiBuildItem*>& buttons, BuildItemOrder order)
{
    SortWithBuildKeys(buttons, order, [](const GuiBuildItem& button) {
        return std::pair<uint32_t, float>(button.buildIndex, button.sortValue);
    });
}

void SortCategoryItems(std::vector<GuiItem*>& buttons, BuildItemOrder order)
{
    SortWithBuildKeys(buttons, order, [](const GuiItem& button) {
        // The sort key serves as the build index and the sort value is constant, so
        // BuildAttractiveness also orders by sort key: 7 and 3 give (1, 7) and (1, 3), and 3 comes
        // first.
        return std::pair<uint32_t, float>(static_cast<uint32_t>(button.sortKey), 1.0f);
    });
}
