#pragma once
// Fulfilled once a number of AI ticks has passed since the quest was loaded;
// shows the whole game days passed.

#include "quest/Objective.h"

#include <cstdint>

class Countdown : public Objective
{
public:
    static constexpr int64_t kTicksPerDay = 500;

    Countdown() : Objective(424) {}

    bool IsFulfilled() override;
    WString GetText() const override { return m_sStatus; }
    bool Evaluate(const Objective& event) override;
    WString GetDisplayString() const override;
    bool LoadParameters(XMLDocument* xml) override;
    QuestParameters Parameters() override;
    // A location load writes the saved start back.
    void SetCreationTime(int64_t tick) override { m_llStartTick = tick; }
    int64_t GetStartTick() const { return m_llStartTick; }

private:
    int64_t m_llDuration = 0;
    int64_t m_llStartTick = 0;
    int64_t m_llElapsed = 0;
    int64_t m_llCurrent = 0;
    WString m_sStatus;
};
