/*
 * Cuts preprocessed HLSL into tokens, then walks them once and ends a global statement where the
 * brackets are balanced and a ';' or the closing brace of a body comes. Every statement goes to
 * Declare, which picks out the declared names and enters them with their type text in a map that
 * lives for one call. The first name met again with a different type text stops the scan. Types
 * are compared as spelled, token by token, and nothing is resolved.
 */
#include "platform/d3dx9/shaders/HlslGlobalScan.h"

#include <cctype>
#include <map>
#include <vector>

namespace {
bool IsIdentifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The tokens of the source: identifiers, numbers and single punctuation
// characters, without comments, preprocessor lines or strings.
std::vector<std::string> Tokens(std::string_view source)
{
    std::vector<std::string> tokens;
    // Stays true until a token is read on the line. Spaces and block comments leave it set, so an
    // indented '#' still begins a preprocessor line.
    bool lineStart = true;
    for (size_t i = 0; i < source.size();)
    {
        const char c = source[i];
        if (c == '\n')
        {
            lineStart = true;
            ++i;
        }
        else if (std::isspace(static_cast<unsigned char>(c)))
        {
            ++i;
        }
        else if (lineStart && c == '#')
        {
            while (i < source.size() && source[i] != '\n')
            {
                ++i;
            }
        }
        else if (source.compare(i, 2, "//") == 0)
        {
            while (i < source.size() && source[i] != '\n')
            {
                ++i;
            }
        }
        else if (source.compare(i, 2, "/*") == 0)
        {
            const size_t end = source.find("*/", i + 2);
            // Without a closing mark the comment takes the rest of the source.
            i = end == std::string_view::npos ? source.size() : end + 2;
        }
        else if (c == '"')
        {
            const size_t end = source.find('"', i + 1);
            i = end == std::string_view::npos ? source.size() : end + 1;
            // The placeholder keeps the string as one token, so a ';' or a brace inside it cannot
            // cut the statement.
            tokens.emplace_back("\"\"");
            lineStart = false;
        }
        else if (IsIdentifierChar(c))
        {
            size_t end = i;
            while (end < source.size() && IsIdentifierChar(source[end]))
            {
                ++end;
            }
            tokens.emplace_back(source.substr(i, end - i));
            i = end;
            lineStart = false;
        }
        else
        {
            tokens.emplace_back(1, c);
            ++i;
            lineStart = false;
        }
    }
    return tokens;
}

bool IsIdentifier(const std::string& token)
{
    return !token.empty() &&
           (std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_');
}

// The declarator part of a segment ends at a ':' (semantic, register), '['
// (array size) or '=' (initial value).
size_t DeclaratorEnd(const std::vector<std::string>& tokens, size_t begin, size_t end)
{
    for (size_t i = begin; i < end; ++i)
    {
        if (tokens[i] == ":" || tokens[i] == "[" || tokens[i] == "=")
        {
            return i;
        }
    }
    return end;
}

// Records the names one top-level statement declares; false on a name
// declared before with another type.
bool Declare(const std::vector<std::string>& statement, std::map<std::string, std::string>& types,
             std::string& conflict)
{
    // An empty statement, such as the one a ';' after a cbuffer block leaves, declares nothing.
    // The members inside these blocks are not entered as globals.
    if (statement.empty() || statement[0] == "struct" || statement[0] == "typedef" ||
        statement[0] == "cbuffer" || statement[0] == "tbuffer")
    {
        return true;
    }
    // Split at the commas outside brackets; the first part holds the type.
    std::vector<std::pair<size_t, size_t>> parts;
    int depth = 0;
    size_t begin = 0;
    for (size_t i = 0; i < statement.size(); ++i)
    {
        const std::string& token = statement[i];
        depth += (token == "(" || token == "[" || token == "{") ? 1 : 0;
        depth -= (token == ")" || token == "]" || token == "}") ? 1 : 0;
        if ((depth == 0 && token == ",") || i + 1 == statement.size())
        {
            // For "float4 a, b" the parts are the token ranges [0, 2) and [3, 4). A separating
            // comma is left out, while the last token of the statement belongs to its part.
            parts.emplace_back(begin, token == "," ? i : i + 1);
            begin = i + 1;
        }
    }
    // Functions share this marker instead of a return type, so overloads do not conflict, but a
    // function and a variable of one name do. Variable types are built with a trailing space and
    // cannot equal it.
    std::string type = "function";
    for (size_t p = 0; p < parts.size(); ++p)
    {
        const auto [first, last] = parts[p];
        const size_t declaratorEnd = DeclaratorEnd(statement, first, last);
        size_t nameAt = declaratorEnd;
        for (size_t i = first; i < declaratorEnd; ++i)
        {
            if (statement[i] == "(")
            {
                nameAt = i; // a function: its name stands before the '('
                break;
            }
            if (IsIdentifier(statement[i]))
            {
                // One past the latest identifier, so the last one before the declarator's end is
                // the name: "float4 a" moves nameAt to 1 and then to 2.
                nameAt = i + 1;
            }
        }
        if (nameAt == first || nameAt > declaratorEnd)
        {
            continue;
        }
        const std::string& name = statement[nameAt - 1];
        if (!IsIdentifier(name))
        {
            continue;
        }
        // The first part alone spells the type, and the later parts reuse it. In "float4 a, b" it
        // becomes "float4 " for both names. An array size stands after the name and is not part of
        // the type.
        if (p == 0 && (nameAt >= declaratorEnd || statement[nameAt] != "("))
        {
            type.clear();
            for (size_t i = first; i + 1 < nameAt; ++i)
            {
                type += statement[i] + " ";
            }
        }
        const auto [entry, inserted] = types.emplace(name, type);
        if (!inserted && entry->second != type)
        {
            conflict = name;
            return false;
        }
        if (type == "function")
        {
            // The parameters are not globals, and nothing after a function's name is a further
            // declarator.
            break;
        }
    }
    return true;
}
} // namespace

bool HlslGlobalScan::FindConflict(std::string_view source, std::string& name)
{
    std::map<std::string, std::string> types;
    std::vector<std::string> statement;
    int depth = 0;
    bool assigned = false; // an '=' outside brackets: a variable, not a body
    for (const std::string& token : Tokens(source))
    {
        statement.push_back(token);
        // The '=' of a default argument is inside parentheses, at depth 1, and does not count.
        assigned = assigned || (depth == 0 && token == "=");
        if (token == "(" || token == "[" || token == "{")
        {
            ++depth;
        }
        else if ((token == ")" || token == "]" || token == "}") && depth > 0)
        {
            --depth;
        }
        if (depth != 0)
        {
            continue;
        }
        // In "float a[2] = {1, 2};" the '}' closes a value, so the cut waits for the ';'. A struct
        // waits for it too, since names may follow its brace.
        const bool body = token == "}" && statement[0] != "struct" &&
                          (statement[0] == "cbuffer" || statement[0] == "tbuffer" || !assigned);
        if (token == ";" || body)
        {
            if (token == ";")
            {
                statement.pop_back();
            }
            if (!Declare(statement, types, name))
            {
                return true;
            }
            statement.clear();
            assigned = false;
        }
    }
    // A last declaration without its ';' is an error, but still read.
    return !Declare(statement, types, name);
}
