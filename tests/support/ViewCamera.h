#pragma once
// A camera of a test or benchmark scene: at a point, looking at another with
// z up, through a square frustum of the given half extent (at distance 1).

#include "engine/main/scene/NiCamera.h"

inline NiCameraPtr MakeViewCamera(NiRenderer* renderer, const NiPoint3& from, const NiPoint3& at,
                                  float halfExtent, float nearPlane, float farPlane)
{
    NiCameraPtr camera = new NiCamera;
    camera->SetTranslate(from);
    camera->Update(0.0f);
    camera->LookAt(at, NiPoint3(0.0f, 0.0f, 1.0f));
    NiViewFrustum frustum = camera->GetViewFrustum();
    frustum.m_fLeft = frustum.m_fBottom = -halfExtent;
    frustum.m_fRight = frustum.m_fTop = halfExtent;
    frustum.m_fNear = nearPlane;
    frustum.m_fFar = farPlane;
    camera->SetViewFrustum(frustum);
    camera->SetRenderer(renderer);
    camera->Update(0.0f);
    return camera;
}
