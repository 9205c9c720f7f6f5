#pragma once
// An interpolating controller with one interpolator, whatever the slot index.

#include "engine/animation/controllers/NiInterpController.h"
#include "engine/animation/interp/NiInterpolator.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/main/stream/NiSceneStream.h"

class NiSingleInterpController : public NiFieldObject<NiSingleInterpController, NiInterpController>
{
    NI_DECLARE_ABSTRACT_FIELD_CLASS;

public:
    uint16_t GetInterpolatorCount() const override { return 1; }
    const char* GetInterpolatorID(uint16_t) override { return nullptr; }
    uint16_t GetInterpolatorIndex(const char*) const override { return 0; }
    NiInterpolator* GetInterpolator(uint16_t) const override { return m_spInterpolator; }
    void SetInterpolator(NiInterpolator* interpolator, uint16_t) override
    {
        m_spInterpolator = interpolator;
    }
    void RecomputeKeyTimeRange() override;
    void GuaranteeTimeRange(float start, float end) override;
    bool TargetIsRequiredType() const override;
    virtual bool InterpTargetIsCorrectType(NiObjectNET* target) const = 0;

protected:
    NiSingleInterpController() = default;

    // Steps 1 to 4 of every update: the interpolator's value at the scaled
    // time, or false when nothing is to be written.
    template <class Value> bool GetUpdateValue(float time, Value& value)
    {
        if (GetManagerControlled())
        {
            m_fDerivedTime = -FLT_MAX;
        }
        else if (ShouldSkipUpdate(time) && !(m_spInterpolator && m_spInterpolator->AlwaysUpdate()))
        {
            return false;
        }
        return m_spInterpolator && m_spInterpolator->Update(m_fDerivedTime, m_pkTarget, value);
    }

    // Files before 10.1.0.104 link key data where later ones link an
    // interpolator: the class reads that link where its layout has it, and
    // its link pass turns the data into an interpolator of the class's kind.
    static bool HasOldDataLink(const NiSceneStream& stream)
    {
        return stream.GetFileVersion() < NiSceneStream::GetVersion(10, 1, 0, 104);
    }
    template <class Data, class Interpolator> void AdoptOldData(NiSceneStream& stream)
    {
        if (!HasOldDataLink(stream))
        {
            return;
        }
        m_spInterpolator = InterpolatorOfOldData<Data, Interpolator>(stream);
    }

public:
    // The link pass of such a file: an interpolator of the class's kind made
    // from the key data linked next.
    template <class Data, class Interpolator>
    static NiInterpolatorPtr InterpolatorOfOldData(NiSceneStream& stream)
    {
        NiRefPtr<Interpolator> interpolator = new Interpolator(stream.LookupLinkedObjectAs<Data>());
        interpolator->Collapse();
        return interpolator.Get();
    }

protected:
    NiInterpolatorPtr m_spInterpolator;
};

extern template class NiFieldObject<NiSingleInterpController, NiInterpController>;

using NiSingleInterpControllerPtr = NiRefPtr<NiSingleInterpController>;
