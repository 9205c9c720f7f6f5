#pragma once
// Finds a global name that preprocessed HLSL declares twice with different
// types ("sampler p; float p;"). Such a source is an error, and glslang's HLSL
// front end crashes on it instead of reporting it, so the compiler refuses it
// before parsing.

#include <string>
#include <string_view>

class HlslGlobalScan
{
public:
    // True with the name when a global is redeclared with another type.
    static bool FindConflict(std::string_view source, std::string& name);
};
