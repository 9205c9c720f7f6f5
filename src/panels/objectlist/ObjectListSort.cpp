/*
 * Turns a park object into a comparable key for a chosen sort and orders two such keys. Each key
 * fills one of three value fields, text, integer or real, and leaves the others at their defaults,
 * so a single comparison serves every sort. Keys marked as not present stand for a missing object
 * or value. Both keys of a comparison must come from the same sort, or unrelated fields would
 * decide the order.
 */
#include "panels/objectlist/ObjectListSort.h"

#include "actors/actor/ObjectEvaluations.h"
#include "ai/codes/NeedCodes.h"
#include "economy/EcoSimImpl.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/Keywords.h"

#include <cmath>

namespace {

// An index into NeedCodes::NeedKey, checked against the table's size before use.
constexpr size_t kWorkNeed = 53;

ObjectListSortKey TextKey(WString text)
{
    ObjectListSortKey key;
    key.present = true;
    key.text = std::move(text);
    return key;
}

ObjectListSortKey IntegerKey(int64_t value)
{
    ObjectListSortKey key;
    key.present = true;
    key.integer = value;
    return key;
}

ObjectListSortKey RealKey(double value)
{
    ObjectListSortKey key;
    // NaN compares false with every number, which would make it seem equal to all of them and
    // break the sort, so it becomes an absent key.
    key.present = !std::isnan(value);
    key.real = key.present ? value : 0.0;
    return key;
}

ObjectListSortKey OptionalRealKey(const float* value)
{
    return value ? RealKey(*value) : ObjectListSortKey();
}

// The type must match the one the variable is read with elsewhere, such as int32_t for INCOME but
// int64_t for INCOMETOTAL.
template <typename T> T ValueOr(const GameObject& object, HashKey key, T fallback)
{
    const T* value = object.FindVariableQuiet<T>(key);
    return value ? *value : fallback;
}

} // namespace

WString ObjectListName(const GameObject& object)
{
    return ValueOr<WString>(object, OBJECTNAME, WString());
}

int64_t ObjectListProfit(GameObject& object)
{
    int64_t income = ValueOr<int32_t>(object, INCOME, 0);
    int64_t maintenance =
        object.HasVariable<int32_t>(MAINTENANCE) ? GetMaintenance(GameObjectPtr(&object)) : 0;
    // A running income total replaces both figures, so monthly and total values never mix. Income
    // 500 and maintenance 200 give 300, but totals of 10000 and 4000 give 6000. A missing
    // maintenance total counts as 0.
    if (const int64_t* incomeTotal = object.FindVariableQuiet<int64_t>(INCOMETOTAL))
    {
        income = *incomeTotal;
        maintenance = ValueOr<int64_t>(object, MAINTENANCETOTAL, 0);
    }
    // Totals near the ends of the range wrap rather than overflow.
    return static_cast<int64_t>(static_cast<uint64_t>(income) - static_cast<uint64_t>(maintenance));
}

ObjectListSortKey MakeObjectListSortKey(ObjectListSort sort, const GameObjectPtr& object)
{
    if (!object)
    {
        return {};
    }
    switch (sort)
    {
    case ObjectListSort::None:
        return {};
    case ObjectListSort::Name:
        return TextKey(ObjectListName(*object));
    case ObjectListSort::Satisfaction:
        return OptionalRealKey(object->FindVariableQuiet<float>(SATISFACTION));
    case ObjectListSort::Value:
        return IntegerKey(EcoSimImpl::GetSellValue(*object));
    case ObjectListSort::Attractiveness:
        return RealKey(GetAttractiveness(object));
    case ObjectListSort::Salary:
        // A missing salary counts as 0 and sorts among the real values, as does a missing decay,
        // whereas a missing satisfaction gives an absent key.
        return IntegerKey(ValueOr<int32_t>(*object, SALARY, 0));
    case ObjectListSort::Profit:
        return IntegerKey(ObjectListProfit(*object));
    case ObjectListSort::Decay:
        return RealKey(ValueOr<float>(*object, DECAY, 0.0f));
    case ObjectListSort::WorkSatisfaction:
        return NeedCodes::NeedKey.size() > kWorkNeed
                   ? OptionalRealKey(
                         object->FindVariableQuiet<float>(NeedCodes::NeedKey[kWorkNeed]))
                   : ObjectListSortKey();
    }
    return {};
}

bool ObjectListSortsBefore(const ObjectListSortKey& a, const ObjectListSortKey& b, bool ascending)
{
    if (!a.present || !b.present)
    {
        // Two absent keys are equal, so neither goes before the other.
        return a.present && !b.present;
    }
    // Descending order swaps the operands instead of negating the result, so equal keys still give
    // false. With a = 9 and b = 5, descending, low is 5 and high is 9, so a goes first.
    const ObjectListSortKey& low = ascending ? a : b;
    const ObjectListSortKey& high = ascending ? b : a;
    if (low.text != high.text)
    {
        return low.text < high.text;
    }
    if (low.integer != high.integer)
    {
        return low.integer < high.integer;
    }
    return low.real < high.real;
}
