/*
 * Translates between key codes and lower-case key names through an array indexed by code and a map
 * keyed by name. Both are filled together the first time either lookup runs, and later calls find
 * them built. Two separate tests cover the application's special flags and the shift and control
 * keys in a set of held codes.
 */
#include "core/KeyNames.h"

#include "core/ApplicationFlags.h"

#include <array>
#include <string>
#include <unordered_map>

namespace {
// The last named code is "mouser", 256 + 2. A higher code needs this raised first, because it
// sizes the name array.
constexpr int32_t HighestKeyCode = 258;

struct KeyTables
{
    std::array<const char*, HighestKeyCode + 1> m_names{};
    std::unordered_map<std::string, int32_t> m_codes;
    bool m_built = false;
};

KeyTables& Tables()
{
    static KeyTables tables;
    return tables;
}

// Runs of consecutive codes, each name followed by the next code.
struct KeyRun
{
    int32_t m_firstCode;
    std::initializer_list<const char*> m_names;
};

// The code must lie between 0 and HighestKeyCode, as the index is not checked. If a name is added
// twice, the map keeps its first code.
void AddName(KeyTables& tables, int32_t code, const char* name)
{
    tables.m_names[static_cast<size_t>(code)] = name;
    tables.m_codes.emplace(name, code);
}
} // namespace

void BuildKeyNameTables()
{
    KeyTables& tables = Tables();
    if (tables.m_built)
    {
        return;
    }
    // A name's code is the run's first code plus its position: "comma" is third in the run at 186,
    // so 188. Inserting a name shifts those after it.
    static const KeyRun runs[] = {
        {0, {"none"}},
        {8, {"back", "tab"}},
        {13, {"return"}},
        {16, {"shift", "control", "menu", "pause", "capslock"}},
        {27, {"escape"}},
        {32, {"space", "prior", "next", "end", "home", "left", "up", "right", "down"}},
        {44, {"printscreen", "insert", "delete"}},
        {91, {"lwin", "rwin", "apps"}},
        {106, {"multiply", "add"}},
        {109, {"subtract", "decimal", "divide"}},
        {144, {"numlock", "scrolllock"}},
        {186, {"semicolon", "equals", "comma", "minus", "period", "slash", "backquote"}},
        {219, {"openbracket", "backslash", "closebracket", "quote"}},
        {256, {"mousel", "mousem", "mouser"}},
    };
    for (const KeyRun& run : runs)
    {
        int32_t code = run.m_firstCode;
        for (const char* name : run.m_names)
        {
            AddName(tables, code++, name);
        }
    }
    // Digits, letters, numpad digits and function keys are spelled out from
    // their position in the run.
    static const char* const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static const char* const letters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                          "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                          "s", "t", "u", "v", "w", "x", "y", "z"};
    static const char* const numpad[] = {"numpad0", "numpad1", "numpad2", "numpad3", "numpad4",
                                         "numpad5", "numpad6", "numpad7", "numpad8", "numpad9"};
    static const char* const functions[] = {"f1", "f2", "f3", "f4",  "f5",  "f6",
                                            "f7", "f8", "f9", "f10", "f11", "f12"};
    // For i = 7 this adds "7" as 55 and "numpad7" as 103.
    for (int32_t i = 0; i < 10; ++i)
    {
        AddName(tables, 48 + i, digits[i]);
        AddName(tables, 96 + i, numpad[i]);
    }
    for (int32_t i = 0; i < 26; ++i)
    {
        AddName(tables, 65 + i, letters[i]);
    }
    for (int32_t i = 0; i < 12; ++i)
    {
        AddName(tables, 112 + i, functions[i]);
    }
    tables.m_built = true;
}

WString GetKeyName(int32_t code)
{
    BuildKeyNameTables();
    if (code < 0 || code > HighestKeyCode)
    {
        return WString();
    }
    // Codes between the runs, such as 10, have a null name and give an empty string, just like
    // codes out of range.
    const char* name = Tables().m_names[static_cast<size_t>(code)];
    WString result;
    for (const char* c = name; c && *c; ++c)
    {
        result.push_back(static_cast<char16_t>(*c));
    }
    return result;
}

// Lowers A to Z in the caller's own string, so "Space" comes back as "space" with code 32. An
// unknown name gives 0, which is also the code of "none".
int32_t GetKeyCode(WString& name)
{
    BuildKeyNameTables();
    std::string narrow;
    narrow.reserve(name.size());
    for (char16_t& c : name)
    {
        if (c >= u'A' && c <= u'Z')
        {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
        // No key name holds anything but ASCII; other units cannot match.
        narrow.push_back(c < 0x80 ? static_cast<char>(c) : '\x7f');
    }
    const auto found = Tables().m_codes.find(narrow);
    return found == Tables().m_codes.end() ? 0 : found->second;
}

bool TestAppFlag(uint32_t mask)
{
    const ApplicationFlags* application = ApplicationFlags::s_application;
    // One shared bit is enough: mask 6 passes if either 2 or 4 is set. Before the application
    // exists the answer is false.
    return application && (application->m_specialFlags & mask) != 0;
}

bool IsShiftOrControlHeld(const std::set<int32_t>& heldKeys)
{
    // 16 and 17 are the codes the table above names "shift" and "control".
    return heldKeys.count(16) > 0 || heldKeys.count(17) > 0;
}
