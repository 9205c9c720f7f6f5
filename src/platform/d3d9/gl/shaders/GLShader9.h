#pragma once
// A vertex or pixel shader object of the GL device: the token stream it was
// made from (for GetFunction, and to make it again) and its GLSL
// translation, linked with the other stage's when drawn. Each object has an
// id of its own, the key of its programs in the device's cache.

#include "platform/d3d9/D3D9.h"
#include "platform/d3d9/TranslatedShader.h"

#include <cstring>
#include <functional>
#include <vector>

template <class Interface> class GLShader9 : public Interface
{
public:
    // The forget callback drops the shader's programs when it is destroyed.
    GLShader9(const DWORD* tokens, size_t tokenCount, TranslatedShader translation, unsigned id,
              std::function<void(unsigned)> forget)
        : m_tokens(tokens, tokens + tokenCount), m_kTranslation(std::move(translation)), m_uiId(id),
          m_kForget(std::move(forget))
    {
    }

    HRESULT GetFunction(void* data, UINT* size) override
    {
        if (!size)
        {
            return D3DERR_INVALIDCALL;
        }
        const UINT bytes = UINT(m_tokens.size() * sizeof(DWORD));
        if (data)
        {
            if (*size < bytes)
            {
                return D3DERR_INVALIDCALL;
            }
            std::memcpy(data, m_tokens.data(), bytes);
        }
        *size = bytes;
        return D3D_OK;
    }

    const TranslatedShader& GetTranslation() const { return m_kTranslation; }
    unsigned GetId() const { return m_uiId; }

private:
    ~GLShader9() override
    {
        if (m_kForget)
        {
            m_kForget(m_uiId);
        }
    }

    std::vector<DWORD> m_tokens;
    TranslatedShader m_kTranslation;
    unsigned m_uiId;
    std::function<void(unsigned)> m_kForget;
};

using GLVertexShader9 = GLShader9<IDirect3DVertexShader9>;
using GLPixelShader9 = GLShader9<IDirect3DPixelShader9>;
