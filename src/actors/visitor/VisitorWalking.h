#pragma once
// How a visitor moves when it has nothing particular to do and how it reacts
// to what is around it: strolling on the ways, turning where a move is
// blocked, running from a threat, rioting at fences and passing the stairs
// of bridges, tunnels and catwalks.

#include "objects/GameObjectPtr.h"

#include <cstdint>

class VisitorAIController;

bool StrollOnWays(const GameObjectPtr& visitor);
// A move of the visitor was blocked by the other object; heading is the
// heading of the free part of the move, -1 when none.
void DirectVisitorToObject(VisitorAIController& controller, const GameObjectPtr& visitor,
                           const GameObjectPtr& other, float heading, int32_t& code);
bool FleeFromThreat(VisitorAIController& controller, const GameObjectPtr& visitor);
bool RiotAtFence(VisitorAIController& controller, const GameObjectPtr& visitor);
bool ClimbStairs(const GameObjectPtr& visitor, const GameObjectPtr& bridge);
bool EnterTraversal(VisitorAIController& controller, const GameObjectPtr& visitor,
                    const GameObjectPtr& target);
