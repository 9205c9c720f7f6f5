#pragma once
// Makes an effect's data from its text: parses it, then compiles each pass's
// shaders through the HLSL compiler from the source without effect syntax,
// keeping only the parameters the shader's functions reach, so that every
// program's constant table names just what it uses. Compiler messages become
// lines "file(line): message".

#include "platform/d3dx9/effects/EffectData.h"

#include <string>
#include <string_view>

class FxCompiler
{
public:
    static bool Build(std::string_view source, const std::string& fileName, EffectData& data,
                      std::string& errors);
};
