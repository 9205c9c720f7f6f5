#pragma once
// A translated shader kept in a token stream's comment block, so that code
// compiled from HLSL carries its GLSL and semantics in its bytes.

#include "platform/d3d9/TranslatedShader.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr DWORD kTranslatedShaderTag = MakeFourCC('G', 'L', 'S', 'L');

std::vector<uint8_t> EncodeTranslatedShader(const TranslatedShader& shader);
bool DecodeTranslatedShader(const std::vector<uint8_t>& payload, TranslatedShader& shader,
                            std::string& error);
