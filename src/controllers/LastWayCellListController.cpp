/*
 * Keeps a short memory of way cells at and beside an object's path. Update hands the current cell
 * and then up to two side cells to Remember, which refuses duplicates and keeps the list within
 * the limit that Initialize reads. An object that is indoors, out of way mode or off the way cells
 * leaves its memory as it is.
 */
#include "controllers/LastWayCellListController.h"

#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "objects/DataRef.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// The side points lie 4 units from the cell's reference point, 1.3 right
// angles to either side of the heading.
constexpr float kSideDistance = 4.0f;
// This is 117 degrees, so the side points lie slightly behind the object: about 1.8 units back and
// 3.6 to the side.
constexpr float kSideAngle = 1.3f * 3.14159265358979f / 2.0f;
} // namespace

bool LastWayCellListController::Initialize()
{
    // Without a configured size the limit is 0, and Remember then keeps the list empty.
    m_maxListSize = 0;
    if (m_config.HasVariable<uint32_t>("maxlistsize"))
    {
        bool found = false;
        m_maxListSize = m_config.Get<uint32_t>("maxlistsize", found, 0u);
    }
    return true;
}

void LastWayCellListController::Update(GameObjectPtr object)
{
    if (!object || FlagOf(*object, INDOOR))
    {
        return;
    }
    GameObject& self = *object;
    const int32_t cell = VariableOr<GameInt>(self, CELL, GameInt(-1));
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    if (!FlagOf(self, WAYMODE) || !collision.IsWayCell(cell))
    {
        return;
    }
    const float heading = GetObjectHeading(object);
    if (GameInt* last = self.FindVariableQuiet<GameInt>(LASTWAYCELL))
    {
        *last = cell;
    }
    if (float* direction = self.FindVariableQuiet<float>(LASTWAYCELLDIRECTION))
    {
        *direction = heading;
    }
    Remember(self, cell);
    const cPosition& base = collision.GetCellPosition(cell);
    const int32_t cellCount = collision.GetCellCount();
    // The heading turns the opposite way to the angle that cos and sin take, hence the minus
    // signs. Heading 0 at base (100, 100) gives (98.2, 103.6) and (98.2, 96.4), cut to (98, 103)
    // and (98, 96).
    for (const float angle : {-(heading - kSideAngle), -(heading + kSideAngle)})
    {
        const float x = static_cast<float>(base.x) + kSideDistance * std::cos(angle);
        const float y = static_cast<float>(base.y) + kSideDistance * std::sin(angle);
        const int32_t side = GetCellIndexAt(static_cast<int32_t>(x), static_cast<int32_t>(y));
        // Near the edge a side point can fall off the grid, so the index is checked before it is
        // used.
        if (side >= 0 && side < cellCount && collision.IsWayCell(side))
        {
            Remember(self, side);
        }
    }
}

void LastWayCellListController::Remember(GameObject& object, int32_t cell) const
{
    auto* list = object.FindVariableQuiet<STDvector<GameInt>>(LASTWAYCELLLIST);
    if (!list)
    {
        return;
    }
    // A lowered limit drops the newest entries first.
    if (list->size() > m_maxListSize)
    {
        list->resize(m_maxListSize);
    }
    // A known cell keeps its old place and is not moved to the end, so it still ages by its first
    // entry.
    if (std::any_of(list->begin(), list->end(), [cell](GameInt entry) { return entry == cell; }))
    {
        return;
    }
    if (list->size() < m_maxListSize)
    {
        list->push_back(cell);
    }
    else if (m_maxListSize > 0)
    {
        // The front is the oldest entry: with a limit of 3, adding 8 to 5, 6, 7 leaves 6, 7, 8.
        list->erase(list->begin());
        list->push_back(cell);
    }
    else
    {
        return;
    }
    object.SetChanged<STDvector<GameInt>>(LASTWAYCELLLIST);
}
