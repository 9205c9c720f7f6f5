#pragma once
// The actions a program asks the input system to report, by index.

#include "engine/input/NiAction.h"

#include <vector>

class NiActionMap : public NiObject
{
    NI_DECLARE_CLASS;

public:
    void AddAction(NiAction* action) { m_kActions.emplace_back(action); }
    uint32_t GetActionCount() const { return static_cast<uint32_t>(m_kActions.size()); }
    NiAction* GetAction(uint32_t index) const
    {
        return index < m_kActions.size() ? m_kActions[index].Get() : nullptr;
    }

private:
    std::vector<NiActionPtr> m_kActions;
};
using NiActionMapPtr = NiRefPtr<NiActionMap>;
