/*
 * Turns a library name into an opaque handle and a handle with an ordinal into the entry function,
 * by comparison alone and without state.
 */
#include "platform/pathfinding/PathEngineModule.h"

#include "platform/pathfinding/PathEngine.h"

namespace pathfinding {

namespace {

// Identifies the built-in module.
const char kModule = 0;

// Folds only A to Z, so other letters must match exactly.
bool SameIgnoringCase(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
    {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i)
    {
        auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        if (lower(a[i]) != lower(b[i]))
        {
            return false;
        }
    }
    return true;
}

} // namespace

const void* PathEngineModule::Load(std::u16string_view name)
{
    constexpr std::u16string_view kName = u"pathEngine";
    constexpr std::u16string_view kSuffix = u".dll";
    // The strict size test leaves a bare ".dll" unstripped; "PATHENGINE.DLL" loses 4 of its 14
    // characters and matches.
    if (name.size() > kSuffix.size() &&
        SameIgnoringCase(name.substr(name.size() - kSuffix.size()), kSuffix))
    {
        name.remove_suffix(kSuffix.size());
    }
    return SameIgnoringCase(name, kName) ? &kModule : nullptr;
}

PathEngineModule::EntryPoint PathEngineModule::Export(const void* module, int32_t ordinal)
{
    // A null handle from a failed Load also ends here as null.
    return module == &kModule && ordinal == 1 ? &PathEngine_Entry : nullptr;
}

} // namespace pathfinding
