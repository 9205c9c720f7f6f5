#pragma once
// Fulfilled while the player has the objective's object selected: an active
// selected object by its marker, else by folder and record name. Tested live
// whenever the quest asks; posts never change it.

#include "quest/objectives/AppObjectObjective.h"

class ObjectSelected : public AppObjectObjective
{
public:
    ObjectSelected() : AppObjectObjective(421, false) {}

    // The live test; a success sets the fulfilled flag, nothing clears it.
    bool IsFulfilled() override;
    bool Evaluate(const Objective& /*event*/) override { return false; }
    // The text with the object's name, worked out once.
    WString GetDisplayString() const override;
    // Beside a marker a name may be given.
    QuestParameters Parameters() override;
    bool SaveParameters(XMLDocument* /*xml*/) override { return true; }

private:
    mutable WString m_sDisplayName;
    mutable bool m_bDisplayNameDone = false;
};
