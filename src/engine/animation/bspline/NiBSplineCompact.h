/*
 * Adds 16-bit control points to an existing interpolator by overriding how a channel is evaluated.
 * Each channel has one offset and half range, which copying, streaming and comparison carry along
 * after the base's own fields. Evaluation passes them to NiBSplineData, which decodes the stored
 * values while it sums them.
 */
#pragma once
// The compact form of a B-spline interpolator: its control points are
// 16-bit values, each channel scaled back by an offset and a half range
// (32767 gives offset + half range, -32767 offset - half range).

#include "engine/animation/bspline/NiBSplineInterpolator.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/stream/NiSceneStream.h"

#include <array>

template <class Derived, class Base, uint16_t Channels> class NiBSplineCompact : public Base
{
public:
    bool UsesCompactControlPoints() const override { return true; }

    float GetOffset(uint16_t channel) const { return m_afOffset[channel]; }
    float GetHalfRange(uint16_t channel) const { return m_afHalfRange[channel]; }
    // The channel must be below Channels; it indexes the arrays unchecked.
    void SetOffsetAndHalfRange(uint16_t channel, float offset, float halfRange)
    {
        m_afOffset[channel] = offset;
        m_afHalfRange[channel] = halfRange;
    }

    NiObject* CreateCopy(NiCloneContext& context) override
    {
        // Creates the most derived type, so the copy keeps its compact evaluation; the scaling
        // values are then added to what the base copies.
        auto* copy = new Derived;
        this->CopyValueFieldsTo(copy, context);
        for (uint16_t i = 0; i < Channels; ++i)
        {
            copy->m_afOffset[i] = m_afOffset[i];
            copy->m_afHalfRange[i] = m_afHalfRange[i];
        }
        return copy;
    }
    void LoadBinary(NiSceneStream& stream) override
    {
        Base::LoadBinary(stream);
        for (uint16_t i = 0; i < Channels; ++i)
        {
            // Offset and half range alternate channel by channel after the base's data; SaveBinary
            // must keep the same order.
            m_afOffset[i] = stream.ReadFloat();
            m_afHalfRange[i] = stream.ReadFloat();
        }
    }
    void SaveBinary(NiSceneStream& stream) override
    {
        Base::SaveBinary(stream);
        for (uint16_t i = 0; i < Channels; ++i)
        {
            stream.WriteFloat(m_afOffset[i]);
            stream.WriteFloat(m_afHalfRange[i]);
        }
    }
    bool IsEqual(const NiObject* other) const override
    {
        const auto* typed = NiDynamicCast<Derived>(const_cast<NiObject*>(other));
        // The cast result is tested before the loop reads through it.
        if (!Base::IsEqual(other) || !typed)
        {
            return false;
        }
        for (uint16_t i = 0; i < Channels; ++i)
        {
            // The comparison is exact, without tolerance; channels still unset on both sides
            // compare equal.
            if (m_afOffset[i] != typed->m_afOffset[i] ||
                m_afHalfRange[i] != typed->m_afHalfRange[i])
            {
                return false;
            }
        }
        return true;
    }
    void GetDebugStrings(NiDebugStrings& strings) const override
    {
        Base::GetDebugStrings(strings);
        strings.push_back(NiDebugClassHeader(Derived::ms_kClassRecord.GetName()));
    }

protected:
    NiBSplineCompact() = default;
    using Base::Base;

    bool EvaluateChannel(float u, uint16_t channel, float* out) const override
    {
        // A channel without control points gives no value, and out is left untouched.
        if (this->GetControlPointCount(channel) == 0)
        {
            return false;
        }
        return this->m_spData->GetCompactValue(
            u, out, this->GetDimension(channel), this->m_spBasisData->GetDegree3Basis(),
            this->GetControlHandle(channel), m_afOffset[channel], m_afHalfRange[channel]);
    }

    // Offsets and half ranges start unset.
    static constexpr std::array<float, Channels> Unset()
    {
        std::array<float, Channels> values{};
        // Zeros would look like real scaling values, while FLT_MAX marks a channel as not yet set.
        values.fill(FLT_MAX);
        return values;
    }

    std::array<float, Channels> m_afOffset = Unset();
    std::array<float, Channels> m_afHalfRange = Unset();
};
