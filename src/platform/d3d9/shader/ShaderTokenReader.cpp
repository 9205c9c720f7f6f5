/*
 * Steps through a token stream with one position that moves past a whole instruction at a time.
 * ReadVersion has to succeed before Next is called, since it skips the version token and sets the
 * model that decides how instruction lengths are found.
 */
#include "platform/d3d9/shader/ShaderTokenReader.h"

#include <cstdio>

// A null stream counts as having no tokens, so ReadVersion refuses it instead of reading through
// the pointer.
ShaderTokenReader::ShaderTokenReader(const DWORD* tokens, size_t available)
    : m_pTokens(tokens), m_uiAvailable(tokens ? available : 0)
{
}

// Next does not advance when it fails, so the position reported is that of the offending
// instruction token.
bool ShaderTokenReader::Fail(std::string& error, const std::string& reason) const
{
    char where[48];
    std::snprintf(where, sizeof where, " (token %zu)", m_uiPosition);
    error = reason + where;
    return false;
}

bool ShaderTokenReader::ReadVersion(std::string& error)
{
    if (m_uiAvailable == 0)
    {
        return Fail(error, "the shader has no tokens");
    }
    const DWORD version = m_pTokens[0];
    if (!m_kModel.FromVersionToken(version))
    {
        char text[64];
        std::snprintf(text, sizeof text, "unknown shader version token 0x%08X", version);
        return Fail(error, text);
    }
    m_uiPosition = 1;
    return true;
}

bool ShaderTokenReader::Next(ShaderInstruction& instruction, std::string& error)
{
    // Next returns false both at the end and on damage; an empty error is what tells them apart.
    error.clear();
    if (m_uiPosition >= m_uiAvailable)
    {
        return Fail(error, "the shader ends without an end token");
    }
    const DWORD token = m_pTokens[m_uiPosition];
    const DWORD opcode = token & D3DSI_OPCODE_MASK;
    if (opcode == D3DSIO_END)
    {
        if (token != D3DVS_END())
        {
            return Fail(error, "damaged end token");
        }
        ++m_uiPosition;
        return false;
    }
    if (token & D3DSP_PARAM_TOKEN)
    {
        return Fail(error, "a parameter token stands where an instruction was expected");
    }
    instruction = ShaderInstruction{};
    instruction.token = token;
    instruction.opcode = opcode;
    // Cannot wrap, because the position was checked to be below the available count.
    const size_t remaining = m_uiAvailable - m_uiPosition - 1;
    size_t length = 0;
    if (opcode == D3DSIO_COMMENT)
    {
        length = (token & D3DSI_COMMENTSIZE_MASK) >> D3DSI_COMMENTSIZE_SHIFT;
        if (length > remaining)
        {
            return Fail(error, "a comment block runs past the end of the shader");
        }
    }
    else
    {
        instruction.info = FindShaderOpcode(opcode);
        if (!instruction.info)
        {
            char text[48];
            std::snprintf(text, sizeof text, "unknown opcode %u", opcode);
            return Fail(error, text);
        }
        if (m_kModel.major >= 2)
        {
            // The length excludes the instruction token: 0x03000002 is an add followed by 3
            // parameters.
            length = (token & D3DSI_INSTLENGTH_MASK) >> D3DSI_INSTLENGTH_SHIFT;
        }
        else if (opcode == D3DSIO_DEF)
        {
            // Raw floats defeat the scan below: 1.0 is 0x3F800000, which has no parameter bit.
            length = 5; // the register and four raw floats
        }
        else
        {
            // Shader model 1 gives no length: the parameters are the
            // following tokens with the parameter bit set.
            while (length < remaining && (m_pTokens[m_uiPosition + 1 + length] & D3DSP_PARAM_TOKEN))
            {
                ++length;
            }
        }
        if (length > remaining)
        {
            return Fail(error, "an instruction runs past the end of the shader");
        }
    }
    // Points into the caller's stream, which must outlive the instruction.
    instruction.parameters = m_pTokens + m_uiPosition + 1;
    instruction.parameterCount = length;
    m_uiPosition += 1 + length;
    return true;
}

size_t CountShaderTokens(const DWORD* tokens, size_t available, std::string& error)
{
    ShaderTokenReader reader(tokens, available);
    if (!reader.ReadVersion(error))
    {
        return 0;
    }
    ShaderInstruction instruction;
    while (reader.Next(instruction, error))
    {
    }
    // The position is already one past the end token, so it equals the count.
    return error.empty() ? reader.GetPosition() : 0;
}
