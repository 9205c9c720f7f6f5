#pragma once
// A constant map for tests of the renderer alone: constants, attributes and
// globals work as in every map; engine-defined values and operators, which
// the shader libraries supply, are refused.

#include "engine/renderer/NiD3DShaderConstantMap.h"

class PlainShaderConstantMap : public NiD3DShaderConstantMap
{
public:
    explicit PlainShaderConstantMap(NiDX9Renderer* renderer,
                                    NiSCMExtraData::List list = NiSCMExtraData::VERTEX_LIST)
        : NiD3DShaderConstantMap(renderer), m_eList(list)
    {
    }

    NiSCMExtraData::List GetExtraDataList() const override { return m_eList; }

protected:
    uint32_t SetupPredefinedEntry(Entry&) override { return ERROR_INVALID_MAPPING; }
    uint32_t SetDefinedConstant(Entry&, const NiD3DDrawContext&) override
    {
        return ERROR_INVALID_MAPPING;
    }
    uint32_t SetOperatorConstant(Entry&, const NiD3DDrawContext&) override
    {
        return ERROR_INVALID_MAPPING;
    }

private:
    NiSCMExtraData::List m_eList;
};
