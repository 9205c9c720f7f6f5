#pragma once
// A range of shader or user versions, empty until a version is added: what
// the implementations of a shader need between them.

#include <cstdint>

struct NiShaderVersionRange
{
    // Widens the range to hold the version (unsigned comparison).
    void Add(uint32_t version)
    {
        m_uiMin = version < m_uiMin ? version : m_uiMin;
        m_uiMax = version > m_uiMax ? version : m_uiMax;
    }
    // Widens the range to hold both ends of the other; an empty other range
    // therefore widens it to every version.
    void Add(const NiShaderVersionRange& other)
    {
        Add(other.m_uiMin);
        Add(other.m_uiMax);
    }

    uint32_t m_uiMin = 0xFFFFFFFF;
    uint32_t m_uiMax = 0;
};
