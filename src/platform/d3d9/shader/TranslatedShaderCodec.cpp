/*
 * Packs a translated shader into bytes and rebuilds it from them. The encoder and the decoder go
 * through the same order: stage flag, inputs, outputs, samplers, then the GLSL text. Nothing in
 * the payload names its fields, so a change to one side needs the same change in the other. The
 * decoder resets its target first and fills it as it reads, so after a failure the target can hold
 * a partial shader.
 */
#include "platform/d3d9/shader/TranslatedShaderCodec.h"

#include "platform/d3d9/shader/ShaderPayloadReader.h"
#include "platform/d3d9/shader/ShaderPayloadWriter.h"
#include "platform/d3d9/shader/ShaderSemantics.h"

namespace {
void WriteValues(ShaderPayloadWriter& writer, const std::vector<TranslatedShaderValue>& values)
{
    writer.U32(static_cast<uint32_t>(values.size()));
    for (const TranslatedShaderValue& value : values)
    {
        // The usage takes the low byte and the index the next one: usage 5 with index 2 is written
        // as 0x0205.
        writer.U32(value.usage | (uint32_t(value.usageIndex) << 8));
    }
}

bool ReadValues(ShaderPayloadReader& reader, std::vector<TranslatedShaderValue>& values)
{
    uint32_t count = 0;
    // Each value was written as one 32-bit word, hence an element size of 4.
    if (!reader.Count(count, 4))
    {
        return false;
    }
    values.resize(count);
    for (TranslatedShaderValue& value : values)
    {
        uint32_t packed = 0;
        reader.U32(packed);
        // The casts keep one byte each, so 0x0205 splits back into usage 5 and index 2.
        value.usage = static_cast<BYTE>(packed);
        value.usageIndex = static_cast<BYTE>(packed >> 8);
        if (packed > 0xFFFF || !ShaderUsageName(value.usage) || value.usageIndex > 15)
        {
            return false;
        }
    }
    return reader.IsGood();
}
bool IsSamplerType(const std::string& type)
{
    return type == "sampler2D" || type == "samplerCube" || type == "sampler3D";
}
} // namespace

std::vector<uint8_t> EncodeTranslatedShader(const TranslatedShader& shader)
{
    ShaderPayloadWriter writer;
    writer.U32(shader.pixelStage ? 1 : 0);
    WriteValues(writer, shader.inputs);
    WriteValues(writer, shader.outputs);
    writer.U32(static_cast<uint32_t>(shader.samplers.size()));
    for (const TranslatedShaderSampler& sampler : shader.samplers)
    {
        writer.U32(sampler.reg);
        writer.Text(sampler.type);
    }
    writer.Text(shader.glsl);
    return writer.GetBytes();
}

bool DecodeTranslatedShader(const std::vector<uint8_t>& payload, TranslatedShader& shader,
                            std::string& error)
{
    ShaderPayloadReader reader(payload);
    shader = TranslatedShader{};
    uint32_t pixel = 0;
    uint32_t samplers = 0;
    bool knownSamplers = true;
    reader.U32(pixel);
    shader.pixelStage = pixel != 0;
    if (ReadValues(reader, shader.inputs) && ReadValues(reader, shader.outputs) &&
        reader.Count(samplers, 8))
    {
        shader.samplers.resize(samplers);
        for (TranslatedShaderSampler& sampler : shader.samplers)
        {
            reader.U32(sampler.reg);
            reader.Text(sampler.type);
            // A type outside the three known names only clears the flag; the verdict falls once,
            // after the GLSL text has been read.
            knownSamplers = knownSamplers && IsSamplerType(sampler.type);
        }
        reader.Text(shader.glsl);
    }
    if (!reader.IsGood() || !knownSamplers)
    {
        error = "the shader's GLSL block is damaged";
        return false;
    }
    return true;
}
