#pragma once
// The planned length in cells of the way, fence or rail being built, which
// the object information header multiplies the price by. The build tools set
// it through their quantity link; every refresh of a panel resets it. It lives
// as long as the program, so neither panel's destruction can leave the build
// tools or the other panel holding a freed callback.

#include "buildmode/BuildModeServices.h"

class ObjectInfoCostLength final : public BuildQuantityLink
{
public:
    static ObjectInfoCostLength& Instance();

    void SetBuildQuantity(float quantity) override { m_length = quantity; }
    float Get() const { return m_length; }
    void Reset() { m_length = 0.0f; }

private:
    ObjectInfoCostLength() = default;
    float m_length = 0.0f;
};
