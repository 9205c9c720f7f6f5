#pragma once
// An axis-aligned rectangle given by its centre and half extents.

#include "engine/main/math/NiPoint3.h"

struct TAARct
{
    TAARct() = default;
    TAARct(float centerX, float centerY, float halfWidth, float halfHeight)
        : m_fCenterX(centerX), m_fCenterY(centerY), m_fHalfWidth(halfWidth),
          m_fHalfHeight(halfHeight)
    {
    }
    TAARct(const TAARct&) = default;
    TAARct& operator=(const TAARct&) = default;
    virtual ~TAARct() = default;

    // Axis-aligned tests; the edges count as inside.
    virtual bool IsInside(float x, float y) const;
    virtual bool IsInside(const NiPoint3& point) const { return IsInside(point.x, point.y); }

    float m_fCenterX = 0.0f;
    float m_fCenterY = 0.0f;
    float m_fHalfWidth = 0.0f;
    float m_fHalfHeight = 0.0f;
};
