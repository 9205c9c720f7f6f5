#pragma once
// The sides of a collider's rectangle, along its two axes.

struct NiPSysRectExtent
{
    float m_fWidth = 1.0f;
    float m_fHeight = 1.0f;

    // Half of each side at scale, squared.
    NiPSysRectExtent HalfSquared(float scale) const
    {
        const float halfWidth = m_fWidth * 0.5f * scale;
        const float halfHeight = m_fHeight * 0.5f * scale;
        return {halfWidth * halfWidth, halfHeight * halfHeight};
    }
};
