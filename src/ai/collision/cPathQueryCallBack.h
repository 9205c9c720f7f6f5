#pragma once
// Bounds the path searches of the collision system: the library asks abort() every
// callBackFrequency() search steps, and the search ends once the remaining budget is used up.
// Callers set the remaining count to the budget before each limited query.

#include "platform/pathfinding/PathEngineInterface.h"

#include <cstdint>

class cPathQueryCallBack final : public iQueryCallBack
{
public:
    int32_t callBackFrequency() override { return frequency; }
    // True exactly when this call uses up the last step of the budget; a spent budget never
    // aborts again, so an unset budget (remaining 0) lets the search run to its end.
    bool abort() override;

    // Starts a query with the full budget.
    void Restart() { remaining = budget; }

    int32_t frequency = 0;
    int32_t budget = -1;
    int32_t remaining = 0;
};
