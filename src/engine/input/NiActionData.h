#pragma once
// One action reported by an action-mapped update: the action's application
// data and context, the reporting device and the value.

#include <cstdint>

class NiActionData
{
public:
    virtual ~NiActionData() = default;

    uint32_t m_uiAppData = 0;
    uint32_t m_uiDeviceId = 0;
    uint32_t m_uiValue = 0;
    void* m_pvContext = nullptr;
    uint32_t m_uiSequence = 0;
    uint32_t m_uiReserved = 0;
};
