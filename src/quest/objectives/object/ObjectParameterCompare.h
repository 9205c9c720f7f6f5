#pragma once
// Fulfilled when enough of the selected objects (by KIND within the folder,
// else by marker or name) hold a variable that stands in a relation to a
// value: "objectnumber" of them, or all for 0. The check runs every
// "updateticks" timer events and posts the objective itself when it passes.

#include "objects/variables/HashKey.h"
#include "quest/objectives/object/SelectedObjectsComparison.h"

#include <cstdint>

class ObjectParameterCompare : public SelectedObjectsComparison
{
public:
    ObjectParameterCompare() : ObjectParameterCompare(412, "ObjectParameterCompare") {}

    // The best value shown beside the objective (mounted speeds and accelerations).
    WString GetText() const override { return m_sValueText; }
    bool GetIcon(WString& name, WString& folder) const override;
    WString GetDisplayString() const override;
    QuestParameters Parameters() override;
    bool Compare() override;

    // Shows the value with up to six significant digits; an unchanged text
    // causes no refresh of the quest list.
    void SetValueText(float value);

protected:
    ObjectParameterCompare(int32_t typeCode, const char* className)
        : SelectedObjectsComparison(typeCode, className)
    {
    }

    // How many of the objects hold the relation (active and AI-state filters
    // applied); with bestValue, the best mounted value is shown as well.
    uint32_t CountMatches(const STDvector<uint32_t>& ids, bool bestValue);

    bool m_bActive = true;
    HashKey m_ulParameterHashKey = 0;
    String m_sParameterHashKeyString;
    String m_sParameterDatatype;
};
