#pragma once
// A linked GL program of a vertex and a pixel stage, both given as GLSL
// that names its values as translated shaders do. Linking puts the
// clip-space function after the #version line of the vertex stage, declares
// in the vertex stage any value the pixel stage reads and it does not
// write, and points sampler `dx_s<i>` at the texture unit of sampler i's
// slot (i for pixel samplers, 16 on for vertex samplers). Locations of the
// uniforms the device sets and of the vertex inputs are looked up once.

#include "platform/d3d9/TranslatedShader.h"

#include <array>
#include <memory>
#include <string>

enum class GLUniform
{
    ClipAdjust,
    World,
    View,
    Projection,
    TextureMatrix,
    Viewport,
    MaterialDiffuse,
    MaterialAmbient,
    MaterialSpecular,
    MaterialEmissive,
    MaterialPower,
    Ambient,
    LightDiffuse,
    LightSpecular,
    LightAmbient,
    LightPosition,
    LightDirection,
    LightAttenuation,
    LightSpot,
    Fog,
    FogColor,
    TextureFactor,
    StageConstant,
    BumpMatrix,
    BumpLuminance,
    AlphaReference,
    VertexFloat,
    VertexInt,
    VertexBool,
    PixelFloat,
    PixelInt,
    PixelBool,
    Count
};

class GLProgram
{
public:
    // Null with the compiler's or linker's log when the stages do not build.
    static std::unique_ptr<GLProgram> Link(const TranslatedShader& vertex,
                                           const TranslatedShader& pixel, std::string& error);
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    unsigned GetName() const { return m_uiName; }
    // -1 when the program has no such uniform.
    int Location(GLUniform uniform) const { return m_locations[size_t(uniform)]; }
    // Bit i is set when the program samples the texture unit of slot i.
    uint32_t SampledUnits() const { return m_uiSampledUnits; }
    // The vertex input for a declaration usage and index; -1 when unused.
    int AttributeLocation(BYTE usage, BYTE usageIndex);

    // The name a value of that usage and index has in GLSL, e.g. "TEXCOORD1".
    static std::string ValueName(BYTE usage, BYTE usageIndex);

private:
    explicit GLProgram(unsigned name);

    unsigned m_uiName;
    std::array<int, size_t(GLUniform::Count)> m_locations{};
    uint32_t m_uiSampledUnits = 0;
    // Usage * 16 + index; -2 while not looked up.
    std::array<int, 14 * 16> m_attributes{};
};
