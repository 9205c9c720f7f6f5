// glslang is built without run-time type information, so this file is
// compiled without the sanitizer's vptr check (see CMakeLists.txt).
#include "platform/GlslCheck.h"

#include "platform/d3d9/shader/ShaderSemantics.h"

#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>

namespace {
// GLSL lets only comments and white space come before a #version line, so additions go in after
// the first line, never at the front. Text without a newline gets them at its end.
std::string WithDeviceDeclarations(const TranslatedShader& shader, const std::string& extra)
{
    std::string text = shader.glsl;
    const size_t lineEnd = text.find('\n');
    std::string added = extra;
    if (!shader.pixelStage)
    {
        // The body can return its argument unchanged, because the shader is only compiled and
        // linked here, never run.
        added += "vec4 dx_ClipFromD3D(vec4 position) { return position; }\n";
    }
    text.insert(lineEnd == std::string::npos ? text.size() : lineEnd + 1, added);
    return text;
}

std::string CompileStage(glslang::TShader& stage, const std::string& text)
{
    // glslang must be initialised before any parse; a function-local static does it on the first
    // call and only then.
    static const bool started = glslang::InitializeProcess();
    (void)started;
    // setStrings keeps these pointers instead of copying the text, so text must stay alive until
    // parse returns.
    const char* strings[] = {text.c_str()};
    stage.setStrings(strings, 1);
    if (!stage.parse(GetDefaultResources(), 330, ECoreProfile, false, false, EShMsgDefault))
    {
        return std::string(stage.getInfoLog()) + "\n" + text;
    }
    return "";
}
} // namespace

namespace glsl_check {
std::string CheckStage(const TranslatedShader& shader)
{
    glslang::TShader stage(shader.pixelStage ? EShLangFragment : EShLangVertex);
    return CompileStage(stage, WithDeviceDeclarations(shader, ""));
}

std::string CheckProgram(const TranslatedShader& vertex, const TranslatedShader& pixel)
{
    // Collects a declaration for each pixel input that has no vertex output of the same usage and
    // index. If the pixel stage reads indices 0 and 1 of a usage and the vertex stage writes only
    // 0, index 1 alone is added.
    std::string unwritten;
    for (const TranslatedShaderValue& input : pixel.inputs)
    {
        bool written = false;
        for (const TranslatedShaderValue& output : vertex.outputs)
        {
            written =
                written || (output.usage == input.usage && output.usageIndex == input.usageIndex);
        }
        if (!written)
        {
            unwritten +=
                "out vec4 dx_v_" + ShaderSemanticName(input.usage, input.usageIndex) + ";\n";
        }
    }
    glslang::TShader vs(EShLangVertex);
    glslang::TShader ps(EShLangFragment);
    std::string log = CompileStage(vs, WithDeviceDeclarations(vertex, unwritten));
    // The pixel stage is compiled even when the vertex stage failed, so one log can hold the
    // errors of both.
    log += CompileStage(ps, WithDeviceDeclarations(pixel, ""));
    if (!log.empty())
    {
        return log;
    }
    // Declared after vs and ps so that it is destroyed before them, as glslang requires of a
    // linked program.
    glslang::TProgram program;
    program.addShader(&vs);
    program.addShader(&ps);
    if (!program.link(EShMsgDefault))
    {
        return program.getInfoLog();
    }
    return "";
}
} // namespace glsl_check
