#pragma once
// The sort keys of the object lists. A list computes one key per row and
// refresh, then sorts by them: a key the object lacks (or a NaN) sorts after
// every present one in either direction, so the order stays a strict weak
// order whatever the objects hold.

#include "core/Strings.h"

#include <cstdint>

class GameObject;
class GameObjectPtr;

enum class ObjectListSort
{
    None,
    Name,
    Satisfaction,
    Value,
    Attractiveness,
    Salary,
    Profit,
    Decay,
    WorkSatisfaction,
};

struct ObjectListSortKey
{
    bool present = false;
    WString text;
    int64_t integer = 0;
    double real = 0.0;
};

// The key of the object (null for a vanished one: no key) under the sort.
ObjectListSortKey MakeObjectListSortKey(ObjectListSort sort, const GameObjectPtr& object);
// Whether a sorts before b; keys of one sort only.
bool ObjectListSortsBefore(const ObjectListSortKey& a, const ObjectListSortKey& b, bool ascending);
// Income less maintenance: this month's, or the running totals' where the object keeps them,
// in 64 bits without wrapping.
int64_t ObjectListProfit(GameObject& object);
// The object's OBJECTNAME, empty without one.
WString ObjectListName(const GameObject& object);
