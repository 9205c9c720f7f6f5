#pragma once
// Fulfilled when enough of the selected objects (by KIND within the folder,
// else by marker or name) are as attractive as the value demands:
// "objectnumber" of them, or all for 0. The check runs every "updateticks"
// timer events and posts the objective itself when it passes.

#include "quest/objectives/object/SelectedObjectsComparison.h"

class ObjectGetAttractiveness : public SelectedObjectsComparison
{
public:
    ObjectGetAttractiveness() : SelectedObjectsComparison(414, "ObjectGetAttractiveness") {}

    WString GetDisplayString() const override;
    bool LoadParameters(XMLDocument* xml) override;
    QuestParameters Parameters() override { return ParametersAround({}); }
    bool Compare() override;

private:
    double m_dCompareValue = 0.0;
};
