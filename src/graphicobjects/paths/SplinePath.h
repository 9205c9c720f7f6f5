#pragma once
// A curve that the NIF graphic object bends its geometry along: a curve in
// its own space over the parameter 0..1, and a placement (rotation,
// translation, uniform scale) the object writes before it evaluates it.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiRotMatrix.h"

#include <vector>

class SplinePath
{
public:
    // A polyline through the points, spread evenly over the parameter.
    explicit SplinePath(std::vector<NiPoint3> points = {});
    virtual ~SplinePath() = default;

    // The point of the curve at u in [0, 1], in the curve's own space.
    virtual NiPoint3 Evaluate(float u) const;

    NiRotMatrix m_kRotation;
    NiPoint3 m_kTranslation;
    float m_fScale = 1.0f;

private:
    std::vector<NiPoint3> m_kPoints;
};

// The placed point of the path at the parameter held in [0, 1] (0 for a
// parameter that is not a number).
NiPoint3 EvaluateSplinePath(const SplinePath& path, float u);
