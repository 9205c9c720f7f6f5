#pragma once
// A fixed-step clock: each call of Integrate runs the steps that are due up to
// the given time, so an effect's speed does not depend on the frame rate.

#include <cmath>

template <typename Owner> class Integrator
{
public:
    // A frame longer than this many steps runs only this many: the rest of the
    // time is skipped rather than edited in one frame (or, at huge times where
    // a step no longer moves the clock, never finished).
    static constexpr int kMaxStepsPerCall = 20;

    explicit Integrator(float stepLength)
        : m_stepLength(stepLength), m_stepsPerSecond(1.0f / stepLength)
    {
    }
    virtual ~Integrator() = default;

    // Runs Owner::Step (step length) once per whole step up to now; true when one ran.
    bool Integrate(float now)
    {
        if (!std::isfinite(now))
        {
            return false;
        }
        m_now = now;
        const double length = m_stepLength;
        if (double(now) - m_stepTime > length * kMaxStepsPerCall)
        {
            m_stepTime = double(now) - length * kMaxStepsPerCall;
        }
        bool stepped = false;
        while (double(now) > m_stepTime + length)
        {
            m_stepTime += length;
            static_cast<Owner*>(this)->Step(m_stepLength);
            stepped = true;
        }
        m_fraction = float((double(now) - m_stepTime) * double(m_stepsPerSecond));
        return stepped;
    }

    float GetStepTime() const { return float(m_stepTime); }
    void SetStepTime(float time) { m_stepTime = time; }
    float GetStepLength() const { return m_stepLength; }
    float GetFraction() const { return m_fraction; }

private:
    double m_stepTime = 0.0;
    float m_stepLength;
    float m_stepsPerSecond;
    float m_fraction = 0.0f;
    float m_now = 0.0f;
};
