/*
 * Builds an effect in two stages: the parser yields its data plus a list of shader requests, then
 * each request is compiled from its own trimmed copy of the HLSL. The identifiers collected per
 * function decide what that copy keeps, and blanking instead of deleting leaves the line numbers
 * as they were. Tokens land in the technique and pass whose indexes the request carries. The
 * caller's data is written only when nothing has failed.
 */
#include "platform/d3dx9/effects/FxCompiler.h"

#include "platform/d3dx9/effects/FxParser.h"
#include "platform/d3dx9/shaders/HlslCompiler.h"

#include <regex>
#include <sstream>

namespace {
// The names a function reaches through the functions it calls.
std::set<std::string> ReachedNames(const FxParsedEffect& parsed, const std::string& entry)
{
    // Holds every identifier met on the way, not just functions: if main uses Light and gColor,
    // and Light uses gPos, the result is Light, gColor and gPos. The entry itself is normally
    // absent, so the caller has to keep it separately.
    std::set<std::string> reached;
    std::vector<std::string> open{entry};
    std::set<std::string> visited;
    while (!open.empty())
    {
        const std::string name = open.back();
        open.pop_back();
        const auto function = parsed.functions.find(name);
        // Names that are no functions end here, and visited stops functions that call each other
        // from looping forever.
        if (function == parsed.functions.end() || !visited.insert(name).second)
        {
            continue;
        }
        for (const std::string& identifier : function->second)
        {
            reached.insert(identifier);
            open.push_back(identifier);
        }
    }
    return reached;
}

// The compiler's "ERROR: file:line: text" lines as "file(line): text"; lines
// without a place take the line of the pass's shader assignment.
std::string PlacedMessages(const std::string& messages, const std::string& fileName, UINT line)
{
    static const std::regex placed(R"(^(?:ERROR|WARNING): (.*):(\d+): (.*)$)");
    std::istringstream lines(messages);
    std::string text;
    std::string result;
    std::smatch match;
    while (std::getline(lines, text))
    {
        if (text.empty() || text.find_first_not_of(" \t") == std::string::npos)
        {
            continue;
        }
        if (std::regex_match(text, match, placed))
        {
            // For example "ERROR: water.fx:12: syntax error" becomes "water.fx(12): syntax error".
            result += match[1].str() + "(" + match[2].str() + "): " + match[3].str() + "\n";
        }
        else
        {
            result += fileName + "(" + std::to_string(line) + "): " + text + "\n";
        }
    }
    return result;
}

void BlankRange(std::string& text, size_t begin, size_t end)
{
    for (size_t i = begin; i < end && i < text.size(); ++i)
    {
        if (text[i] != '\n')
        {
            text[i] = ' ';
        }
    }
}
} // namespace

bool FxCompiler::Build(std::string_view source, const std::string& fileName, EffectData& data,
                       std::string& errors)
{
    FxParsedEffect parsed;
    if (!FxParser(source, fileName).Parse(parsed, errors))
    {
        return false;
    }
    for (const FxParsedEffect::ShaderRequest& request : parsed.shaders)
    {
        const std::set<std::string> reached = ReachedNames(parsed, request.entry);
        std::string hlsl = parsed.hlsl;
        // The HLSL compiler reads every function, so those the shader does
        // not reach go with the parameters it does not reach.
        for (const auto* spans : {&parsed.globals, &parsed.functionSpans})
        {
            for (const FxParsedEffect::Global& span : *spans)
            {
                if (!reached.count(span.name) && span.name != request.entry)
                {
                    BlankRange(hlsl, span.begin, span.end);
                }
            }
        }
        std::vector<DWORD> tokens;
        std::string messages;
        if (!HlslCompiler::Compile(hlsl, fileName, request.entry, request.profile, tokens,
                                   messages))
        {
            const std::string placed = PlacedMessages(messages, fileName, request.line);
            errors += placed.empty() ? fileName + "(" + std::to_string(request.line) + "): '" +
                                           request.entry + "' does not compile\n"
                                     : placed;
            // Going on after a failure lets one build report the errors of all its shaders.
            continue;
        }
        EffectPassData& pass = parsed.data.techniques[request.technique].passes[request.pass];
        (request.pixel ? pass.pixelShader : pass.vertexShader) = std::move(tokens);
    }
    // A successful Parse clears errors, so any text here comes from the shader loop above.
    if (!errors.empty())
    {
        return false;
    }
    data = std::move(parsed.data);
    return true;
}
