#pragma once
// Compiles HLSL of the Direct3D 9 dialect in process: glslang's HLSL front
// end makes SPIR-V, SPIRV-Cross makes GLSL 330, and the GLSL is rewritten to
// the names the GL device links by (TranslatedShader.h). The result is a
// token stream: the profile's version token, the GLSL and the constant table
// in comment blocks, and the end token. Results are cached by source, entry
// point and profile.

#include "platform/d3d9/TranslatedShader.h"
#include "platform/d3dx9/shaders/ShaderConstantTable.h"

#include <string>
#include <string_view>
#include <vector>

class HlslCompiler
{
public:
    // fileName names the source in error messages.
    static bool Compile(std::string_view source, std::string_view fileName,
                        std::string_view entryPoint, std::string_view profile,
                        std::vector<DWORD>& tokens, std::string& errors);
    // Forgets the cached results.
    static void ClearCache();

    // The version token of a profile ("vs_2_0", "ps_2_b", ...), 0 for none.
    static DWORD ProfileVersion(std::string_view profile);
};
