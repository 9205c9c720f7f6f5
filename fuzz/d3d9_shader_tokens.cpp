// Translates any bytes as a Direct3D 9 token stream of exactly their size,
// and reads the constant table block it may carry.
#include "platform/d3d9/shader/ShaderCommentBlocks.h"
#include "platform/d3d9/shader/ShaderTokenTranslator.h"
#include "platform/d3dx9/shaders/ShaderConstantTable.h"

#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
    {
        return 0;
    }
    std::vector<DWORD> tokens(size / sizeof(DWORD));
    if (!tokens.empty())
    {
        std::memcpy(tokens.data(), data, tokens.size() * sizeof(DWORD));
    }
    TranslatedShader shader;
    std::string error;
    TranslateShaderTokens(tokens.data(), tokens.size(), shader, error);
    std::vector<uint8_t> payload;
    bool found = false;
    std::vector<ShaderConstant> constants;
    if (FindShaderComment(tokens.data(), tokens.size(), kShaderConstantTableTag, payload, found,
                          error) &&
        found)
    {
        ShaderConstantTable::Decode(payload, constants);
    }
    return 0;
}
