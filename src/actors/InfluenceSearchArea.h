#pragma once
// For its lifetime, bounds the collision system's path searches to the
// actor's influence square and, when a budget is given, limits each search to
// it. On destruction the budget and the bound found before come back.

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
    cPosition m_previousCentre;
    int32_t m_previousRange = 0;
    std::optional<int32_t> m_previousBudget;
};
