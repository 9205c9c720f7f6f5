#pragma once
#include "platform/pathfinding/PathEngineInterface.h"

namespace pathfinding {

// What a moving shape met first. The caller owns it and frees it with destroy().
class CollisionResult final : public iCollisionResult
{
public:
    CollisionResult(const int32_t (&line)[4], iAgent* agent);

    void destroy() override { delete this; }
    void getCollidingLine(int32_t* coords) const override;
    iAgent* getCollidingAgent() const override { return agent_; }

private:
    ~CollisionResult() override = default;

    int32_t line_[4];
    iAgent* agent_;
};

} // namespace pathfinding
