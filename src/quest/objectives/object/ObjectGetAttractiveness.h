#pragma once
// Fulfilled when enough of the selected objects (by KIND within the folder,
// else by marker or name) are as attractive as the value demands:
// "objectnumber" of them, or all for 0. The check runs every "updateticks"
// timer events and posts the objective itself when it passes.

#include "objects/CompareOperator.h"
#include "quest/objectives/AppObjectObjective.h"
#include "quest/objectives/ObjectiveWatch.h"

#include <cstdint>

class ObjectGetAttractiveness : public AppObjectObjective
{
public:
    ObjectGetAttractiveness() : AppObjectObjective(414, true) {}

    // With "once" the stored state; else the check's result, stored.
    bool IsFulfilled() override;
    bool Evaluate(const Objective& event) override
    {
        return ObjectiveWatch::AcceptOwnPost(*this, event);
    }
    WString GetDisplayString() const override;
    void OnLoaded(XMLDocument* xml) override;
    bool LoadParameters(XMLDocument* xml) override;
    QuestParameters Parameters() override;
    // The check itself.
    bool Compare();

private:
    uint32_t m_ulNumObjects = 0;
    bool m_bOnce = false;
    String m_sParamterValue = "0";
    double m_dCompareValue = 0.0;
    String m_sCompareOperator = "equal";
    String m_sObjectKind;
    uint16_t m_ulNumUpdateTicks = 1;
    CompareOperator m_iCompareOperator = CompareInvalid;
    ObjectiveWatch m_watch;
};
