#pragma once
// What the running hardware offers, as the implementation choice of a binary
// shader compares it.

#include <cstdint>

struct NSBHardwareInfo
{
    uint32_t m_uiMaxPSVersion = 0;
    uint32_t m_uiMinPSVersion = 0xFFFF0000;
    uint32_t m_uiPSCap = 0;
    uint32_t m_uiMaxVSVersion = 0;
    uint32_t m_uiMinVSVersion = 0xFFFE0000;
    uint32_t m_uiVSCap = 0;
    uint32_t m_uiMaxUserVersion = 0xFFFE0000;
    uint32_t m_uiMinUserVersion = 0xFFFE0000;
    uint32_t m_uiUserCap = 0xFFFE0000;
    uint32_t m_uiPlatformFlags = 2;
    bool m_bSWVertexProcessing = false;

    // A cap above the maximum is the maximum.
    void ClampCaps()
    {
        m_uiPSCap = m_uiPSCap > m_uiMaxPSVersion ? m_uiMaxPSVersion : m_uiPSCap;
        m_uiVSCap = m_uiVSCap > m_uiMaxVSVersion ? m_uiMaxVSVersion : m_uiVSCap;
        m_uiUserCap = m_uiUserCap > m_uiMaxUserVersion ? m_uiMaxUserVersion : m_uiUserCap;
    }
};
