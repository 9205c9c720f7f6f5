#pragma once
// The root-motion path of a transition animation (a jump, mounting or
// dismounting) as the actor AI reads it. A game object holds its own copy in
// its pathInterpolator member while such an animation plays.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"

class PathInterpolatorLink : public NiRefObject
{
public:
    // An independent copy that an object can own and evaluate on its own.
    virtual NiRefPtr<PathInterpolatorLink> Copy() const = 0;
    // Evaluates the path at the time held inside [0, length].
    virtual void SetTime(float time) = 0;
    virtual float GetLength() const = 0;
    virtual NiPoint3 GetStartPoint() const = 0;
    virtual NiPoint3 GetCurrentPoint() const = 0;
    virtual NiPoint3 GetEndPoint() const = 0;
    // The angles (x, y, z) of the last evaluation.
    virtual NiPoint3 GetRotation() const = 0;
    // True when the rotation turns the whole body about its pivot; false when
    // it only changes the heading.
    virtual bool IsPivotRotation() const = 0;
};

using PathInterpolatorLinkPtr = NiRefPtr<PathInterpolatorLink>;
