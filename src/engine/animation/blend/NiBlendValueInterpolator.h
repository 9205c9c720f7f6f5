#pragma once
// The blend interpolators of the float, point, colour, bool and rotation
// kinds: a value field that holds the last result, the lone entry passed
// through, and the weighted blend of the kind.
//
// Traits gives the value type (Stored), the update's output (Output), the
// running sum of a blend (Sum), the invalid value, the validity test, the
// value-kind query of the entries, the value's stream form, its debug label
// and how the kind blends (Blend: Average, Vote or Spherical).

#include "engine/animation/blend/NiBlendInterpolator.h"
#include "engine/animation/keys/KeyValueIO.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiDebugText.h"

enum class NiBlendKind
{
    // Weighted mean, the weights of entries without a value taken out.
    Average,
    // True when the entries that say true hold at least half the weight.
    Vote,
    // Weighted sum of rotations turned into one hemisphere, normalised.
    Spherical
};

template <class Derived, class Traits> class NiBlendValueInterpolator : public NiBlendInterpolator
{
public:
    using Value = typename Traits::Stored;
    using Output = typename Traits::Output;
    using NiInterpolator::Update;

    bool Update(float time, NiObjectNET* target, Output& out) override
    {
        bool result = false;
        if (m_ucInterpCount == 1)
        {
            result = UpdateSingle(time, target, out);
        }
        else if (m_ucInterpCount > 1)
        {
            ComputeNormalizedWeights();
            result = Blend(time, target, out);
        }
        m_fLastTime = time;
        return result;
    }
    bool InterpolatorIsCorrectType(NiInterpolator* interpolator) const override
    {
        return interpolator && Traits::Supports(*interpolator);
    }
    const Value& GetValue() const { return m_kValue; }

    NiObject* CreateCopy(NiCloneContext& context) override
    {
        auto* copy = new Derived;
        CopyFieldsTo(copy, context);
        copy->m_kValue = m_kValue;
        return copy;
    }
    void LoadBinary(NiSceneStream& stream) override
    {
        NiBlendInterpolator::LoadBinary(stream);
        Traits::Read(stream, m_kValue);
    }
    void SaveBinary(NiSceneStream& stream) override
    {
        NiBlendInterpolator::SaveBinary(stream);
        Traits::Write(stream, m_kValue);
    }
    bool IsEqual(const NiObject* other) const override
    {
        const auto* typed = NiDynamicCast<Derived>(const_cast<NiObject*>(other));
        return NiBlendInterpolator::IsEqual(other) && typed &&
               Traits::Same(m_kValue, typed->m_kValue);
    }
    void GetDebugStrings(NiDebugStrings& strings) const override
    {
        NiBlendInterpolator::GetDebugStrings(strings);
        strings.push_back(NiDebugClassHeader(Derived::ms_kClassRecord.GetName()));
        strings.push_back(Traits::DebugValue(m_kValue));
    }

protected:
    NiBlendValueInterpolator() : m_kValue(Traits::Invalid()) {}
    NiBlendValueInterpolator(bool managerControlled, float weightThreshold, uint8_t arraySize)
        : NiBlendInterpolator(managerControlled, weightThreshold, arraySize),
          m_kValue(Traits::Invalid())
    {
    }

    Value m_kValue;

private:
    bool Fail(Output& out)
    {
        m_kValue = Traits::Invalid();
        out = Traits::ToOutput(m_kValue);
        return false;
    }

    bool UpdateSingle(float time, NiObjectNET* target, Output& out)
    {
        const float singleTime = SingleTime(time);
        if (singleTime == -FLT_MAX)
        {
            // A rotation has no value to keep; the other kinds keep theirs.
            return Traits::Blend == NiBlendKind::Spherical ? Fail(out) : false;
        }
        Output result{};
        if (!m_pkSingleInterpolator->Update(singleTime, target, result))
        {
            return Fail(out);
        }
        m_kValue = Traits::FromOutput(result);
        out = result;
        return true;
    }

    bool Blend(float time, NiObjectNET* target, Output& out)
    {
        typename Traits::Sum sum = Traits::Zero();
        float total = Traits::Blend == NiBlendKind::Spherical ? 0.0f : 1.0f;
        bool any = false;
        ForEachWeightedEntry(time, [&](BlendEntry& entry, float entryTime, float weight) {
            Output value{};
            if (entryTime == -FLT_MAX || !entry.m_spInterpolator->Update(entryTime, target, value))
            {
                if (Traits::Blend != NiBlendKind::Spherical)
                {
                    total -= weight;
                }
                return;
            }
            Traits::Accumulate(sum, total, value, weight);
            any = true;
        });
        if (!any)
        {
            return Fail(out);
        }
        m_kValue = Traits::Finish(sum, total);
        out = Traits::ToOutput(m_kValue);
        return true;
    }
};
