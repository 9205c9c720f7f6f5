#pragma once
// Fulfilled while the average satisfaction of a selection reaches the
// target (or, with negation, stays below it): one marked object, the
// park-wide figure of the statistics, or the active objects of a flag index
// filtered by kind or record name.

#include "quest/objectives/park/DayChange.h"

class SatisfactionReached : public DayChange
{
public:
    SatisfactionReached() : DayChange(OwnCodeTag{436}) {}

    bool IsFulfilled() override;
    void ShowTarget() override;
    WString GetDisplayString() const override;
    bool LoadParameters(XMLDocument* xml) override;
    QuestParameters Parameters() override;

private:
    enum class Figure
    {
        Computed,
        // This selection has no figure: the stored state stands.
        None,
        // The statistics are not there: not fulfilled.
        Missing
    };
    Figure ComputeSatisfaction(float& satisfaction) const;
    float AverageOfFlagged() const;
    WString SubjectName() const;

    float m_fValue = 0.0f;
    String m_sSpecialType = "visitors";
    String m_sObjectKind = "all";
    WString m_sObjectName;
    bool m_bHasObjectName = false;
    bool m_bNegation = false;
    WString m_sObjectMarker;
    WString m_sObjectFolder;
};
