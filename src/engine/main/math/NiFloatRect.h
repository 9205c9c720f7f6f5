#pragma once
// A rectangle of floats, used for viewports in the range 0 to 1.

class NiFloatRect
{
public:
    NiFloatRect() = default;
    NiFloatRect(float left, float right, float top, float bottom)
        : m_fLeft(left), m_fRight(right), m_fTop(top), m_fBottom(bottom)
    {
    }

    bool operator==(const NiFloatRect& o) const
    {
        return m_fLeft == o.m_fLeft && m_fRight == o.m_fRight && m_fTop == o.m_fTop &&
               m_fBottom == o.m_fBottom;
    }

    float m_fLeft = 0.0f;
    float m_fRight = 0.0f;
    float m_fTop = 0.0f;
    float m_fBottom = 0.0f;
};
