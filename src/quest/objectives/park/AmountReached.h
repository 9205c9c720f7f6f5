#pragma once
// Fulfilled while the park holds enough objects of a flag (of a kind or a
// record), or enough objects carrying a marker; with negation while it holds
// fewer. Inactive objects count only with "nonactive".

#include "objects/GameObjectPtr.h"
#include "quest/objectives/park/DayChange.h"

#include <cstdint>

class AmountReached : public DayChange
{
public:
    AmountReached() : DayChange(OwnCodeTag{440}) {}

    bool IsFulfilled() override;
    bool GetIcon(WString& name, WString& folder) const override;
    WString GetDisplayString() const override;
    bool LoadParameters(XMLDocument* xml) override;
    QuestParameters Parameters() override;

    uint32_t CountObjects() const;
    WString GetSubjectName() const;

private:
    bool Qualifies(const GameObjectPtr& object) const;

    String m_sSpecialType;
    String m_sObjectKind = "all";
    uint32_t m_ulValue = 0;
    String m_sObjectName;
    bool m_bNegation = false;
    bool m_bNonActive = false;
    WString m_sObjectFolder;
    WString m_sObjectMarker;
    // The OBJECTNAME of the first marked object when the quest was loaded.
    WString m_sMarkedName;
};
