#pragma once
// The constant map of a vertex program: engine-defined values from the full
// predefined table (transforms, skinning, texture transforms, material,
// Taylor coefficients and time), set through the program's vertex constants.

#include "engine/shaders/NiD3DDefinedConstantMap.h"

class NiD3DVertexShaderConstantMap : public NiD3DDefinedConstantMap<NiD3DVertexShaderConstantMap>
{
public:
    explicit NiD3DVertexShaderConstantMap(NiDX9Renderer* renderer);

    NiSCMExtraData::List GetExtraDataList() const override { return NiSCMExtraData::VERTEX_LIST; }

    // The mapping's value in register layout, with hasValue set. The caller
    // starts hasValue false; it stays so when the mapping sets nothing (and
    // succeeds).
    uint32_t ComputeDefinedValue(const Entry& entry, const NiD3DDrawContext& context,
                                 float (&out)[16], bool& hasValue) const;

protected:
    uint32_t SetupPredefinedEntry(Entry& entry) override;
    uint32_t SetDefinedConstant(Entry& entry, const NiD3DDrawContext& context) override;

private:
    uint32_t SetBoneMatrices(const Entry& entry, const NiD3DDrawContext& context);
};
