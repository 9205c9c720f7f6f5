/*
 * Implements what a one-curve interpolator needs, with the concrete class passed in as Derived so
 * that copies, casts and debug lines use its real type. Update has channel 0 evaluated and keeps
 * the result in m_kValue, which is also what gets saved, compared and copied. Loading, saving and
 * copying each deal with the base class's part first, then the value, then the handle.
 */
#pragma once
// The single-channel B-spline interpolators (float, point, colour): a
// constant value, which the curve overwrites and which stands when the
// channel has no control points, and one control-point handle. They always
// have a value.
//
// Derived names its value's dimension, the handle's debug label
// (HandleLabel) and whether the value has its own debug line (ValueLabel,
// null for none).

#include "engine/animation/bspline/NiBSplineInterpolator.h"
#include "engine/animation/keys/KeyValueIO.h"
#include "engine/main/object/NiCloneContext.h"

#include <cstring>

template <class Derived, class Value, uint16_t Dimension>
class NiBSplineValueInterpolator : public NiBSplineInterpolator
{
    // Update copies Dimension floats over the value as raw bytes, so the sizes must match exactly:
    // a three-float value has to be 12 bytes.
    static_assert(sizeof(Value) == Dimension * sizeof(float));

public:
    using NiInterpolator::Update;

    bool Update(float time, NiObjectNET*, Value& value) override
    {
        if (time != m_fLastTime)
        {
            float result[Dimension];
            // The local array holds nothing usable unless EvaluateChannel returns true, hence the
            // copy inside the branch.
            if (EvaluateChannel(ParameterAt(time), 0, result))
            {
                std::memcpy(&m_kValue, result, sizeof(result));
            }
            m_fLastTime = time;
        }
        value = m_kValue;
        return true;
    }

    const Value& GetPoseValue() const { return m_kValue; }
    void SetPoseValue(const Value& value) { m_kValue = value; }

    uint16_t GetChannelCount() const override { return 1; }
    uint16_t GetDimension(uint16_t channel) const override { return channel == 0 ? Dimension : 0; }
    bool GetChannelPosed(uint16_t channel) const override
    {
        // Unlike the transform interpolator, this asks for no valid constant: lacking a curve is
        // enough.
        return channel == 0 && GetControlPointCount(0) == 0;
    }
    uint32_t GetControlHandle(uint16_t channel) const override
    {
        return channel == 0 ? m_kCPHandle : InvalidHandle;
    }
    void SetControlHandle(uint32_t handle, uint16_t channel) override
    {
        if (channel == 0)
        {
            m_kCPHandle = handle;
        }
    }

    NiObject* CreateCopy(NiCloneContext& context) override
    {
        auto* copy = new Derived;
        CopyValueFieldsTo(copy, context);
        return copy;
    }
    void LoadBinary(NiSceneStream& stream) override
    {
        NiBSplineInterpolator::LoadBinary(stream);
        KeyValueIO::Read(stream, m_kValue);
        // Read in the order SaveBinary writes: base fields, value, 32-bit handle. A change to one
        // method needs the same change in the other.
        m_kCPHandle = stream.ReadU32();
    }
    void SaveBinary(NiSceneStream& stream) override
    {
        NiBSplineInterpolator::SaveBinary(stream);
        KeyValueIO::Write(stream, m_kValue);
        stream.WriteU32(m_kCPHandle);
    }
    bool IsEqual(const NiObject* other) const override
    {
        const auto* typed = NiDynamicCast<Derived>(const_cast<NiObject*>(other));
        // The cast gives null for an object of another class, so typed is tested before its
        // members are read.
        return NiBSplineInterpolator::IsEqual(other) && typed &&
               KeyValueIO::Same(m_kValue, typed->m_kValue) && m_kCPHandle == typed->m_kCPHandle;
    }
    void GetDebugStrings(NiDebugStrings& strings) const override
    {
        NiBSplineInterpolator::GetDebugStrings(strings);
        strings.push_back(NiDebugClassHeader(Derived::ms_kClassRecord.GetName()));
        // Decided at compile time from Dimension alone: a float gets its own value line, a point
        // does not.
        if constexpr (Dimension == 1)
        {
            strings.push_back(NiDebugString("m_fFloatValue", m_kValue));
        }
        strings.push_back(NiDebugString(Derived::HandleLabel, m_kCPHandle));
    }

protected:
    NiBSplineValueInterpolator() = default;
    NiBSplineValueInterpolator(NiBSplineData* data, uint32_t handle, NiBSplineBasisData* basis)
        : NiBSplineInterpolator(data, basis), m_kCPHandle(handle)
    {
    }

    void CopyValueFieldsTo(NiBSplineValueInterpolator* copy, NiCloneContext& context) const
    {
        CopyFieldsTo(copy, context);
        copy->m_kValue = m_kValue;
        copy->m_kCPHandle = m_kCPHandle;
    }

    Value m_kValue{};
    // Starts invalid, so a default-built object has no control points and keeps returning
    // m_kValue.
    uint32_t m_kCPHandle = InvalidHandle;
};
