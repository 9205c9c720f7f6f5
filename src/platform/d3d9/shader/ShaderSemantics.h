#pragma once
// Direct3D 9 declaration usages by name: "TEXCOORD1" is usage TEXCOORD,
// index 1. The names are those of the usage constants and of HLSL semantics.

#include "platform/d3d9/D3D9Types.h"

#include <string>
#include <string_view>

// Null for a usage past the last one.
const char* ShaderUsageName(DWORD usage);
// Parses a semantic, ignoring case; "COLOR" is index 0. False for a name of
// no usage or an index above 15.
bool ParseShaderSemantic(std::string_view semantic, BYTE& usage, BYTE& usageIndex);
// "<USAGE><index>", e.g. "TEXCOORD0".
std::string ShaderSemanticName(BYTE usage, BYTE usageIndex);
