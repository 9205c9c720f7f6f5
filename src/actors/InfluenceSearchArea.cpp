#include "actors/InfluenceSearchArea.h"

#include "actors/ActorController.h"
#include "ai/collision/CollisionSystemImpl.h"

#include <limits>

namespace {
// The radius truncated to whole cells; a radius from data that is negative,
// not a number or beyond the integers leaves the search unbounded (0) or at
// the widest bound.
int32_t WholeCells(float radius)
{
    if (!(radius >= 1.0f))
    {
        return 0;
    }
    constexpr auto widest = static_cast<float>(std::numeric_limits<int32_t>::max() / 2);
    return radius >= widest ? static_cast<int32_t>(widest) : static_cast<int32_t>(radius);
}
} // namespace

InfluenceSearchArea::InfluenceSearchArea(ActorController& controller, const GameObjectPtr& actor,
                                         std::optional<int32_t> budget)
{
    if (!actor)
    {
        return;
    }
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    collision.SetQueryCentre(controller.GetPosition(actor));
    collision.SetQueryRange(WholeCells(controller.GetInfluenceRadius(actor)));
    if (budget)
    {
        m_previousBudget = collision.GetQueryCallBack().budget;
        collision.GetQueryCallBack().budget = *budget;
    }
    m_active = true;
}

InfluenceSearchArea::~InfluenceSearchArea()
{
    if (!m_active)
    {
        return;
    }
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    if (m_previousBudget)
    {
        collision.GetQueryCallBack().budget = *m_previousBudget;
    }
    collision.SetQueryRange(0);
}
