/*
 * Stores a byte payload in a shader token stream as tagged comment blocks and reads it back.
 * AppendShaderComment splits a payload too long for one block over several with the same tag;
 * FindShaderComment joins the blocks of that tag in stream order and uses the leading byte count
 * to drop the padding.
 */
#include "platform/d3d9/shader/ShaderCommentBlocks.h"

#include "platform/d3d9/shader/ShaderTokenReader.h"

#include <algorithm>
#include <cstring>

namespace {
// Tokens of one block's body: the tag and at most this many more.
constexpr size_t kCommentBodyTokens = (D3DSI_COMMENTSIZE_MASK >> D3DSI_COMMENTSIZE_SHIFT) - 1;
} // namespace

void AppendShaderComment(std::vector<DWORD>& tokens, DWORD tag, const std::vector<uint8_t>& payload)
{
    // The byte count, then the payload, as whole tokens.
    std::vector<DWORD> body((payload.size() + 3) / 4 + 1, 0);
    body[0] = static_cast<DWORD>(payload.size());
    if (!payload.empty())
    {
        std::memcpy(body.data() + 1, payload.data(), payload.size());
    }
    // The byte count is in the first block only. A payload of 5 bytes makes a body of 3 tokens, so
    // one block of size 4 with its tag, 5 tokens in the stream.
    for (size_t start = 0; start < body.size(); start += kCommentBodyTokens)
    {
        const size_t count = std::min(kCommentBodyTokens, body.size() - start);
        tokens.push_back(D3DSIO_COMMENT |
                         static_cast<DWORD>((count + 1) << D3DSI_COMMENTSIZE_SHIFT));
        tokens.push_back(tag);
        tokens.insert(tokens.end(), body.begin() + start, body.begin() + start + count);
    }
}

bool FindShaderComment(const DWORD* tokens, size_t available, DWORD tag,
                       std::vector<uint8_t>& payload, bool& found, std::string& error)
{
    payload.clear();
    found = false;
    ShaderTokenReader reader(tokens, available);
    if (!reader.ReadVersion(error))
    {
        return false;
    }
    std::vector<DWORD> body;
    ShaderInstruction instruction;
    while (reader.Next(instruction, error))
    {
        // All blocks of the tag run together and only the first count is read, so a stream should
        // carry one payload per tag.
        if (instruction.opcode == D3DSIO_COMMENT && instruction.parameterCount > 0 &&
            instruction.parameters[0] == tag)
        {
            body.insert(body.end(), instruction.parameters + 1,
                        instruction.parameters + instruction.parameterCount);
        }
    }
    // Next returns false at the end of the stream as well as on a fault; the error text tells them
    // apart.
    if (!error.empty())
    {
        return false;
    }
    // A missing comment is no error: the result is true with found still false.
    if (body.empty())
    {
        return true;
    }
    const size_t bytes = body[0];
    // The body is not empty here, so the subtraction cannot wrap. The check keeps the copy below
    // within the joined blocks.
    if (bytes > (body.size() - 1) * sizeof(DWORD))
    {
        error = "a comment block states more bytes than it holds";
        return false;
    }
    payload.resize(bytes);
    if (bytes > 0)
    {
        std::memcpy(payload.data(), body.data() + 1, bytes);
    }
    found = true;
    return true;
}
