// Reads any bytes as an ini file, with and without sections, and checks that
// what was read is written and read back unchanged.
#include "core/ErrorImpl.h"
#include "core/SingletonRegistry.h"
#include "core/files/IniFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
bool HasLineBreak(const IniFile::KeyTable& keys)
{
    for (const auto& [key, values] : keys)
    {
        if (key.find('\r') != String::npos)
        {
            return true;
        }
        for (const auto& value : values)
        {
            if (value.find('\r') != String::npos)
            {
                return true;
            }
        }
    }
    return false;
}

bool Same(const IniFile::KeyTable& a, const IniFile::KeyTable& b)
{
    if (a.Size() != b.Size())
    {
        return false;
    }
    for (const auto& [key, values] : a)
    {
        const StringList* other = b.Find(key);
        // A key read without values is written bare and comes back with one empty value.
        const bool bare = values.empty() && other && other->size() == 1 && (*other)[0].empty();
        if (!other || (*other != values && !bare))
        {
            return false;
        }
    }
    return true;
}

void RoundTrip(std::string_view text, bool sections)
{
    IniFile ini(sections);
    if (!ini.ReadBytes(text, false))
    {
        return;
    }
    // A CR inside a value cannot be stored: the first CR of every line is dropped.
    bool storable = !HasLineBreak(ini.GetDefaultKeys());
    for (const auto& [name, keys] : ini.GetSections())
    {
        storable = storable && !HasLineBreak(keys) && name.find('\r') == String::npos;
    }
    if (!storable)
    {
        return;
    }
    const String written = ini.BuildText(false);
    IniFile back(sections);
    if (!back.ReadBytes(written, false) || !Same(ini.GetDefaultKeys(), back.GetDefaultKeys()))
    {
        std::abort();
    }
    // Sections match both ways; an unnamed section without keys ("[]") leaves no trace.
    const auto contained = [](const IniFile& a, const IniFile& b) {
        for (const auto& [name, keys] : a.GetSections())
        {
            const IniFile::KeyTable* other = b.GetSections().Find(name);
            const bool traceless = name.empty() && keys.Empty();
            if ((!other && !traceless) || (other && !Same(keys, *other)))
            {
                return false;
            }
        }
        return true;
    };
    if (!contained(ini, back) || !contained(back, ini))
    {
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Refused containers are logged: the log exists before the first input,
    // is quiet, and goes at exit as in the program.
    static const bool quiet = [] {
        ERRORLOG().SetConsoleFlag(false);
        std::atexit([] { SingletonRegistry::Instance().DestroyAll(); });
        return true;
    }();
    (void)quiet;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip(text, false);
    RoundTrip(text, true);
    return 0;
}
