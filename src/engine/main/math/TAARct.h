#pragma once
// An axis-aligned rectangle given by its centre and half extents.

struct TAARct
{
    float m_fCenterX = 0.0f;
    float m_fCenterY = 0.0f;
    float m_fHalfWidth = 0.0f;
    float m_fHalfHeight = 0.0f;
};
