#pragma once
// The GLSL 330 of the fixed-function pipeline for one state key. The vertex
// stage transforms with row vectors (the device uploads Direct3D's matrices
// unchanged, so GLSL's column-major `M * v` is Direct3D's `v * M`), lights
// in view space, generates and transforms texture coordinates per stage and
// computes vertex fog; the pixel stage runs the texture stages, specular
// add, fog and the alpha test. Inputs are named as translated shaders name
// them (`dx_a_<USAGE><index>`), so one binding path serves both.

#include "platform/d3d9/gl/shaders/GLFixedFunctionKey.h"

#include <string>

class GLFixedFunctionShader
{
public:
    // Without the #version line and the clip-space function the device adds.
    static std::string VertexGlsl(const GLFixedFunctionKey& key);
    static std::string PixelGlsl(const GLFixedFunctionKey& key);
};
