#pragma once
// One shader block of an NSF file being compiled: the binary shader it builds.

#include "engine/shaders/nsb/NSBShader.h"

#include <memory>
#include <vector>

class NSFParsedShader
{
public:
    // Created empty on first request.
    NSBShader* GetShader();

private:
    NSBShaderPtr m_spShader;
};

using NSFParsedShaderList = std::vector<std::unique_ptr<NSFParsedShader>>;
