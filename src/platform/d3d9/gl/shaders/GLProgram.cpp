/*
 * Builds a GL program from two GLSL texts and remembers where its uniforms, samplers and vertex
 * inputs are. Link completes each text, compiles and links, then looks up the uniforms and binds
 * the samplers once; vertex inputs are looked up on first request. Names tie it all together, so
 * ValueName must spell a value as the shader texts do. The calls need a current GL context, and
 * Link leaves the new program in use.
 */
#include "platform/d3d9/gl/shaders/GLProgram.h"

#include "platform/d3d9/gl/GLApi.h"
#include "platform/d3d9/gl/GLDeviceState.h"
#include "platform/d3d9/shader/ShaderSemantics.h"

namespace {

// Entry i belongs to GLUniform value i. The assertion below checks only the count, so a swapped
// pair would compile and send values to the wrong uniform. Arrays are found by their bare name,
// which gives the location of element 0.
const char* const kGLUniformNames[] = {
    "dx_clipAdjust",
    "dx_world",
    "dx_view",
    "dx_projection",
    "dx_textureMatrix",
    "dx_viewport",
    "dx_materialDiffuse",
    "dx_materialAmbient",
    "dx_materialSpecular",
    "dx_materialEmissive",
    "dx_materialPower",
    "dx_ambient",
    "dx_lightDiffuse",
    "dx_lightSpecular",
    "dx_lightAmbient",
    "dx_lightPosition",
    "dx_lightDirection",
    "dx_lightAttenuation",
    "dx_lightSpot",
    "dx_fog",
    "dx_fogColor",
    "dx_textureFactor",
    "dx_stageConstant",
    "dx_bumpMatrix",
    "dx_bumpLuminance",
    "dx_alphaReference",
    "dx_vc",
    "dx_vi",
    "dx_vb",
    "dx_pc",
    "dx_pi",
    "dx_pb",
};
static_assert(std::size(kGLUniformNames) == size_t(GLUniform::Count));

// Moves the platform's clip space to GL's: depth 0..1 to -1..1, y flipped
// because render targets keep their top row first, and half a pixel so that
// pixel centres fall on integer coordinates.
const char* const kClipFunction = R"(uniform vec2 dx_clipAdjust;
vec4 dx_ClipFromD3D(vec4 p)
{
    return vec4(p.x + p.w * dx_clipAdjust.x, -p.y + p.w * dx_clipAdjust.y, 2.0 * p.z - p.w, p.w);
}
)";

// The text with its #version line first and the additions after it.
std::string WithPrelude(const std::string& glsl, const std::string& additions)
{
    // GLSL wants #version ahead of any declaration, so additions cannot simply be put in front.
    // The directive is recognised only at the first character; for "#version 330 core" and a
    // newline, body is 18.
    size_t body = 0;
    std::string version = "#version 330 core\n";
    if (glsl.compare(0, 8, "#version") == 0)
    {
        const size_t end = glsl.find('\n');
        body = end == std::string::npos ? glsl.size() : end + 1;
        version = glsl.substr(0, body);
        if (version.back() != '\n')
        {
            version += '\n';
        }
    }
    return version + additions + glsl.substr(body);
}

bool WritesValue(const TranslatedShader& vertex, const TranslatedShaderValue& value)
{
    for (const TranslatedShaderValue& out : vertex.outputs)
    {
        if (out.usage == value.usage && out.usageIndex == value.usageIndex)
        {
            return true;
        }
    }
    return false;
}

// True when the shader or program reached the status; otherwise the error is
// the label followed by the object's log.
template <class GetValue, class GetLog>
bool GLReached(GLuint object, GLenum status, GetValue getValue, GetLog getLog, const char* label,
               std::string& error)
{
    // Starting at 0 makes a query that writes nothing count as failure. The log is cut to the
    // buffer, and error is left untouched on success.
    GLint reached = 0;
    getValue(object, status, &reached);
    if (reached)
    {
        return true;
    }
    char log[2048] = {};
    getLog(object, sizeof(log), nullptr, log);
    error = std::string(label) + log;
    return false;
}

// Returns 0 on failure, which GL never uses as a shader name. On success the caller owns the
// shader and must delete it.
GLuint CompileGLStage(GLenum kind, const std::string& text, std::string& error)
{
    GLuint shader = glCreateShader(kind);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    if (!GLReached(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog,
                   kind == GL_VERTEX_SHADER ? "vertex stage: " : "pixel stage: ", error))
    {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::string GLProgram::ValueName(BYTE usage, BYTE usageIndex)
{
    const char* usageName = ShaderUsageName(usage);
    if (usageName == nullptr)
    {
        usageName = "UNKNOWN";
    }
    return usageName + std::to_string(usageIndex);
}

std::unique_ptr<GLProgram> GLProgram::Link(const TranslatedShader& vertex,
                                           const TranslatedShader& pixel, std::string& error)
{
    std::string vertexAdditions = kClipFunction;
    for (const TranslatedShaderValue& value : pixel.inputs)
    {
        // A pixel input without a matching vertex output can fail the link. Declaring the output
        // is enough for GL, though its value stays undefined.
        if (!WritesValue(vertex, value))
        {
            vertexAdditions += "out vec4 dx_v_" + ValueName(value.usage, value.usageIndex) + ";\n";
        }
    }
    const GLuint vs =
        CompileGLStage(GL_VERTEX_SHADER, WithPrelude(vertex.glsl, vertexAdditions), error);
    if (!vs)
    {
        return nullptr;
    }
    const GLuint ps = CompileGLStage(GL_FRAGMENT_SHADER, WithPrelude(pixel.glsl, ""), error);
    if (!ps)
    {
        glDeleteShader(vs);
        return nullptr;
    }
    const GLuint name = glCreateProgram();
    glAttachShader(name, vs);
    glAttachShader(name, ps);
    glLinkProgram(name);
    // Attached shaders are only marked here and live until the program is deleted, so the failure
    // path below needs to delete the program alone.
    glDeleteShader(vs);
    glDeleteShader(ps);
    if (!GLReached(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "link: ", error))
    {
        glDeleteProgram(name);
        return nullptr;
    }
    std::unique_ptr<GLProgram> program(new GLProgram(name));
    // glUniform1i writes to the program in use, so this must come before the sampler loop.
    glUseProgram(name);
    for (size_t i = 0; i < size_t(GLUniform::Count); ++i)
    {
        program->m_locations[i] = glGetUniformLocation(name, kGLUniformNames[i]);
    }
    for (DWORD unit = 0; unit < kGLSamplerSlotCount; ++unit)
    {
        const std::string sampler = "dx_s" + std::to_string(GLSamplerOfSlot(unit));
        const GLint location = glGetUniformLocation(name, sampler.c_str());
        // A location of -1 means the linked program does not read this sampler, and its bit stays
        // clear. The mask has 32 bits, which limits the number of slots.
        if (location >= 0)
        {
            glUniform1i(location, GLint(unit));
            program->m_uiSampledUnits |= 1u << unit;
        }
    }
    return program;
}

GLProgram::GLProgram(unsigned name) : m_uiName(name)
{
    // -1 is a real answer from GL for an absent input, so "not asked yet" needs another value.
    m_attributes.fill(-2);
}

GLProgram::~GLProgram()
{
    glDeleteProgram(m_uiName);
}

int GLProgram::AttributeLocation(BYTE usage, BYTE usageIndex)
{
    // The table holds 14 usages of 16 indexes; usage 5 with index 1 is entry 81. Pairs outside it
    // would index past the array or into another usage.
    if (usage >= 14 || usageIndex >= 16)
    {
        return -1;
    }
    int& location = m_attributes[usage * 16 + usageIndex];
    if (location == -2)
    {
        location = glGetAttribLocation(m_uiName, ("dx_a_" + ValueName(usage, usageIndex)).c_str());
    }
    return location;
}
