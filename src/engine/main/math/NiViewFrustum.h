#pragma once
// The view volume of a camera: side planes at distance 1, near and far, and
// whether the projection is orthographic.

class NiViewFrustum
{
public:
    explicit NiViewFrustum(bool ortho = false) : m_bOrtho(ortho) {}
    NiViewFrustum(float left, float right, float top, float bottom, float nearPlane, float farPlane,
                  bool ortho)
        : m_fLeft(left), m_fRight(right), m_fTop(top), m_fBottom(bottom), m_fNear(nearPlane),
          m_fFar(farPlane), m_bOrtho(ortho)
    {
    }

    float m_fLeft = 0.0f;
    float m_fRight = 0.0f;
    float m_fTop = 0.0f;
    float m_fBottom = 0.0f;
    float m_fNear = 0.0f;
    float m_fFar = 0.0f;
    bool m_bOrtho = false;
};
