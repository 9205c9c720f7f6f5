#pragma once
// Angle, ray and quaternion helpers that the camera, actor, build and
// animation code share. They build on the engine's maths types, so they live
// beside them rather than in the core services below the engine.

#include "engine/main/math/NiPlaneEq.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiRotMatrix.h"

// Angles in radians. Roughly -atan2(y, x), with a fixed answer when x is
// within 1e-4 of 0.
float SafeAtan2(float x, float y);
// The direction from b to a in the x-y plane, in [0, 2 pi).
float AngleBetweenPoints2D(const NiPoint3& a, const NiPoint3& b);
// The middle of the shorter arc between two angles in [0, 2 pi).
float MidAngle(float a, float b);
// The pitch of the view direction once it is rolled about itself.
float PitchAfterRoll(const NiPoint3& direction, float roll);
// out = base + the offset turned by the angle about z.
void RotateOffsetAboutZ(const NiPoint3& base, NiPoint3& out, float angle, const NiPoint3& offset);

// False, with out untouched, when the ray runs parallel to the plane; points
// behind the origin count.
bool RayPlaneIntersection(const NiPoint3& direction, const NiPlaneEq& plane, NiPoint3& out,
                          const NiPoint3& origin);

// The rotation of a unit quaternion given as w, x, y, z, into a row-major
// matrix.
void QuaternionToRotationMatrix(const float quaternion[4], NiRotMatrix& out);

// The index of the fraction x of count slots, rounded to the nearest; x = 1
// gives the last index, not one past it.
int ScaleToIndex(int count, float x);
