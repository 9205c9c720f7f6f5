/*
 * Reads effect text by recursive descent: the source is cut into tokens once, then top-level
 * statements are read in order into parameters, functions, techniques and shader requests. Effect
 * syntax is overwritten with spaces in a copy of the source, which leaves HLSL with its characters
 * at their old offsets and lines. Whatever a sampler or technique refers to must stand above it,
 * because names are looked up as they are read. The first failure is sticky: from then on the
 * token readers return the closing token, which ends the parsing loops, and Parse discards the
 * result.
 */
#include "platform/d3dx9/effects/FxParser.h"

#include "platform/d3dx9/shaders/HlslCompiler.h"

#include <bit>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {
// Arrays and value lists past these sizes are refused.
constexpr UINT kMaxArrayElements = 1024;
// The largest parameter, 1024 elements of a 4x4 type, holds 16384 values, so only a list that is
// already too long to fit can meet this limit of 65536.
constexpr size_t kMaxInitialValues = 1 << 16;
constexpr DWORD kMaxStageIndex = 16;

// Lengths are compared first because views need not end in a zero; equal lengths also keep
// strncasecmp within both.
bool SameWord(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool IsModifier(std::string_view word)
{
    static const char* const kModifiers[] = {
        "uniform", "const",     "extern",       "shared", "volatile",       "inline",
        "precise", "row_major", "column_major", "static", "nointerpolation"};
    for (const char* modifier : kModifiers)
    {
        if (word == modifier)
        {
            return true;
        }
    }
    return false;
}

// "float", "float3", "int2x3", ... as base and sizes; false for other names.
bool NumericType(std::string_view type, D3DXPARAMETER_TYPE& base, UINT& rows, UINT& columns)
{
    static const std::pair<const char*, D3DXPARAMETER_TYPE> kBases[] = {
        {"float", D3DXPT_FLOAT}, {"half", D3DXPT_FLOAT}, {"double", D3DXPT_FLOAT},
        {"int", D3DXPT_INT},     {"uint", D3DXPT_INT},   {"bool", D3DXPT_BOOL}};
    if (type == "vector" || type == "matrix")
    {
        base = D3DXPT_FLOAT;
        rows = type == "vector" ? 1 : 4;
        columns = 4;
        return true;
    }
    for (const auto& [name, value] : kBases)
    {
        // The first base that prefixes the name decides, and the rest must be a size: float2x4
        // gives 2 rows and 4 columns, float3 gives 1 row and 3 columns, and intData fails on its
        // tail. The outputs are already written by then, so a caller cannot rely on them after
        // false.
        const std::string_view prefix(name);
        if (type.substr(0, prefix.size()) != prefix)
        {
            continue;
        }
        const std::string_view size = type.substr(prefix.size());
        base = value;
        rows = columns = 1;
        if (size.empty())
        {
            return true;
        }
        auto digit = [](char c) { return c >= '1' && c <= '4'; };
        if (size.size() == 1 && digit(size[0]))
        {
            columns = UINT(size[0] - '0');
            return true;
        }
        if (size.size() == 3 && digit(size[0]) && size[1] == 'x' && digit(size[2]))
        {
            rows = UINT(size[0] - '0');
            columns = UINT(size[2] - '0');
            return true;
        }
        return false;
    }
    return false;
}

// A constructor such as float4(...) in an initial value.
bool IsNumericTypeName(std::string_view type)
{
    D3DXPARAMETER_TYPE base = D3DXPT_FLOAT;
    UINT rows = 0;
    UINT columns = 0;
    return NumericType(type, base, rows, columns);
}

bool ObjectType(std::string_view type, D3DXPARAMETER_TYPE& value)
{
    static const std::pair<const char*, D3DXPARAMETER_TYPE> kObjects[] = {
        {"string", D3DXPT_STRING},          {"texture", D3DXPT_TEXTURE},
        {"texture1D", D3DXPT_TEXTURE1D},    {"texture2D", D3DXPT_TEXTURE2D},
        {"texture3D", D3DXPT_TEXTURE3D},    {"textureCUBE", D3DXPT_TEXTURECUBE},
        {"sampler", D3DXPT_SAMPLER},        {"sampler1D", D3DXPT_SAMPLER1D},
        {"sampler2D", D3DXPT_SAMPLER2D},    {"sampler3D", D3DXPT_SAMPLER3D},
        {"samplerCUBE", D3DXPT_SAMPLERCUBE}};
    for (const auto& [name, code] : kObjects)
    {
        if (SameWord(type, name))
        {
            value = code;
            return true;
        }
    }
    return false;
}

bool IsSampler(D3DXPARAMETER_TYPE type)
{
    return type == D3DXPT_SAMPLER || type == D3DXPT_SAMPLER1D || type == D3DXPT_SAMPLER2D ||
           type == D3DXPT_SAMPLER3D || type == D3DXPT_SAMPLERCUBE;
}

} // namespace

FxParser::FxParser(std::string_view source, std::string fileName)
    : m_kSource(source), m_kFileName(std::move(fileName))
{
}

// An object serves one call, since tokens, position and failure are not reset here. After a syntax
// error, errors holds a single line and parsed is empty. On success errors is cleared, which
// FxCompiler::Build relies on when it later tests for shader errors.
bool FxParser::Parse(FxParsedEffect& parsed, std::string& errors)
{
    parsed = FxParsedEffect();
    parsed.hlsl.assign(m_kSource);
    m_pkParsed = &parsed;
    if (m_kSource.size() > kMaxSourceBytes)
    {
        errors = m_kFileName + "(1): the effect is too large\n";
        return false;
    }
    // Peek needs the closing token at the end of the list, so TopLevel must not run after a failed
    // Tokenize.
    if (Tokenize())
    {
        TopLevel();
    }
    m_pkParsed = nullptr;
    if (m_bFailed)
    {
        errors = m_kError + "\n";
        parsed = FxParsedEffect();
        return false;
    }
    errors.clear();
    return true;
}

// Token offsets are positions in the source and also fit the HLSL copy, because blanking keeps its
// length. Numbers carry no leading sign, strings keep their quotes, and any other symbol becomes a
// token of one character.
bool FxParser::Tokenize()
{
    const std::string_view s = m_kSource;
    UINT line = 1;
    size_t i = 0;
    bool lineStart = true;
    auto fail = [&](const char* message) {
        Token at;
        at.line = line;
        Fail(at, message);
        return false;
    };
    while (i < s.size())
    {
        const char c = s[i];
        if (c == '\n')
        {
            ++line;
            ++i;
            lineStart = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c)))
        {
            ++i;
            continue;
        }
        if (c == '#' && lineStart)
        {
            // Preprocessor lines are the HLSL compiler's; they stay in the source.
            while (i < s.size() && s[i] != '\n')
            {
                i += (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\n') ? 2 : 1;
            }
            continue;
        }
        lineStart = false;
        if (s.compare(i, 2, "//") == 0)
        {
            while (i < s.size() && s[i] != '\n')
            {
                ++i;
            }
            continue;
        }
        if (s.compare(i, 2, "/*") == 0)
        {
            const size_t end = s.find("*/", i + 2);
            if (end == std::string_view::npos)
            {
                return fail("unterminated comment");
            }
            // The jump past the comment bypasses the main loop's line count, so its newlines are
            // added here.
            for (size_t k = i; k < end; ++k)
            {
                line += s[k] == '\n' ? 1 : 0;
            }
            i = end + 2;
            continue;
        }
        Token token;
        token.offset = i;
        token.line = line;
        size_t end = i + 1;
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_')
        {
            while (end < s.size() &&
                   (std::isalnum(static_cast<unsigned char>(s[end])) || s[end] == '_'))
            {
                ++end;
            }
            token.type = TokenType::Identifier;
        }
        else if (std::isdigit(static_cast<unsigned char>(c)) ||
                 (c == '.' && i + 1 < s.size() &&
                  std::isdigit(static_cast<unsigned char>(s[i + 1]))))
        {
            // Takes letters and signed exponents along, so 1.5e-3f is one token. A sign is taken
            // only right after e or E, which leaves 1-2 as three tokens.
            while (end < s.size() &&
                   (std::isalnum(static_cast<unsigned char>(s[end])) || s[end] == '.' ||
                    ((s[end] == '-' || s[end] == '+') && (s[end - 1] == 'e' || s[end - 1] == 'E'))))
            {
                ++end;
            }
            token.type = TokenType::Number;
        }
        else if (c == '"')
        {
            while (end < s.size() && s[end] != '"' && s[end] != '\n')
            {
                ++end;
            }
            if (end >= s.size() || s[end] != '"')
            {
                return fail("unterminated string");
            }
            ++end;
            token.type = TokenType::String;
        }
        else
        {
            token.type = TokenType::Punctuation;
        }
        token.text = s.substr(i, end - i);
        m_kTokens.push_back(token);
        i = end;
    }
    // The closing token has empty text and marks the end of input; Peek and Next stop on it.
    Token last;
    last.offset = s.size();
    last.line = line;
    m_kTokens.push_back(last);
    return true;
}

// After a failure the position no longer matters and the closing token is returned, which is how
// loops stop without testing m_bFailed themselves. Looking ahead past the end gives the same
// token.
const FxParser::Token& FxParser::Peek(size_t ahead) const
{
    const size_t at =
        m_bFailed ? m_kTokens.size() - 1 : std::min(m_uiPos + ahead, m_kTokens.size() - 1);
    return m_kTokens[at];
}

// The position never moves past the closing token, nor at all after a failure. The returned
// reference stays valid for the rest of the parse because m_kTokens does not grow after Tokenize;
// callers keep such references for later messages.
const FxParser::Token& FxParser::Next()
{
    const Token& token = Peek();
    if (!m_bFailed && m_uiPos + 1 < m_kTokens.size())
    {
        ++m_uiPos;
    }
    return token;
}

bool FxParser::IsPunct(char c, size_t ahead) const
{
    const Token& token = Peek(ahead);
    return token.type == TokenType::Punctuation && token.text[0] == c;
}

bool FxParser::IsWord(std::string_view word) const
{
    return Peek().type == TokenType::Identifier && SameWord(Peek().text, word);
}

// A mismatch consumes nothing and records a message such as "water.fx(12): ';' expected before
// 'float4'". Many callers ignore the result, because later reads then give only the closing token.
bool FxParser::Expect(char c)
{
    if (IsPunct(c))
    {
        Next();
        return true;
    }
    const Token& at = Peek();
    Fail(at, std::string("'") + c + "' expected" +
                 (at.type == TokenType::End ? " at the end"
                                            : " before '" + std::string(at.text) + "'"));
    return false;
}

std::string_view FxParser::ExpectIdentifier(const char* what)
{
    if (Peek().type == TokenType::Identifier)
    {
        return Next().text;
    }
    Fail(Peek(), std::string(what) + " expected");
    return {};
}

// Only the first message is kept; later ones would merely follow from reading closing tokens.
void FxParser::Fail(const Token& at, const std::string& message)
{
    if (!m_bFailed)
    {
        m_bFailed = true;
        m_kError = m_kFileName + "(" + std::to_string(at.line) + "): " + message;
    }
}

// Gives the end of the last consumed token, without the space after it. Together with an offset
// noted earlier it frames a range for Blank: in "float4 p : POSITION;" the colon is at 9 and the
// semantic ends at 19, so characters 9 to 18 are cleared.
size_t FxParser::EndOfPrevious() const
{
    if (m_uiPos == 0)
    {
        return 0;
    }
    const Token& previous = m_kTokens[m_uiPos - 1];
    return previous.offset + previous.text.size();
}

// Newlines survive and the length stays the same, so line numbers in HLSL compiler messages and
// the spans already recorded still fit. It needs m_pkParsed and so works only during Parse.
void FxParser::Blank(size_t begin, size_t end)
{
    for (size_t i = begin; i < end && i < m_pkParsed->hlsl.size(); ++i)
    {
        if (m_pkParsed->hlsl[i] != '\n')
        {
            m_pkParsed->hlsl[i] = ' ';
        }
    }
}

// Counts only the one kind of bracket and consumes the matching close: for "{ a { b } }" depth
// goes 1, 2, 1, 0. Brackets in strings and comments do not count, since a string is one token and
// a comment none.
void FxParser::SkipBalanced(char open, char close)
{
    if (!Expect(open))
    {
        return;
    }
    int depth = 1;
    while (depth > 0 && Peek().type != TokenType::End)
    {
        depth += IsPunct(open) ? 1 : IsPunct(close) ? -1 : 0;
        Next();
    }
    if (depth > 0)
    {
        Fail(Peek(), std::string("'") + close + "' expected at the end");
    }
}

// Braces are skipped as a unit, so a semicolon inside them does not end the statement.
void FxParser::SkipStatement()
{
    while (!IsPunct(';') && Peek().type != TokenType::End)
    {
        if (IsPunct('{'))
        {
            SkipBalanced('{', '}');
        }
        else
        {
            Next();
        }
    }
    Expect(';');
}

void FxParser::TopLevel()
{
    while (Peek().type != TokenType::End)
    {
        if (IsPunct(';'))
        {
            Next();
        }
        else if (IsWord("technique") || IsWord("technique9"))
        {
            // Tested ahead of the general identifier case, where the keyword would be taken for a
            // type name.
            Technique();
        }
        else if (Peek().text == "struct")
        {
            Next();
            // The name becomes known as a parameter type, while the body is left for the HLSL
            // compiler. A semicolon must follow the closing brace, so no variable can be declared
            // in the same statement.
            m_kStructs.emplace(ExpectIdentifier("a structure name"));
            SkipBalanced('{', '}');
            Expect(';');
        }
        else if (Peek().text == "typedef")
        {
            SkipStatement();
        }
        else if (Peek().type == TokenType::Identifier)
        {
            Declaration();
        }
        else
        {
            Fail(Peek(), "unexpected '" + std::string(Peek().text) + "'");
        }
    }
}

// Reads one function or one global. Effect syntax is blanked piece by piece as it is understood,
// so a global kept for the HLSL loses its semantic, annotations and initial value but keeps its
// type, name, array size and register.
void FxParser::Declaration()
{
    const size_t begin = Peek().offset;
    bool isStatic = false;
    bool rowMajor = false;
    while (Peek().type == TokenType::Identifier && IsModifier(Peek().text))
    {
        isStatic = isStatic || Peek().text == "static";
        if (Peek().text == "row_major" || Peek().text == "column_major")
        {
            rowMajor = Peek().text == "row_major";
        }
        Next();
    }
    const Token& typeToken = Peek();
    const std::string_view type = ExpectIdentifier("a type");
    const Token nameToken = Peek();
    const std::string name(ExpectIdentifier("a name"));
    // Comes before the static test, so that a static function is still recorded as a function.
    if (IsPunct('('))
    {
        Function(name, begin);
        return;
    }
    if (isStatic)
    {
        SkipStatement(); // a constant of the HLSL, not a parameter
        return;
    }
    if (FindParameter(name))
    {
        Fail(nameToken, "parameter '" + name + "' is declared twice");
        return;
    }
    EffectParameterData parameter;
    parameter.name = name;
    if (!TypeOf(type, rowMajor, parameter))
    {
        Fail(typeToken, "unknown type '" + std::string(type) + "'");
        return;
    }
    if (IsPunct('['))
    {
        Next();
        // Macros are not expanded here, so the size must be a literal. 0 and 1025 are refused, and
        // so is a defined name, because it counts as 0.
        const Token& count = Next();
        const long elements = count.type == TokenType::Number
                                  ? std::strtol(std::string(count.text).c_str(), nullptr, 10)
                                  : 0;
        if (elements <= 0 || elements > long(kMaxArrayElements))
        {
            Fail(count, "array size of '" + name + "' must be a number from 1 to 1024");
            return;
        }
        parameter.elements = UINT(elements);
        Expect(']');
    }
    // Fixes how many values NumericValues will demand: a float4 array of 3 elements gets 1 * 4 * 3
    // = 12. The lower bound of 1 covers a parameter that is not an array.
    if (IsNumericEffectType(parameter.type))
    {
        parameter.values.assign(size_t(parameter.rows) * parameter.columns *
                                    std::max<UINT>(parameter.elements, 1),
                                0.0f);
    }
    while (IsPunct(':'))
    {
        const size_t colon = Peek().offset;
        Next();
        if (Peek().text == "register")
        {
            Next();
            SkipBalanced('(', ')');
            continue; // the HLSL compiler places the constant
        }
        parameter.semantic = ExpectIdentifier("a semantic");
        Blank(colon, EndOfPrevious());
    }
    if (IsPunct('<'))
    {
        const size_t open = Peek().offset;
        Annotations(parameter.annotations);
        Blank(open, EndOfPrevious());
    }
    if (IsPunct('='))
    {
        const size_t equals = Peek().offset;
        const Token& at = Next();
        if (IsSampler(parameter.type))
        {
            SamplerStates(parameter);
        }
        else if (parameter.type == D3DXPT_STRING && Peek().type == TokenType::String)
        {
            // The token includes its quotes, so for a token of 5 characters substr(1, 3) gives the
            // text between them.
            const std::string_view text = Next().text;
            parameter.text.assign(text.substr(1, text.size() - 2));
        }
        else if (IsNumericEffectType(parameter.type))
        {
            NumericValues(parameter);
        }
        else
        {
            Fail(at, "'" + name + "' cannot have an initial value");
        }
        Blank(equals, EndOfPrevious());
    }
    if (IsPunct(','))
    {
        Fail(Peek(), "declare one parameter per statement");
    }
    Expect(';');
    const size_t end = EndOfPrevious();
    if (IsNumericEffectType(parameter.type) || IsSampler(parameter.type) ||
        parameter.parameterClass == D3DXPC_STRUCT)
    {
        // The span runs from the first modifier to just after the semicolon, so FxCompiler can
        // blank the whole statement for a shader that does not reach the name.
        m_pkParsed->globals.push_back({parameter.name, begin, end});
    }
    else
    {
        Blank(begin, end); // textures and strings live only in the effect
    }
    // The parameter joins the list only when complete, so FindParameter does not find it while its
    // own initial value is read.
    m_pkParsed->data.parameters.push_back(std::move(parameter));
}

void FxParser::Function(const std::string& name, size_t begin)
{
    // The entry is made even for a prototype, which is enough for ShaderAssignment to accept the
    // name. Overloads share one set, so their identifiers add up.
    std::set<std::string>& identifiers = m_pkParsed->functions[name];
    const size_t first = m_uiPos;
    SkipBalanced('(', ')');
    while (IsPunct(':'))
    {
        Next();
        ExpectIdentifier("a semantic");
    }
    if (IsPunct(';'))
    {
        Next();
        return; // a declaration ahead of the definition
    }
    SkipBalanced('{', '}');
    m_pkParsed->functionSpans.push_back({name, begin, EndOfPrevious()});
    // The scan starts at the opening parenthesis, so names in the argument list are collected
    // along with the body. Local names are collected too; one that equals a global's name merely
    // keeps that global in the HLSL.
    for (size_t i = first; i < m_uiPos && !m_bFailed; ++i)
    {
        if (m_kTokens[i].type == TokenType::Identifier)
        {
            identifiers.emplace(m_kTokens[i].text);
        }
    }
}

bool FxParser::TypeOf(std::string_view type, bool rowMajor, EffectParameterData& parameter) const
{
    if (NumericType(type, parameter.type, parameter.rows, parameter.columns))
    {
        // Rows decide first: float4x4 is a matrix, float1x3 has one row and becomes a vector, and
        // float1 is a scalar. The row_major flag matters only for matrices.
        parameter.parameterClass = parameter.rows > 1
                                       ? (rowMajor ? D3DXPC_MATRIX_ROWS : D3DXPC_MATRIX_COLUMNS)
                                   : parameter.columns > 1 ? D3DXPC_VECTOR
                                                           : D3DXPC_SCALAR;
        return true;
    }
    if (ObjectType(type, parameter.type))
    {
        parameter.parameterClass = D3DXPC_OBJECT;
        return true;
    }
    if (m_kStructs.count(type))
    {
        parameter.parameterClass = D3DXPC_STRUCT;
        // NumericType may have left a numeric type behind, for instance for a structure named
        // intData, so the type has to be set here.
        parameter.type = D3DXPT_VOID;
        return true;
    }
    return false;
}

void FxParser::Annotations(std::vector<EffectParameterData>& annotations)
{
    Expect('<');
    while (!IsPunct('>') && Peek().type != TokenType::End)
    {
        EffectParameterData annotation;
        const Token& typeToken = Peek();
        const std::string_view type = ExpectIdentifier("an annotation type");
        annotation.name = ExpectIdentifier("an annotation name");
        if (!m_bFailed && !TypeOf(type, false, annotation))
        {
            Fail(typeToken, "unknown annotation type '" + std::string(type) + "'");
        }
        Expect('=');
        if (annotation.type == D3DXPT_STRING)
        {
            // This also catches an earlier failure: Peek then gives the closing token, whose empty
            // text must not reach the substr below, which throws when it starts past the end.
            if (Peek().type != TokenType::String)
            {
                Fail(Peek(), "annotation '" + annotation.name + "' needs a string");
                return;
            }
            const std::string_view text = Next().text;
            annotation.text.assign(text.substr(1, text.size() - 2));
        }
        else if (IsNumericEffectType(annotation.type))
        {
            annotation.values.assign(size_t(annotation.rows) * annotation.columns, 0.0f);
            NumericValues(annotation);
        }
        else
        {
            Fail(typeToken, "annotation '" + annotation.name + "' must be a number or a string");
        }
        Expect(';');
        annotations.push_back(std::move(annotation));
    }
    Expect('>');
}

// Flattens the list: brackets and constructor names only group, so {float2(1, 2), 3, 4} gives 1,
// 2, 3, 4. parameter.values must be sized beforehand, as its length is the count required. A
// semicolon or comma outside brackets ends the list and is left to the caller.
void FxParser::NumericValues(EffectParameterData& parameter)
{
    const Token& start = Peek();
    std::vector<float> values;
    bool negative = false;
    int depth = 0;
    while (!m_bFailed && Peek().type != TokenType::End &&
           !(depth == 0 && (IsPunct(';') || IsPunct(','))))
    {
        const Token& token = Next();
        if (token.type == TokenType::Number)
        {
            const float value = std::strtof(std::string(token.text).c_str(), nullptr);
            values.push_back(negative ? -value : value);
            negative = false;
        }
        else if (token.type == TokenType::Identifier &&
                 (token.text == "true" || token.text == "false"))
        {
            values.push_back(token.text == "true" ? 1.0f : 0.0f);
        }
        else if (token.type == TokenType::Punctuation && (token.text == "{" || token.text == "("))
        {
            ++depth;
        }
        else if (token.type == TokenType::Punctuation && (token.text == "}" || token.text == ")"))
        {
            --depth;
        }
        else if (token.type == TokenType::Punctuation && token.text == "-")
        {
            negative = !negative;
        }
        else if (!(token.type == TokenType::Punctuation &&
                   (token.text == "," || token.text == "+")) &&
                 !(token.type == TokenType::Identifier && IsNumericTypeName(token.text)))
        {
            Fail(token, "the initial value of '" + parameter.name + "' must be numbers, not '" +
                            std::string(token.text) + "'");
        }
        // Catches a closing bracket that has no opening one, and keeps an overlong list from
        // growing on.
        if (depth < 0 || values.size() > kMaxInitialValues)
        {
            Fail(token, "the initial value of '" + parameter.name + "' is malformed");
        }
    }
    if (m_bFailed)
    {
        return;
    }
    // A single number fills every component, so "float4 c = 0.5" stores 0.5 four times. Otherwise
    // the count must match exactly, and an empty list is refused.
    if (values.size() == 1)
    {
        std::fill(parameter.values.begin(), parameter.values.end(), values[0]);
    }
    else if (values.size() == parameter.values.size())
    {
        parameter.values = values;
    }
    else
    {
        Fail(start, "'" + parameter.name + "' needs " + std::to_string(parameter.values.size()) +
                        " values, not " + std::to_string(values.size()));
    }
}

void FxParser::SamplerStates(EffectParameterData& sampler)
{
    if (!IsWord("sampler_state"))
    {
        Fail(Peek(), "sampler '" + sampler.name + "' needs a sampler_state block");
        return;
    }
    Next();
    Expect('{');
    while (!IsPunct('}') && Peek().type != TokenType::End)
    {
        Assignment(sampler.samplerStates, nullptr);
    }
    Expect('}');
}

void FxParser::NameAndAnnotations(std::string& name, std::vector<EffectParameterData>& annotations)
{
    // Steps over the keyword the caller has recognised. The name is optional and is left unchanged
    // when absent.
    Next();
    if (Peek().type == TokenType::Identifier)
    {
        name = Next().text;
    }
    if (IsPunct('<'))
    {
        Annotations(annotations);
    }
}

void FxParser::Technique()
{
    const size_t begin = Peek().offset;
    EffectTechniqueData technique;
    NameAndAnnotations(technique.name, technique.annotations);
    // The index this technique gets when it is appended below; its passes need it earlier for
    // their shader requests.
    const size_t index = m_pkParsed->data.techniques.size();
    Expect('{');
    while (!IsPunct('}') && Peek().type != TokenType::End && !m_bFailed)
    {
        if (!IsWord("pass"))
        {
            Fail(Peek(), "'pass' expected");
            break;
        }
        Pass(technique, index);
    }
    Expect('}');
    Blank(begin, EndOfPrevious());
    m_pkParsed->data.techniques.push_back(std::move(technique));
}

void FxParser::Pass(EffectTechniqueData& technique, size_t techniqueIndex)
{
    EffectPassData pass;
    NameAndAnnotations(pass.name, pass.annotations);
    // Serves as a template with the target filled in. Assignment copies it for each shader, so one
    // pass can queue both a vertex and a pixel shader.
    FxParsedEffect::ShaderRequest request;
    request.technique = techniqueIndex;
    request.pass = technique.passes.size();
    Expect('{');
    while (!IsPunct('}') && Peek().type != TokenType::End)
    {
        Assignment(pass.states, &request);
    }
    Expect('}');
    technique.passes.push_back(std::move(pass));
}

// Handles one "name[index] = value;" of a pass or, when pass is null, of a sampler_state block.
// Shader assignments go to the request list and add nothing to states.
void FxParser::Assignment(std::vector<EffectState>& states,
                          const FxParsedEffect::ShaderRequest* pass)
{
    const Token state = Peek();
    const std::string_view name = ExpectIdentifier("a state name");
    bool indexed = false;
    DWORD index = 0;
    if (IsPunct('['))
    {
        Next();
        const Token& number = Next();
        const long value = number.type == TokenType::Number
                               ? std::strtol(std::string(number.text).c_str(), nullptr, 10)
                               : -1;
        if (value < 0 || value >= long(kMaxStageIndex))
        {
            Fail(number, "the index of '" + std::string(name) + "' must be a number from 0 to 15");
            return;
        }
        index = DWORD(value);
        indexed = true;
        Expect(']');
    }
    Expect('=');
    if (m_bFailed)
    {
        return;
    }
    if (pass && (SameWord(name, "VertexShader") || SameWord(name, "PixelShader")))
    {
        FxParsedEffect::ShaderRequest request = *pass;
        request.pixel = SameWord(name, "PixelShader");
        ShaderAssignment(state, request);
        return;
    }
    EffectState assignment;
    assignment.index = index;
    if (SameWord(name, "Texture"))
    {
        assignment.kind = EffectStateKind::Texture;
        ParameterReference(assignment, true);
    }
    else
    {
        const FxStateInfo* info = FxStateTable::FindState(name);
        // In a pass any known state fits except a render state with an index, and an index left
        // out means 0. In a sampler block only sampler states without an index fit.
        const bool fits = info && (pass ? (info->kind != EffectStateKind::Render || !indexed)
                                        : info->kind == EffectStateKind::Sampler && !indexed);
        if (!fits)
        {
            Fail(state, (info ? "state '" + std::string(name) + "' does not belong here"
                              : "unknown state '" + std::string(name) + "'"));
            return;
        }
        assignment.kind = info->kind;
        assignment.state = info->state;
        StateValue(state, info->values, assignment);
    }
    Expect(';');
    states.push_back(std::move(assignment));
}

void FxParser::ShaderAssignment(const Token& state, FxParsedEffect::ShaderRequest request)
{
    if (IsWord("NULL"))
    {
        Next();
        Expect(';');
        return;
    }
    if (!IsWord("compile"))
    {
        Fail(state, "'" + std::string(state.text) + "' takes \"compile <profile> <function>()\"");
        return;
    }
    Next();
    const Token& profileToken = Peek();
    request.profile = ExpectIdentifier("a shader profile");
    const DWORD version = HlslCompiler::ProfileVersion(request.profile);
    // In Direct3D 9 version tokens a high word of 0xFFFF marks a pixel shader. The test compares
    // that with the state being assigned, so a pixel profile is refused for VertexShader and a
    // vertex profile for PixelShader, as is a name whose version is 0.
    if (!m_bFailed && (version == 0 || ((version & 0xFFFF0000) == 0xFFFF0000) != request.pixel))
    {
        Fail(profileToken, "'" + request.profile + "' is no " +
                               (request.pixel ? "pixel" : "vertex") + " shader profile");
        return;
    }
    const Token& entryToken = Peek();
    request.entry = ExpectIdentifier("a function name");
    // A definition or a prototype above the technique makes the name known; whether the function
    // compiles shows only in FxCompiler::Build.
    if (!m_bFailed && !m_pkParsed->functions.count(request.entry))
    {
        Fail(entryToken, "unknown function '" + request.entry + "'");
        return;
    }
    Expect('(');
    if (!IsPunct(')'))
    {
        Fail(Peek(), "arguments to compiled functions are not supported");
        return;
    }
    Expect(')');
    Expect(';');
    // FxCompiler gives this line to compiler messages that name no place of their own.
    request.line = state.line;
    m_pkParsed->shaders.push_back(std::move(request));
}

void FxParser::StateValue(const Token& state, FxValueKind kind, EffectState& assignment)
{
    if (IsPunct('<') || IsPunct('('))
    {
        // The kind of the state, not the type of the parameter, decides whether float bits are
        // wanted.
        assignment.floatBits = kind == FxValueKind::Float;
        ParameterReference(assignment, false);
        return;
    }
    DWORD value = 0;
    do
    {
        if (IsPunct('|'))
        {
            Next();
        }
        const bool negative = IsPunct('-');
        if (negative)
        {
            Next();
        }
        const Token& token = Next();
        DWORD term = 0;
        if (token.type == TokenType::Number)
        {
            const std::string text(token.text);
            // A float state always takes float bits, so 1 becomes 0x3F800000. For other states the
            // spelling decides: 1.5 is a float, while 0xFF stays the integer 255 although it
            // contains an F.
            const bool isFloat =
                kind == FxValueKind::Float ||
                (text.find_first_of(".eEfF") != std::string::npos && text.compare(0, 2, "0x") != 0);
            if (isFloat)
            {
                const float number = std::strtof(text.c_str(), nullptr);
                term = std::bit_cast<DWORD>(negative ? -number : number);
            }
            else
            {
                // Base 0 reads 0x10 as 16 and 010 as 8. The wide type holds 0xFF00FF00 without
                // overflow, and -1 becomes 0xFFFFFFFF in the cast.
                const long long number = std::strtoll(text.c_str(), nullptr, 0);
                term = DWORD(negative ? -number : number);
            }
        }
        else if (token.type != TokenType::Identifier || negative ||
                 !FxStateTable::FindValue(kind, token.text, term))
        {
            Fail(token, "'" + std::string(token.text) + "' is no value of state '" +
                            std::string(state.text) + "'");
            return;
        }
        value |= term;
    } while (IsPunct('|'));
    assignment.value = value;
}

void FxParser::ParameterReference(EffectState& assignment, bool texture)
{
    // The closing mark is chosen before the opening one is consumed, so the two have to be of the
    // same kind.
    const char close = IsPunct('<') ? '>' : ')';
    if (!IsPunct('<') && !IsPunct('('))
    {
        Fail(Peek(), "a parameter in <> or () expected");
        return;
    }
    Next();
    const Token& nameToken = Peek();
    assignment.parameter = ExpectIdentifier("a parameter name");
    // Only parameters read so far are found, so the declaration must stand above. The assignment
    // keeps the name and not this pointer, which could dangle once the parameter list grows.
    const EffectParameterData* parameter = FindParameter(assignment.parameter);
    if (!m_bFailed && (!parameter || (texture ? !IsTextureEffectType(parameter->type)
                                              : !IsNumericEffectType(parameter->type))))
    {
        Fail(nameToken, "'" + assignment.parameter + "' is no " +
                            (texture ? "texture" : "numeric") + " parameter");
        return;
    }
    Expect(close);
}

const EffectParameterData* FxParser::FindParameter(std::string_view name) const
{
    for (const EffectParameterData& parameter : m_pkParsed->data.parameters)
    {
        if (parameter.name == name)
        {
            return &parameter;
        }
    }
    return nullptr;
}
