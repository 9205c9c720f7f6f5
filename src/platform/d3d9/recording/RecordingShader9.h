#pragma once
// A vertex or pixel shader of the recording device: a copy of its token
// stream up to and with the end token.

#include "platform/d3d9/D3D9CallLog.h"
#include "platform/d3d9/shader/ShaderOpcodeTable.h"
#include "platform/d3d9/shader/ShaderTokenReader.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

template <class TInterface> class RecordingShader9 : public TInterface
{
public:
    RecordingShader9(std::shared_ptr<D3D9CallLog> log, std::string_view prefix,
                     std::vector<DWORD> tokens)
        : m_spLog(std::move(log)), m_tokens(std::move(tokens))
    {
        m_spLog->Register(this, prefix);
    }

    // The number of tokens with the end token; 0 when there is no end token
    // within kD3DShaderMaxTokens. A well-formed stream is read instruction by
    // instruction, as the GL device reads it, so the count stops where a
    // caller's check of the same stream stopped; a token scan would take an
    // operand that looks like a comment for one and step past the end. Hand-made
    // streams of unknown instructions are scanned token by token. Comment blocks
    // are stepped over whole, so data inside them (compiled code carries its
    // GLSL and constant table there) is never taken for the end token.
    static size_t CountTokens(const DWORD* function)
    {
        std::string error;
        if (const size_t parsed =
                function ? CountShaderTokens(function, kD3DShaderMaxTokens, error) : 0)
        {
            return parsed;
        }
        for (size_t i = 0; function && i < kD3DShaderMaxTokens; ++i)
        {
            if (function[i] == D3DVS_END())
            {
                return i + 1;
            }
            if (i > 0 && (function[i] & D3DSI_OPCODE_MASK) == D3DSIO_COMMENT)
            {
                i += (function[i] & D3DSI_COMMENTSIZE_MASK) >> D3DSI_COMMENTSIZE_SHIFT;
            }
        }
        return 0;
    }

    HRESULT GetFunction(void* data, UINT* size) override
    {
        if (!size)
        {
            return D3DERR_INVALIDCALL;
        }
        const UINT bytes = static_cast<UINT>(m_tokens.size() * sizeof(DWORD));
        if (data)
        {
            if (*size < bytes)
            {
                return D3DERR_MOREDATA;
            }
            std::memcpy(data, m_tokens.data(), bytes);
        }
        *size = bytes;
        return D3D_OK;
    }

private:
    ~RecordingShader9() override { m_spLog->Unregister(this); }

    std::shared_ptr<D3D9CallLog> m_spLog;
    std::vector<DWORD> m_tokens;
};

using RecordingVertexShader9 = RecordingShader9<IDirect3DVertexShader9>;
using RecordingPixelShader9 = RecordingShader9<IDirect3DPixelShader9>;
