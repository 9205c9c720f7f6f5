#pragma once
// A shader program that keeps the values constant maps hand it: per call the
// entry's key, the 16 floats it would read (or the entry's own data when none
// were given) and the register hint.

#include "engine/renderer/programs/NiD3DProgramBase.h"

#include <cstring>
#include <string>
#include <vector>

class RecordingProgram : public NiD3DProgramBase
{
public:
    struct Call
    {
        std::string m_kKey;
        float m_afValue[16] = {};
        uint32_t m_uiHint = 0;
        bool m_bOwnData = false;
        uint32_t m_uiArrayCount = 0;
    };

    RecordingProgram() : NiD3DProgramBase(nullptr) {}

    bool SetShaderConstant(const NiD3DShaderConstantEntry& entry, const void* data,
                           uint32_t dataSize, uint32_t count) override
    {
        Call call;
        call.m_kKey = entry.m_kKey;
        call.m_uiHint = count;
        call.m_bOwnData = data == nullptr;
        const NiD3DShaderConstantEntry::Data values = entry.ChooseData(data, dataSize);
        if (values.m_pucData)
            std::memcpy(call.m_afValue, values.m_pucData,
                        std::min<size_t>(values.m_uiSize, sizeof(call.m_afValue)));
        m_kCalls.push_back(call);
        return m_bAccept;
    }
    bool SetShaderConstantArray(const NiD3DShaderConstantEntry& entry, const void*, uint32_t,
                                uint32_t count, uint32_t, const uint32_t*) override
    {
        Call call;
        call.m_kKey = entry.m_kKey;
        call.m_uiArrayCount = count;
        m_kCalls.push_back(call);
        return m_bAccept;
    }

    // The bits of value i of the only call so far.
    uint32_t Bits(uint32_t i) const
    {
        uint32_t bits;
        std::memcpy(&bits, &m_kCalls.at(0).m_afValue[i], sizeof(bits));
        return bits;
    }

    std::vector<Call> m_kCalls;
    bool m_bAccept = true;
};
