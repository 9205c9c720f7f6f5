/*
 * Turns an effect's data into a flat run of 32-bit numbers and texts, and back. Encode runs an
 * FxoWriter over the whole tree, and Decode runs an FxoReader that asks for the same fields in the
 * same order, so a change to one class needs the matching change in the other. Fields carry no
 * name or tag of their own, which makes that order the format. The reader checks counts before it
 * sizes vectors and ranges before it casts to enums.
 */
#include "platform/d3dx9/effects/FxoCodec.h"

#include "platform/d3d9/shader/ShaderPayloadReader.h"
#include "platform/d3d9/shader/ShaderPayloadWriter.h"

#include <cstring>

namespace {
constexpr uint32_t kFxoTag = MakeFourCC('T', 'F', 'X', 'O');
// Effect refuses any other number, so a change of layout needs a new one here, or old bytes would
// be read into the wrong fields. The refusal text in Effect names the 1 as well.
constexpr uint32_t kFxoVersion = 1;
// Sizes past these are damage, not effects.
constexpr uint32_t kMaxFxoElements = 1024;
constexpr uint32_t kMaxShaderTokens = 1 << 20;

// Copies the bit pattern rather than converting the number, so 1.0f is stored as 0x3F800000 and
// FromBits gives it back unchanged.
uint32_t Bits(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float FromBits(uint32_t bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

class FxoWriter
{
public:
    void States(const std::vector<EffectState>& states)
    {
        m_kOut.U32(uint32_t(states.size()));
        for (const EffectState& state : states)
        {
            m_kOut.U32(uint32_t(state.kind));
            m_kOut.U32(state.state);
            m_kOut.U32(state.index);
            m_kOut.U32(state.value);
            m_kOut.Text(state.parameter);
            m_kOut.U32(state.floatBits ? 1 : 0);
        }
    }
    void Parameters(const std::vector<EffectParameterData>& parameters)
    {
        m_kOut.U32(uint32_t(parameters.size()));
        for (const EffectParameterData& p : parameters)
        {
            m_kOut.Text(p.name);
            m_kOut.Text(p.semantic);
            // The reader unpacks these six numbers by position; the last is the count of the
            // floats that follow.
            for (uint32_t field : {uint32_t(p.parameterClass), uint32_t(p.type), p.rows, p.columns,
                                   p.elements, uint32_t(p.values.size())})
            {
                m_kOut.U32(field);
            }
            for (float value : p.values)
            {
                m_kOut.U32(Bits(value));
            }
            m_kOut.Text(p.text);
            Parameters(p.annotations);
            States(p.samplerStates);
        }
    }
    void Tokens(const std::vector<DWORD>& tokens)
    {
        m_kOut.U32(uint32_t(tokens.size()));
        for (DWORD token : tokens)
        {
            m_kOut.U32(token);
        }
    }
    void Effect(const EffectData& data)
    {
        m_kOut.U32(kFxoTag);
        m_kOut.U32(kFxoVersion);
        Parameters(data.parameters);
        m_kOut.U32(uint32_t(data.techniques.size()));
        for (const EffectTechniqueData& technique : data.techniques)
        {
            m_kOut.Text(technique.name);
            Parameters(technique.annotations);
            m_kOut.U32(uint32_t(technique.passes.size()));
            for (const EffectPassData& pass : technique.passes)
            {
                m_kOut.Text(pass.name);
                Parameters(pass.annotations);
                States(pass.states);
                Tokens(pass.vertexShader);
                Tokens(pass.pixelShader);
            }
        }
    }
    const std::vector<uint8_t>& GetBytes() const { return m_kOut.GetBytes(); }

private:
    ShaderPayloadWriter m_kOut;
};

class FxoReader
{
public:
    explicit FxoReader(const std::vector<uint8_t>& bytes) : m_kIn(bytes) {}

    bool States(std::vector<EffectState>& states)
    {
        uint32_t count = 0;
        // 24 bytes is five 32-bit numbers plus 4 for the text, the least a state can take, so a
        // damaged count is refused before the resize.
        if (!m_kIn.Count(count, 24))
        {
            return Fail("a state count runs past the end");
        }
        states.resize(count);
        for (EffectState& state : states)
        {
            uint32_t kind = 0;
            uint32_t floatBits = 0;
            m_kIn.U32(kind);
            m_kIn.U32(state.state);
            m_kIn.U32(state.index);
            m_kIn.U32(state.value);
            m_kIn.Text(state.parameter);
            m_kIn.U32(floatBits);
            // Texture is the highest kind accepted, so a kind added after it would be refused
            // until this bound moves. The index may be 0 to 15.
            if (kind > uint32_t(EffectStateKind::Texture) || state.index >= 16 || floatBits > 1)
            {
                return Fail("a state assignment is damaged");
            }
            state.kind = EffectStateKind(kind);
            state.floatBits = floatBits != 0;
        }
        return m_kIn.IsGood() || Fail("the states run past the end");
    }
    // Annotations carry no annotations or sampler states of their own.
    bool Parameters(std::vector<EffectParameterData>& parameters, bool annotations)
    {
        uint32_t count = 0;
        // 44 bytes is the least a parameter can take: 4 each for three texts and two nested
        // counts, and 24 for the six numbers.
        if (!m_kIn.Count(count, 44))
        {
            return Fail("a parameter count runs past the end");
        }
        parameters.resize(count);
        for (EffectParameterData& p : parameters)
        {
            uint32_t fields[6] = {};
            m_kIn.Text(p.name);
            m_kIn.Text(p.semantic);
            for (uint32_t& field : fields)
            {
                m_kIn.U32(field);
            }
            const auto [parameterClass, type, rows, columns, elements, values] = fields;
            const bool numeric = IsNumericEffectType(type);
            // The count of floats has to agree with the shape: a 4x4 matrix with 3 elements needs
            // 4 * 4 * 3 = 48, and one with 0 elements counts as a single item and needs 16. A type
            // that is not numeric must have none. With rows and columns at most 4 and elements at
            // most 1024, the product stays at 16384 or less.
            if (!m_kIn.IsGood() || parameterClass > D3DXPC_STRUCT || type > D3DXPT_SAMPLERCUBE ||
                rows < 1 || rows > 4 || columns < 1 || columns > 4 || elements > kMaxFxoElements ||
                values != (numeric ? rows * columns * std::max<uint32_t>(elements, 1) : 0))
            {
                return Fail("parameter '" + p.name + "' is damaged");
            }
            p.parameterClass = D3DXPARAMETER_CLASS(parameterClass);
            p.type = D3DXPARAMETER_TYPE(type);
            p.rows = rows;
            p.columns = columns;
            p.elements = elements;
            p.values.resize(values);
            for (float& value : p.values)
            {
                uint32_t bits = 0;
                m_kIn.U32(bits);
                value = FromBits(bits);
            }
            m_kIn.Text(p.text);
            if (!Parameters(p.annotations, true) || !States(p.samplerStates))
            {
                return false;
            }
            if (annotations && (!p.annotations.empty() || !p.samplerStates.empty()))
            {
                return Fail("an annotation is damaged");
            }
        }
        return m_kIn.IsGood() || Fail("the parameters run past the end");
    }
    bool Tokens(std::vector<DWORD>& tokens)
    {
        uint32_t count = 0;
        if (!m_kIn.Count(count, 4) || count > kMaxShaderTokens)
        {
            return Fail("shader code runs past the end");
        }
        tokens.resize(count);
        for (DWORD& token : tokens)
        {
            m_kIn.U32(token);
        }
        return true;
    }
    bool Effect(EffectData& data)
    {
        uint32_t tag = 0;
        uint32_t version = 0;
        m_kIn.U32(tag);
        m_kIn.U32(version);
        if (tag != kFxoTag || version != kFxoVersion)
        {
            return Fail("not a compiled effect of version 1");
        }
        uint32_t techniques = 0;
        // A technique takes at least 12 bytes: its name and two counts. When Parameters fails it
        // has already left a more exact reason, and Fail keeps that one.
        if (!Parameters(data.parameters, false) || !m_kIn.Count(techniques, 12))
        {
            return Fail("the techniques run past the end");
        }
        data.techniques.resize(techniques);
        for (EffectTechniqueData& technique : data.techniques)
        {
            uint32_t passes = 0;
            m_kIn.Text(technique.name);
            // 20 bytes cover a pass with nothing in it: a name, the counts of annotations and
            // states, and those of the two shaders.
            if (!Parameters(technique.annotations, true) || !m_kIn.Count(passes, 20))
            {
                return Fail("the passes run past the end");
            }
            technique.passes.resize(passes);
            for (EffectPassData& pass : technique.passes)
            {
                m_kIn.Text(pass.name);
                if (!Parameters(pass.annotations, true) || !States(pass.states) ||
                    !Tokens(pass.vertexShader) || !Tokens(pass.pixelShader))
                {
                    return false;
                }
            }
        }
        return m_kIn.IsGood() || Fail("the effect runs past the end");
    }
    const std::string& GetError() const { return m_kError; }

private:
    // Returns false so that callers can return its result directly. The first reason wins, so the
    // message names the innermost damage although outer methods call this again on the way out.
    bool Fail(const std::string& reason)
    {
        if (m_kError.empty())
        {
            m_kError = reason;
        }
        return false;
    }

    ShaderPayloadReader m_kIn;
    std::string m_kError;
};
} // namespace

bool FxoCodec::IsCompiled(const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    // The size is tested first, so shorter input is never read. Only the tag counts here: bytes
    // with another version still pass and are refused by Decode.
    return size >= 4 && bytes[0] == 'T' && bytes[1] == 'F' && bytes[2] == 'X' && bytes[3] == 'O';
}

std::vector<uint8_t> FxoCodec::Encode(const EffectData& data)
{
    FxoWriter writer;
    writer.Effect(data);
    return writer.GetBytes();
}

bool FxoCodec::Decode(const std::vector<uint8_t>& bytes, EffectData& data, std::string& error)
{
    data = EffectData();
    FxoReader reader(bytes);
    if (!reader.Effect(data))
    {
        error = reader.GetError();
        // Drops the half-filled effect, so a caller sees either all of it or none.
        data = EffectData();
        return false;
    }
    return true;
}
