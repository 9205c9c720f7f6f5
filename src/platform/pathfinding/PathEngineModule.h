#pragma once
// Run-time loading of the pathfinding library. The library is linked into the program, so
// loading it by its module name finds the built-in module, and its only export, ordinal 1, is
// the entry point. Any other name or ordinal is not found, as with a missing library.
#include <cstdint>
#include <string_view>

#include "platform/pathfinding/PathEngineInterface.h"

namespace pathfinding {

class PathEngineModule
{
public:
    using EntryPoint = iPathEngine* (*)(iErrorHandler*);

    // The module for a library name ("pathEngine", any case, with or without ".dll"), null
    // when there is no such library.
    static const void* Load(std::u16string_view name);
    static EntryPoint Export(const void* module, int32_t ordinal);
};

} // namespace pathfinding
