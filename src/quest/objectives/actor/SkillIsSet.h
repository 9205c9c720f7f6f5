#pragma once
// Fulfilled when an object selected by marker (within a folder) has the skill
// in its skill list switched on, or off. Once it no longer matches the check
// answers false while the stored state stays.

#include "quest/objectives/AppObjectObjective.h"

class SkillIsSet : public AppObjectObjective
{
public:
    SkillIsSet() : AppObjectObjective(409, false) {}

    bool IsFulfilled() override;
    bool Evaluate(const Objective& /*event*/) override { return false; }
    WString GetDisplayString() const override;
    QuestParameters Parameters() override;

private:
    String m_sSkillName;
    bool m_bSkillActive = false;
};
