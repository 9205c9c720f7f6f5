#pragma once
// Assembles Direct3D 9 shader assembly (vs_1_1 to vs_3_0, ps_1_1 to ps_3_0)
// into a token stream, checking each operand against the shader model.

#include "platform/d3d9/D3D9Types.h"

#include <string>
#include <string_view>
#include <vector>

class ShaderAssembler
{
public:
    // fileName names the source in error messages, which read
    // "<fileName>(<line>): error: <what>".
    static bool Assemble(std::string_view source, std::string_view fileName,
                         std::vector<DWORD>& tokens, std::string& errors);
};
