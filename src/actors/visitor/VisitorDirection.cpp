#include "actors/visitor/VisitorDirection.h"

#include "actors/actor/ActorQueries.h"
#include "actors/motion/LastWayCells.h"
#include "actors/motion/PlacementMoves.h"
#include "actors/motion/TransformHelpers.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "core/MTRand.h"
#include "objects/GameObject.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

namespace {
constexpr float kSector = std::numbers::pi_v<float> / 4.0f;
constexpr float kBlockDistance = 10.0f;

// The angle half-way from a to b along the shorter arc, in [0, 2π).
float HalfWayAngle(float a, float b)
{
    float difference = std::remainder(b - a, 2.0f * std::numbers::pi_v<float>);
    return WrappedAngle(a + 0.5f * difference);
}

class DirectionSearch
{
public:
    explicit DirectionSearch(const GameObjectPtr& visitor)
        : m_visitor(visitor), m_collision(COLLISIONSYSTEM()), m_kind(CollisionTypeOf(*visitor))
    {
    }

    // True, with PREFERREDDIRECTION set, when the direction leads to a way
    // cell not walked on recently.
    bool Try(float direction)
    {
        int32_t cell = -1;
        if (!m_collision.FindNeighbourCell(m_visitor, direction, ANIM_STAND, m_kind, false, cell))
        {
            return false;
        }
        // The test move leaves the visitor in place: the heading to the cell is the same
        // after it, and only a blocked direction needs it.
        if (IsDirectionBlocked(m_visitor, direction, kBlockDistance, 0.0f))
        {
            direction = HalfWayAngle(direction, m_collision.HeadingToCell(*m_visitor, cell));
        }
        if (!IsInLastWayCellList(m_visitor, cell))
        {
            SetPreferred(direction);
            return true;
        }
        if (!m_fallback)
        {
            m_fallback = direction;
        }
        return false;
    }

    void SetPreferred(float direction) const
    {
        if (float* preferred = FindHot<PREFERREDDIRECTION, float>(*m_visitor))
        {
            if (*preferred != direction)
            {
                *preferred = direction;
                m_visitor->SetChanged<float>(PREFERREDDIRECTION);
            }
        }
    }

    std::optional<float> GetFallback() const { return m_fallback; }

private:
    const GameObjectPtr& m_visitor;
    CollisionSystemImpl& m_collision;
    std::string_view m_kind;
    std::optional<float> m_fallback;
};
} // namespace

bool ChoosePreferredDirection(GameObjectPtr visitor)
{
    if (!visitor)
    {
        return false;
    }
    const float base = HotOr<PREFERREDDIRECTION, float>(*visitor, -1.0f);
    float direction = base >= 0.0f ? base : GetObjectHeading(visitor);
    MTRand& random = MTRAND();
    if (random.NextUpTo(7) == 0 && direction >= 0.0f)
    {
        const float r = static_cast<float>(static_cast<double>(random.NextUInt32()) / 4294967295.0);
        direction = WrappedAngle(std::trunc((direction + kSector / 2.0f) / kSector) * kSector -
                                 kSector / 2.0f + r * kSector);
    }
    DirectionSearch search(visitor);
    if (search.Try(direction))
    {
        return true;
    }
    const float step = random.NextUpTo(1) == 0 ? -kSector : kSector;
    // Outwards to both sides of the direction held on entry, the opposite last.
    for (const float offset : {1.0f, -1.0f, 2.0f, -2.0f, 3.0f, -3.0f, 4.0f})
    {
        if (search.Try(WrappedAngle(base + offset * step)))
        {
            return true;
        }
    }
    search.SetPreferred(search.GetFallback().value_or(-1.0f));
    return false;
}
