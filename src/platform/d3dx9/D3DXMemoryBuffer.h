#pragma once
// The ID3DXBuffer the D3DX functions hand out: an owned block of bytes.

#include "platform/d3dx9/shaders/D3DX9Shader.h"

#include <cstdint>
#include <string_view>
#include <vector>

class D3DXMemoryBuffer : public ID3DXBuffer
{
public:
    explicit D3DXMemoryBuffer(std::vector<uint8_t> bytes) : m_kBytes(std::move(bytes)) {}
    // A text with its terminating zero, as error buffers hold it.
    static D3DXMemoryBuffer* FromText(std::string_view text);
    static D3DXMemoryBuffer* FromTokens(const std::vector<DWORD>& tokens);

    void* GetBufferPointer() override { return m_kBytes.data(); }
    DWORD GetBufferSize() override { return static_cast<DWORD>(m_kBytes.size()); }

private:
    std::vector<uint8_t> m_kBytes;
};
