#pragma once
// Everything that shapes the generated GLSL of the fixed-function pipeline:
// the vertex layout, vertex blending, lighting, fog, the texture stages and
// the alpha test. Values that only feed uniforms (matrices, colours, fog
// distances, the alpha reference) are not part of it, so changing them
// reuses the program. Every field is one byte, so the bytes are the key.

#include "platform/d3d9/D3D9Types.h"

#include <array>
#include <string>
#include <type_traits>

constexpr int kGLStageCount = 8;
constexpr int kGLLightCount = 8;

struct GLStageKey
{
    BYTE colorOp = 0;               // 0 ends the stages
    std::array<BYTE, 3> colorArg{}; // arg1, arg2, arg0
    BYTE alphaOp = 0;
    std::array<BYTE, 3> alphaArg{};
    BYTE resultTemp = 0;
    BYTE texCoordIndex = 0;
    BYTE texGen = 0; // the D3DTSS_TCI_ mode >> 16
    BYTE transformCount = 0;
    BYTE projected = 0;
    BYTE sampler = 0; // GLSamplerKind
};

enum GLSamplerKind : BYTE
{
    kGLSamplerNone = 0,
    kGLSampler2D = 1,
    kGLSamplerCube = 2,
    kGLSampler3D = 3,
};

struct GLFixedFunctionKey
{
    BYTE positionT = 0;
    BYTE blendWeights = 0; // components of the blend weight element
    BYTE normal = 0;
    BYTE color0 = 0;
    BYTE color1 = 0;
    std::array<BYTE, kGLStageCount> texCoordSize{}; // components per set, 0 when absent
    BYTE vertexBlend = 0;                           // weights used: 0..3
    BYTE lighting = 0;
    BYTE localViewer = 0;
    BYTE normalizeNormals = 0;
    BYTE specular = 0;
    std::array<BYTE, kGLLightCount> lightType{}; // 0 for a light that is off
    BYTE diffuseSource = 0;                      // D3DMCS_ after COLORVERTEX and the layout
    BYTE ambientSource = 0;
    BYTE specularSource = 0;
    BYTE emissiveSource = 0;
    BYTE fog = 0;
    BYTE fogTable = 0;
    BYTE fogVertex = 0;
    BYTE rangeFog = 0;
    std::array<GLStageKey, kGLStageCount> stages{};
    BYTE alphaFunc = 0; // 0 without alpha test

    std::string Bytes() const
    {
        return std::string(reinterpret_cast<const char*>(this), sizeof(*this));
    }
};

static_assert(std::has_unique_object_representations_v<GLFixedFunctionKey>);
