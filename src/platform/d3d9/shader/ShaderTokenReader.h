#pragma once
// Walks a shader token stream instruction by instruction without ever reading
// past the tokens it was given: the version token, then each instruction or
// comment block with its parameter tokens, up to the end token.

#include "platform/d3d9/shader/ShaderOpcodeTable.h"

#include <cstddef>
#include <string>

struct ShaderInstruction
{
    DWORD token = 0; // the instruction token
    DWORD opcode = 0;
    const ShaderOpcodeInfo* info = nullptr; // null for a comment block
    const DWORD* parameters = nullptr;      // the tokens after the instruction token
    size_t parameterCount = 0;
};

class ShaderTokenReader
{
public:
    // available: how many tokens may be read; kD3DShaderMaxTokens when the
    // caller does not know the size.
    ShaderTokenReader(const DWORD* tokens, size_t available);

    // Reads the version token; false with a reason when it names no model.
    bool ReadVersion(std::string& error);
    const ShaderModel& GetModel() const { return m_kModel; }

    // The next instruction or comment; false at the end token (error empty)
    // or on damage (error says what).
    bool Next(ShaderInstruction& instruction, std::string& error);
    // Tokens read so far, with the end token once it was reached.
    size_t GetPosition() const { return m_uiPosition; }

private:
    bool Fail(std::string& error, const std::string& reason) const;

    const DWORD* m_pTokens;
    size_t m_uiAvailable;
    size_t m_uiPosition = 0;
    ShaderModel m_kModel;
};

// The number of tokens of a whole stream, the end token included; 0 with a
// reason in error when the stream is damaged or has no end within available.
size_t CountShaderTokens(const DWORD* tokens, size_t available, std::string& error);

// The four characters of a comment block's tag.
constexpr DWORD ShaderCommentTag(char a, char b, char c, char d)
{
    return MakeFourCC(a, b, c, d);
}
