#pragma once
// The root-motion path of one animation sequence of an actor: the movement
// of the sequence's accumulation root, taken out of the sequence when the
// actor is loaded. Each actor evaluates its own copy at its animation time
// to move and turn along the path.

#include "engine/animation/interp/NiInterpolator.h"
#include "engine/main/math/NiRotMatrix.h"
#include "park/world/PathInterpolatorLink.h"

class PathInterpolator : public PathInterpolatorLink
{
public:
    // Only B-spline and key-based transform interpolators make a path; any
    // other leaves it at zero.
    PathInterpolator(NiInterpolator* interpolator, float length, const NiRotMatrix& baseRotation,
                     const NiPoint3& offset);
    PathInterpolator(const PathInterpolator& other);
    PathInterpolator& operator=(const PathInterpolator&) = delete;

    // Evaluates at the time held inside [0, length]; the same time again
    // changes nothing.
    void SetTime(float time) override;

    // ---- The actor AI's view of the path -----------------------------------
    NiRefPtr<PathInterpolatorLink> Copy() const override { return new PathInterpolator(*this); }
    NiPoint3 GetStartPoint() const override { return m_kStartPosition; }
    NiPoint3 GetCurrentPoint() const override { return m_kPosition; }
    NiPoint3 GetEndPoint() const override { return m_kEndPosition; }
    NiPoint3 GetRotation() const override { return m_kAngles; }
    // The root-motion angles turn the actor's heading only.
    bool IsPivotRotation() const override { return false; }

    bool IsValid() const { return m_bValid; }
    float GetLength() const override { return m_fLength; }
    const NiPoint3& GetPosition() const { return m_kPosition; }
    const NiPoint3& GetAngles() const { return m_kAngles; }
    const NiPoint3& GetStartPosition() const { return m_kStartPosition; }
    const NiPoint3& GetStartAngles() const { return m_kStartAngles; }
    const NiPoint3& GetEndPosition() const { return m_kEndPosition; }
    const NiPoint3& GetEndAngles() const { return m_kEndAngles; }
    float GetTime() const { return m_fTime; }

private:
    static NiInterpolatorPtr CloneUsable(NiInterpolator* interpolator);

    NiInterpolatorPtr m_spInterpolator;
    bool m_bValid = false;
    NiRotMatrix m_kBaseRotation;
    NiPoint3 m_kOffset;
    NiPoint3 m_kStartPosition;
    NiPoint3 m_kStartAngles;
    NiPoint3 m_kEndPosition;
    NiPoint3 m_kEndAngles;
    float m_fLength = 0.0f;
    NiPoint3 m_kPosition;
    NiPoint3 m_kAngles;
    float m_fTime = 0.0f;
};

using PathInterpolatorPtr = NiRefPtr<PathInterpolator>;
