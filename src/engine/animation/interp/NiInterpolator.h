#pragma once
// The value of one animated quantity at a given time. Each concrete class
// answers one value kind (transform, colour, point, rotation, float or bool);
// an update that has no value returns false and the caller keeps what it had.

#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiQuatTransform.h"
#include "engine/main/math/NiRotQuat.h"
#include "engine/main/object/NiObject.h"

#include <cfloat>

class NiAVObjectPalette;
class NiObjectNET;

class NiInterpolator : public NiObject
{
    NI_DECLARE_CLASS;

public:
    // The bool value that stands for no value.
    static constexpr uint8_t InvalidBool = 2;

    static bool IsValid(float value) { return value != -FLT_MAX; }
    static bool IsValid(const NiPoint3& value)
    {
        return value.x != -FLT_MAX || value.y != -FLT_MAX || value.z != -FLT_MAX;
    }
    static bool IsValid(const NiRotQuat& value)
    {
        return value.m_fW != -FLT_MAX || value.m_fX != -FLT_MAX || value.m_fY != -FLT_MAX ||
               value.m_fZ != -FLT_MAX;
    }
    static bool IsValid(const NiColorA& value)
    {
        return value.r != -FLT_MAX || value.g != -FLT_MAX || value.b != -FLT_MAX ||
               value.a != -FLT_MAX;
    }

    // The value kinds an interpolator does not produce give false.
    virtual bool Update(float, NiObjectNET*, NiQuatTransform&) { return false; }
    virtual bool Update(float, NiObjectNET*, NiColorA&) { return false; }
    virtual bool Update(float, NiObjectNET*, NiPoint3&) { return false; }
    virtual bool Update(float, NiObjectNET*, NiRotQuat&) { return false; }
    virtual bool Update(float, NiObjectNET*, float&) { return false; }
    virtual bool Update(float, NiObjectNET*, bool&) { return false; }
    virtual bool IsBoolValueSupported() const { return false; }
    virtual bool IsFloatValueSupported() const { return false; }
    virtual bool IsQuaternionValueSupported() const { return false; }
    virtual bool IsPoint3ValueSupported() const { return false; }
    virtual bool IsColorAValueSupported() const { return false; }
    virtual bool IsTransformValueSupported() const { return false; }
    // Replaces key data that can give only one value by that value.
    virtual void Collapse() {}
    // The span in which the keys change the value; (0, 0) without keys.
    virtual void GetActiveTimeRange(float& begin, float& end) const;
    // Keys at start and end, so that a cut there keeps the curve.
    virtual void GuaranteeTimeRange(float start, float end);
    // A copy whose keys cover only [start, end], re-timed to start.
    virtual NiRefPtr<NiInterpolator> GetSequenceInterpolator(float start, float end);
    virtual bool ResolveDependencies(NiAVObjectPalette* palette);
    virtual bool SetUpDependencies() { return true; }
    // A controller that skips an update still updates an interpolator that
    // answers true.
    virtual bool AlwaysUpdate() const { return false; }

    float GetLastTime() const { return m_fLastTime; }

protected:
    NiInterpolator() = default;

    // The time of the last update that had a value; an update at the same
    // time answers from the cache.
    float m_fLastTime = -FLT_MAX;
};

using NiInterpolatorPtr = NiRefPtr<NiInterpolator>;
