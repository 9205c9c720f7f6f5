#pragma once
// The view and projection matrices of a camera in Direct3D's row-vector
// convention, and the oblique clip plane that replaces the near plane.

#include "engine/main/math/NiPlaneEq.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiViewFrustum.h"
#include "platform/d3d9/D3D9.h"

class NiDX9CameraMatrices
{
public:
    // Rows right, up and direction as columns; the location moved to the origin.
    static D3DMATRIX View(const NiPoint3& location, const NiPoint3& direction, const NiPoint3& up,
                          const NiPoint3& right);
    // Camera to world: rows right, up, direction and location.
    static D3DMATRIX InverseView(const NiPoint3& location, const NiPoint3& direction,
                                 const NiPoint3& up, const NiPoint3& right);
    // Depth 0 at the near plane and 1 at the far one; mirrored in x when
    // asked.
    static D3DMATRIX Projection(const NiViewFrustum& frustum, bool mirror);
    // Makes the world-space plane the projection's near plane: what lies on
    // its negative side is clipped. False, leaving the projection, when the
    // view and projection cannot be inverted.
    static bool ApplyClipPlane(const NiPlaneEq& plane, const D3DMATRIX& view,
                               D3DMATRIX& projection);

    static D3DMATRIX Multiply(const D3DMATRIX& a, const D3DMATRIX& b);
    // False for a matrix without inverse.
    static bool Invert(const D3DMATRIX& matrix, D3DMATRIX& inverse);
};
