/*
 * Updates a transform from a lone entry directly, or from several by weight. With several, the
 * weights are normalised first, then each visited entry is sampled at its own time and handed to a
 * NiTransformBlend. With no entries the output is left as it came and the result is false.
 */
#include "engine/animation/blend/NiBlendTransformInterpolator.h"

#include "engine/animation/blend/NiTransformBlend.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

constexpr auto NiBlendTransformInterpolator::Fields()
{
    // No member is named here: the transform in older streams is passed over, not kept.
    return std::tuple{
        NiSkippedField<NiQuatTransform, Self>().Until(NiSceneStream::GetVersion(10, 1, 0, 110)),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiBlendTransformInterpolator, NiBlendInterpolator);

bool NiBlendTransformInterpolator::Update(float time, NiObjectNET* target, NiQuatTransform& value)
{
    bool result = false;
    if (m_ucInterpCount == 1)
    {
        // -FLT_MAX means there is no time to sample, so the entry is not updated.
        const float singleTime = SingleTime(time);
        result =
            singleTime != -FLT_MAX && m_pkSingleInterpolator->Update(singleTime, target, value);
        if (!result)
        {
            value.MakeInvalid();
        }
    }
    else if (m_ucInterpCount > 1)
    {
        ComputeNormalizedWeights();
        NiTransformBlend blend;
        ForEachWeightedEntry(time, [&](BlendEntry& entry, float entryTime, float weight) {
            NiQuatTransform part;
            if (entryTime != -FLT_MAX && entry.m_spInterpolator->Update(entryTime, target, part))
            {
                blend.Add(part, weight);
            }
            else
            {
                // Taking out the lost weight keeps the means of the remaining entries undiluted.
                blend.AddMissing(weight);
            }
        });
        result = blend.GetResult(value);
    }
    m_fLastTime = time;
    return result;
}

bool NiBlendTransformInterpolator::InterpolatorIsCorrectType(NiInterpolator* interpolator) const
{
    return interpolator && interpolator->IsTransformValueSupported();
}
