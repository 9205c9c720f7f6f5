#pragma once
// The constant map of a pixel program: engine-defined values from the short
// pixel table (Taylor coefficients, time and material), set through the
// program's pixel constants.

#include "engine/shaders/NiD3DDefinedConstantMap.h"

class NiD3DPixelShaderConstantMap : public NiD3DDefinedConstantMap<NiD3DPixelShaderConstantMap>
{
public:
    explicit NiD3DPixelShaderConstantMap(NiDX9Renderer* renderer);

    NiSCMExtraData::List GetExtraDataList() const override { return NiSCMExtraData::PIXEL_LIST; }

    // The mapping's value in register layout, with hasValue set. The caller
    // starts hasValue false; it stays so when the mapping sets nothing (and
    // succeeds).
    uint32_t ComputeDefinedValue(const Entry& entry, const NiD3DDrawContext& context,
                                 float (&out)[16], bool& hasValue) const;

protected:
    uint32_t SetupPredefinedEntry(Entry& entry) override;
};
