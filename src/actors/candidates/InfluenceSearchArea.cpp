/*
 * Sets the collision system's query centre, range and optional budget from an actor on
 * construction and undoes range and budget on destruction, with m_active telling the destructor
 * whether an actor was given.
 */
#include "actors/candidates/InfluenceSearchArea.h"

#include "actors/actor/ActorController.h"
#include "actors/motion/WholeCells.h"
#include "ai/collision/CollisionSystemImpl.h"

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
    // Unlike the budget, the range does not return to its earlier value: it becomes 0 whatever was
    // set before.
    collision.SetQueryRange(0);
}
