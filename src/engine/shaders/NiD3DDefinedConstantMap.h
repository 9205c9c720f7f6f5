#pragma once
// The part the pixel and vertex constant maps share: a map whose
// ComputeDefinedValue gives the engine-defined values sends them, and the
// operators over them, to its program's constants. Both tables hold the
// Taylor coefficients of sine and cosine and the time and material values,
// each table at its own ids.

#include "engine/renderer/NiD3DShaderConstantMap.h"
#include "engine/shaders/NiD3DOperatorConstant.h"
#include "engine/shaders/NiD3DPredefinedValues.h"

#include <cstdint>

template <class Map> class NiD3DDefinedConstantMap : public NiD3DShaderConstantMap
{
protected:
    // Where a table keeps the values both tables hold.
    struct SharedIds
    {
        uint32_t m_uiTaylorSin;
        uint32_t m_uiTaylorCos;
        uint32_t m_uiFirstTime;
        uint32_t m_uiFirstMaterial;
    };

    NiD3DDefinedConstantMap(NiDX9Renderer* renderer, const SharedIds& ids)
        : NiD3DShaderConstantMap(renderer), m_kIds(ids)
    {
    }

    // A Taylor entry gets the shared coefficients as its data.
    void SetupTaylorEntry(Entry& entry) const
    {
        if (IsTaylor(entry.m_uiMapping))
            NiD3DPredefinedValues::SetTaylorData(entry, entry.m_uiMapping == m_kIds.m_uiTaylorSin);
    }

    // A Taylor entry sends its own data; the other values are computed.
    uint32_t SetDefinedConstant(Entry& entry, const NiD3DDrawContext& context) override
    {
        if (IsTaylor(entry.m_uiMapping))
            return SendToProgram(entry, nullptr, 0);
        return SendDefinedValue(entry, context);
    }

    // The time or material value of the id into out (hasValue when there is
    // one); a time the geometry lacks is not found. Success for other ids,
    // which have no value here.
    uint32_t ComputeTimeOrMaterial(uint32_t id, const NiD3DDrawContext& context, float (&out)[16],
                                   bool& hasValue) const
    {
        using Values = NiD3DPredefinedValues;
        if (id >= m_kIds.m_uiFirstTime && id - m_kIds.m_uiFirstTime <= Values::TIME_SIN_COS_TAN)
        {
            hasValue = Values::GetTime(static_cast<Values::TimeValue>(id - m_kIds.m_uiFirstTime),
                                       context, out);
            return hasValue ? SUCCESS : ERROR_NOT_FOUND;
        }
        if (id >= m_kIds.m_uiFirstMaterial && id - m_kIds.m_uiFirstMaterial <= Values::POWER)
            hasValue = Values::GetMaterial(
                static_cast<Values::MaterialValue>(id - m_kIds.m_uiFirstMaterial), context, out);
        return SUCCESS;
    }

    // The mapping's value sent to the program; nothing sent (and success)
    // when the mapping sets nothing.
    uint32_t SendDefinedValue(const Entry& entry, const NiD3DDrawContext& context)
    {
        float value[16];
        bool hasValue = false;
        const uint32_t result =
            static_cast<const Map&>(*this).ComputeDefinedValue(entry, context, value, hasValue);
        if (result != SUCCESS || !hasValue)
            return result;
        return SendToProgram(entry, value, 0);
    }

    uint32_t SetOperatorConstant(Entry& entry, const NiD3DDrawContext& context) override
    {
        float value[16];
        const uint32_t result =
            NiD3DOperatorConstant::Evaluate(static_cast<Map&>(*this), entry, context, value);
        return result == SUCCESS ? SendToProgram(entry, value, 0) : result;
    }

private:
    bool IsTaylor(uint32_t id) const
    {
        return id == m_kIds.m_uiTaylorSin || id == m_kIds.m_uiTaylorCos;
    }

    SharedIds m_kIds;
};
