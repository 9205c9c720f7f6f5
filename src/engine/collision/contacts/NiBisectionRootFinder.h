#pragma once
// Finds where a function of time falls through zero from above: a bracket
// is searched by subdivision, then narrowed by bisection. Lives on the
// caller's stack for one query and owns nothing.

#include <cstdint>

class NiBisectionRootFinder
{
public:
    using Function = float (*)(float time, void* userData);

    NiBisectionRootFinder(Function function, int maxDepth, uint32_t maxSteps, void* userData)
        : m_pfnFunction(function), m_iMaxDepth(maxDepth), m_uiMaxSteps(maxSteps),
          m_pvUserData(userData)
    {
    }

    // f(a) = fa and f(b) = fb are given; false when no crossing was found.
    bool FindRoot(float a, float fa, float b, float fb, float& root) const;

private:
    bool FindBracket(float& a, float& fa, float& b, float& fb, int depth) const;
    float Evaluate(float t) const { return m_pfnFunction(t, m_pvUserData); }

    Function m_pfnFunction;
    int m_iMaxDepth;
    uint32_t m_uiMaxSteps;
    void* m_pvUserData;
};
