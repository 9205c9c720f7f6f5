// Assembles any bytes as shader assembly and translates what assembles.
#include "platform/d3d9/shader/ShaderTokenTranslator.h"
#include "platform/d3dx9/shaders/ShaderAssembler.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The source is passed with its length because the input need not end in a zero byte. Only streams
// the assembler accepted reach the translator, whose result is ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Inputs above 65536 bytes are skipped.
    if (size > (1u << 16))
    {
        return 0;
    }
    std::vector<DWORD> tokens;
    std::string errors;
    if (!ShaderAssembler::Assemble(std::string_view(reinterpret_cast<const char*>(data), size),
                                   "fuzz", tokens, errors))
    {
        return 0;
    }
    TranslatedShader shader;
    std::string error;
    TranslateShaderTokens(tokens.data(), tokens.size(), shader, error);
    return 0;
}
