/*
 * Looks for the time at which a function falls through zero. If the end value has not clearly
 * dropped below zero, the interval is halved recursively until some part shows a fall, and that
 * part is then bisected.
 */
#include "engine/collision/contacts/NiBisectionRootFinder.h"

#include <cmath>

namespace {
constexpr float kRootTolerance = 0.001f;

bool IsBracket(float left, float right)
{
    return left >= -kRootTolerance && right < kRootTolerance;
}
} // namespace

bool NiBisectionRootFinder::FindBracket(float& a, float& fa, float& b, float& fb, int depth) const
{
    if (IsBracket(fa, fb))
    {
        return true;
    }
    if (depth <= 0)
    {
        return false;
    }
    const float m = (a + b) * 0.5f;
    const float fm = Evaluate(m);
    // The earlier half is searched first, so its bracket wins over a later one. A failed search of
    // depth 3 costs 7 evaluations.
    float la = a, lfa = fa, lb = m, lfb = fm;
    if (FindBracket(la, lfa, lb, lfb, depth - 1))
    {
        a = la, fa = lfa, b = lb, fb = lfb;
        return true;
    }
    float ra = m, rfa = fm, rb = b, rfb = fb;
    if (FindBracket(ra, rfa, rb, rfb, depth - 1))
    {
        a = ra, fa = rfa, b = rb, fb = rfb;
        return true;
    }
    return false;
}

bool NiBisectionRootFinder::FindRoot(float a, float fa, float b, float fb, float& root) const
{
    if (fb >= -kRootTolerance && !FindBracket(a, fa, b, fb, m_iMaxDepth))
    {
        return false;
    }
    if (std::fabs(fa) <= kRootTolerance)
    {
        root = a;
        return true;
    }
    if (std::fabs(fb) <= kRootTolerance)
    {
        root = b;
        return true;
    }
    if (IsBracket(fa, fb))
    {
        float last = a;
        float m = a;
        float fm = -kRootTolerance;
        for (uint32_t step = 0; step < m_uiMaxSteps; ++step)
        {
            m = (a + b) * 0.5f;
            fm = Evaluate(m);
            if (fa >= -kRootTolerance && fm < kRootTolerance)
            {
                b = m;
                fb = fm;
            }
            else if (fm >= -kRootTolerance && fb < kRootTolerance)
            {
                a = m;
                fa = fm;
            }
            else
            {
                break;
            }
            if (fm >= -kRootTolerance)
            {
                last = m;
            }
        }
        // The root is the last midpoint not yet below zero, so it does not overshoot the fall. For
        // 0.6 - t on 0 to 1, three steps try 0.5, 0.75 and 0.625 and return 0.5.
        root = fm >= kRootTolerance ? m : last;
        return true;
    }
    // Both ends are already below zero, which counts as a crossing at time 0, whatever a is.
    if (fa < kRootTolerance && fb < kRootTolerance)
    {
        root = 0.0f;
        return true;
    }
    return false;
}
