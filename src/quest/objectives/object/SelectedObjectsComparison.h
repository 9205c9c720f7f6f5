#pragma once
// A polled objective that holds when enough of the selected objects (by KIND within the
// folder, else by marker or name) stand in a relation to "value": "objectnumber" of them, or
// all for 0.

#include "objects/CompareOperator.h"
#include "quest/objectives/PolledObjectObjective.h"

#include <cstddef>
#include <cstdint>

class SelectedObjectsComparison : public PolledObjectObjective
{
public:
    bool LoadParameters(XMLDocument* xml) override;

protected:
    SelectedObjectsComparison(int32_t typeCode, const char* className)
        : PolledObjectObjective(typeCode, className, false)
    {
    }

    // "objectnumber" and "once", the class's own parameters, then "value", "operator",
    // "updateticks" and "objectkind": the order a save writes them.
    QuestParameters ParametersAround(QuestParameters own);
    // The number of objects that must hold the relation for the selected count.
    uint32_t RequiredCount(size_t selected) const;

    uint32_t m_ulNumObjects = 0;
    String m_sParamterValue = "0";
    String m_sCompareOperator = "equal";
    String m_sObjectKind;
    CompareOperator m_iCompareOperator = CompareInvalid;
};
