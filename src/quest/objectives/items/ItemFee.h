#pragma once
// Fulfilled while a shop selected by marker (within a folder) provides the
// item at a fee of at least the given value. Checked live; no event reaches it.

#include "quest/Objective.h"

#include <cstdint>

class ItemFee : public Objective
{
public:
    ItemFee() : Objective(305) {}

    bool IsFulfilled() override;
    bool Evaluate(const Objective& /*event*/) override { return false; }
    WString GetDisplayString() const override;
    bool LoadParameters(XMLDocument* xml) override;
    QuestParameters Parameters() override;

private:
    WString m_sObjectMarker;
    uint32_t m_ulFee = 0;
    String m_sItemName;
    WString m_sObjectFolder;
    // Accepted in place of a marker; the check selects by marker only.
    WString m_sObjectName;
};
