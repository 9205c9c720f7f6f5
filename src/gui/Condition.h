#pragma once
// A set of boolean callbacks combined by fixed rules: every "require" callback
// must hold, and when there are "any" callbacks at all, one of them must.

#include <functional>
#include <vector>

namespace gui {

class Condition
{
public:
    using Test = std::function<bool()>;
    using TestWith = std::function<bool(const Condition*)>;

    virtual ~Condition() = default;
    virtual bool Check() const;

    std::vector<Test> requireTrue;
    std::vector<Test> requireFalse;
    std::vector<Test> anyTrue;
    std::vector<Test> anyFalse;
    std::vector<TestWith> requireTrueWith;
    std::vector<TestWith> requireFalseWith;
    std::vector<TestWith> anyTrueWith;
    std::vector<TestWith> anyFalseWith;
};

} // namespace gui
