#pragma once
// The part the pixel and vertex constant maps share: a map whose
// ComputeDefinedValue gives the engine-defined values sends them, and the
// operators over them, to its program's constants.

#include "engine/renderer/NiD3DShaderConstantMap.h"
#include "engine/shaders/NiD3DOperatorConstant.h"

#include <cstdint>

template <class Map> class NiD3DDefinedConstantMap : public NiD3DShaderConstantMap
{
protected:
    explicit NiD3DDefinedConstantMap(NiDX9Renderer* renderer) : NiD3DShaderConstantMap(renderer) {}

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
};
