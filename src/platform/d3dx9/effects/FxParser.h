#pragma once
// Reads the text of an effect: parameters with their semantics, annotations
// and initial values, sampler_state blocks, and techniques whose passes
// assign states and name the functions to compile ("compile vs_2_0 f()").
// What is not effect syntax stays HLSL: the parser hands back the source with
// the effect syntax blanked out (line numbers kept), the global declarations
// and the identifiers each function uses, so that each pass's shaders can be
// compiled from just the globals they reach. Errors read "file(line): message".

#include "platform/d3dx9/effects/EffectData.h"
#include "platform/d3dx9/effects/FxStateTable.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct FxParsedEffect
{
    // A global that is an effect parameter: its declaration is removed from
    // the HLSL when a shader does not reach it.
    struct Global
    {
        std::string name;
        size_t begin = 0;
        size_t end = 0;
    };
    struct ShaderRequest
    {
        size_t technique = 0;
        size_t pass = 0;
        bool pixel = false;
        std::string profile;
        std::string entry;
        UINT line = 0;
    };

    EffectData data;
    std::string hlsl;
    std::vector<Global> globals;
    std::vector<Global> functionSpans; // each function's definition
    // The identifiers each function (overloads together) mentions.
    std::map<std::string, std::set<std::string>> functions;
    std::vector<ShaderRequest> shaders;
};

class FxParser
{
public:
    // Inputs larger than this are refused.
    static constexpr size_t kMaxSourceBytes = 4 << 20;

    FxParser(std::string_view source, std::string fileName);
    bool Parse(FxParsedEffect& parsed, std::string& errors);

private:
    enum class TokenType
    {
        Identifier,
        Number,
        String,
        Punctuation,
        End
    };
    struct Token
    {
        TokenType type = TokenType::End;
        std::string_view text;
        size_t offset = 0;
        UINT line = 0;
    };

    bool Tokenize();
    const Token& Peek(size_t ahead = 0) const;
    const Token& Next();
    bool IsPunct(char c, size_t ahead = 0) const;
    bool IsWord(std::string_view word) const;
    bool Expect(char c);
    std::string_view ExpectIdentifier(const char* what);
    void Fail(const Token& at, const std::string& message);
    size_t EndOfPrevious() const;
    void Blank(size_t begin, size_t end);
    void SkipBalanced(char open, char close);
    void SkipStatement();

    void TopLevel();
    void Declaration();
    void Function(const std::string& name, size_t begin);
    bool TypeOf(std::string_view type, bool rowMajor, EffectParameterData& parameter) const;
    void Annotations(std::vector<EffectParameterData>& annotations);
    void NumericValues(EffectParameterData& parameter);
    void SamplerStates(EffectParameterData& sampler);
    // Takes the keyword of a technique or pass, then its optional name and
    // annotations.
    void NameAndAnnotations(std::string& name, std::vector<EffectParameterData>& annotations);
    void Technique();
    void Pass(EffectTechniqueData& technique, size_t techniqueIndex);
    // One "State[index] = value;" of a pass (pass not null) or of a
    // sampler_state block, appended to states.
    void Assignment(std::vector<EffectState>& states, const FxParsedEffect::ShaderRequest* pass);
    void ShaderAssignment(const Token& state, FxParsedEffect::ShaderRequest request);
    void StateValue(const Token& state, FxValueKind kind, EffectState& assignment);
    void ParameterReference(EffectState& assignment, bool texture);
    const EffectParameterData* FindParameter(std::string_view name) const;

    std::string_view m_kSource;
    std::string m_kFileName;
    std::vector<Token> m_kTokens;
    size_t m_uiPos = 0;
    bool m_bFailed = false;
    std::string m_kError;
    std::set<std::string, std::less<>> m_kStructs;
    FxParsedEffect* m_pkParsed = nullptr;
};
