#pragma once
#include <vector>

#include "platform/pathfinding/PathEngineInterface.h"

namespace pathfinding {

// A path: positions joined by straight legs. It also keeps the fractional part of the place
// reached along it by precise advancing, so that the next advance goes on from there.
// The caller owns it and frees it with destroy().
class Path final : public iPath
{
public:
    explicit Path(std::vector<cPosition> positions) : positions_(std::move(positions)) {}

    void destroy() override { delete this; }
    uint32_t size() const override { return uint32_t(positions_.size()); }
    cPosition position(uint32_t index) const override;
    uint32_t length() const override;

    // Every change of the positions goes through here, so the kept heading is forgotten.
    std::vector<cPosition>& Positions()
    {
        ForgetHeading();
        return positions_;
    }
    const std::vector<cPosition>& Positions() const { return positions_; }
    float fractionX = 0.0f;
    float fractionY = 0.0f;

private:
    ~Path() override = default;

    std::vector<cPosition> positions_;
};

} // namespace pathfinding
