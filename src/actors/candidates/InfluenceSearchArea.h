#pragma once
// For its lifetime, bounds the collision system's path searches to the
// actor's influence square and, when a budget is given, limits each search to
// it. On destruction the budget comes back and the bound is lifted.

#include "objects/GameObjectPtr.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <cstdint>
#include <optional>

class ActorController;

class InfluenceSearchArea
{
public:
    InfluenceSearchArea(ActorController& controller, const GameObjectPtr& actor,
                        std::optional<int32_t> budget = std::nullopt);
    ~InfluenceSearchArea();
    InfluenceSearchArea(const InfluenceSearchArea&) = delete;
    InfluenceSearchArea& operator=(const InfluenceSearchArea&) = delete;

private:
    bool m_active = false;
    std::optional<int32_t> m_previousBudget;
};
