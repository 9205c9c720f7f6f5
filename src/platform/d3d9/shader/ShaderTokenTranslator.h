#pragma once
// Turns a Direct3D 9 shader token stream (vs_1_1 to vs_3_0, ps_1_1 to ps_3_0)
// into GLSL 330 with the names of TranslatedShader.h. A stream made from
// HLSL carries its GLSL in a comment block, which is taken as it is. A vertex
// shader's sampler register i is named by its device sampler index, 257 + i
// (dx_s257 for s0), as SetTexture numbers vertex samplers.
//
// Token streams are outside data: a damaged stream, an unknown or
// unsupported instruction, a register past the model's range or a comment
// block past the end is refused with a reason in error, and nothing past the
// end token (or past `available` tokens) is read.

#include "platform/d3d9/TranslatedShader.h"

#include <cstddef>
#include <string>

// A stream whose size the caller does not know is bounded by
// kD3DShaderMaxTokens.
bool TranslateShaderTokens(const DWORD* function, TranslatedShader& out, std::string& error);
bool TranslateShaderTokens(const DWORD* function, size_t available, TranslatedShader& out,
                           std::string& error);
