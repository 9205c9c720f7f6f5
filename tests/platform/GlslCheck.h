#pragma once
// Checks translated GLSL with glslang's GLSL front end as GLSL 330 core: each
// stage compiles, and a vertex and pixel stage link. The declarations the GL
// device adds are added first: dx_ClipFromD3D, and the values the pixel
// stage reads that the vertex stage does not write.

#include "platform/d3d9/TranslatedShader.h"

#include <string>

namespace glsl_check {
// Empty when the stage compiles, else glslang's log and the text.
std::string CheckStage(const TranslatedShader& shader);
// Empty when both stages compile and link.
std::string CheckProgram(const TranslatedShader& vertex, const TranslatedShader& pixel);
} // namespace glsl_check
