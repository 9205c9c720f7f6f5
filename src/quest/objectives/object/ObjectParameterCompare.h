#pragma once
// Fulfilled when enough of the selected objects (by KIND within the folder,
// else by marker or name) hold a variable that stands in a relation to a
// value: "objectnumber" of them, or all for 0. The check runs every
// "updateticks" timer events and posts the objective itself when it passes.

#include "objects/CompareOperator.h"
#include "objects/variables/HashKey.h"
#include "quest/objectives/AppObjectObjective.h"
#include "quest/objectives/ObjectiveWatch.h"

#include <cstdint>

class ObjectParameterCompare : public AppObjectObjective
{
public:
    ObjectParameterCompare() : ObjectParameterCompare(412, "ObjectParameterCompare") {}

    // With "once" the stored state; else the check's result, stored.
    bool IsFulfilled() override;
    // The best value shown beside the objective (mounted speeds and accelerations).
    WString GetText() const override { return m_sValueText; }
    bool GetIcon(WString& name, WString& folder) const override;
    bool Evaluate(const Objective& event) override
    {
        return ObjectiveWatch::AcceptOwnPost(*this, event);
    }
    WString GetDisplayString() const override;
    void OnLoaded(XMLDocument* xml) override;
    bool LoadParameters(XMLDocument* xml) override;
    QuestParameters Parameters() override;
    // The check itself.
    virtual bool Compare();

    // Shows the value with up to six significant digits; an unchanged text
    // causes no refresh of the quest list.
    void SetValueText(float value);

protected:
    ObjectParameterCompare(int32_t typeCode, const char* className)
        : AppObjectObjective(typeCode, true), m_className(className)
    {
    }

    // The number of objects that must hold the relation for the selected count.
    uint32_t RequiredCount(size_t selected) const;
    // How many of the objects hold the relation (active and AI-state filters
    // applied); with bestValue, the best mounted value is shown as well.
    uint32_t CountMatches(const STDvector<uint32_t>& ids, bool bestValue);

    uint32_t m_ulNumObjects = 0;
    bool m_bOnce = false;
    bool m_bActive = true;
    HashKey m_ulParameterHashKey = 0;
    String m_sParameterHashKeyString;
    String m_sParameterDatatype;
    String m_sParamterValue = "0";
    String m_sCompareOperator = "equal";
    String m_sObjectKind;
    uint16_t m_ulNumUpdateTicks = 1;
    CompareOperator m_iCompareOperator = CompareInvalid;

private:
    const char* m_className;
    ObjectiveWatch m_watch;
};
