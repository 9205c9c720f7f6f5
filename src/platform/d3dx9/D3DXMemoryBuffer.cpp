/*
 * Copies text or shader tokens into a new byte buffer, which the caller receives as a raw pointer.
 */
#include "platform/d3dx9/D3DXMemoryBuffer.h"

#include <cstring>

D3DXMemoryBuffer* D3DXMemoryBuffer::FromText(std::string_view text)
{
    std::vector<uint8_t> bytes(text.begin(), text.end());
    // The zero counts towards the buffer's size: "abc" gives 4 bytes.
    bytes.push_back(0);
    return new D3DXMemoryBuffer(std::move(bytes));
}

D3DXMemoryBuffer* D3DXMemoryBuffer::FromTokens(const std::vector<DWORD>& tokens)
{
    std::vector<uint8_t> bytes(tokens.size() * sizeof(DWORD));
    std::memcpy(bytes.data(), tokens.data(), bytes.size());
    return new D3DXMemoryBuffer(std::move(bytes));
}
