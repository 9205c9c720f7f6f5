#pragma once
// For its lifetime, limits each path search of the collision system to a
// budget (-1: no limit; 0: no search); the previous budget comes back on
// destruction.

#include "ai/collision/CollisionSystemImpl.h"

#include <cstdint>
#include <utility>

class PathSearchBudget
{
public:
    explicit PathSearchBudget(int32_t budget)
        : m_budget(COLLISIONSYSTEM().GetQueryCallBack().budget),
          m_previous(std::exchange(m_budget, budget))
    {
    }
    ~PathSearchBudget() { m_budget = m_previous; }
    PathSearchBudget(const PathSearchBudget&) = delete;
    PathSearchBudget& operator=(const PathSearchBudget&) = delete;

private:
    int32_t& m_budget;
    int32_t m_previous;
};
