#pragma once
// A shader token stream turned into GLSL 330 core, as the GL device links it.
//
// Stages and the vertex stream meet by name, so a translated program needs no
// table of locations:
// - vertex inputs are `in vec4 dx_a_<USAGE><index>` (e.g. dx_a_POSITION0,
//   dx_a_TEXCOORD1), bound to the elements of the current declaration with
//   the same usage and usage index;
// - values passed from the vertex to the pixel stage are `dx_v_<USAGE><index>`
//   (e.g. dx_v_COLOR0, dx_v_TEXCOORD0); the device declares, unwritten, any
//   the pixel stage reads and the vertex stage does not write;
// - float, integer and boolean constants are the arrays `dx_vc[256]`,
//   `dx_vi[16]`, `dx_vb[16]` (vertex) and `dx_pc[224]`, `dx_pi[16]`,
//   `dx_pb[16]` (pixel), indexed by register;
// - sampler register i is the uniform `dx_s<i>`;
// - the vertex stage ends by passing its clip-space position through
//   `gl_Position = dx_ClipFromD3D(position);`, a function the device declares
//   after the `#version` line, that moves the platform's clip space (depth
//   0..1, pixel centres on integers, y down in render targets) to GL's.

#include "platform/d3d9/D3D9Types.h"

#include <string>
#include <vector>

struct TranslatedShaderValue
{
    BYTE usage = 0; // a D3DDECLUSAGE value
    BYTE usageIndex = 0;
};

struct TranslatedShaderSampler
{
    UINT reg = 0;
    // The GLSL sampler type: "sampler2D", "samplerCube" or "sampler3D".
    std::string type;
};

struct TranslatedShader
{
    bool pixelStage = false;
    std::string glsl;
    std::vector<TranslatedShaderValue> inputs;  // vertex inputs or pixel inputs
    std::vector<TranslatedShaderValue> outputs; // vertex stage only
    std::vector<TranslatedShaderSampler> samplers;
};
