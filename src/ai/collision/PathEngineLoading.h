#pragma once
// Loading the pathfinding library at run time and checking it once per load.

#include "platform/pathfinding/PathEngineInterface.h"

#include <string_view>

// The library's module name.
inline constexpr std::u16string_view kPathEngineLibraryName = u"pathEngine";

// Loads the library and calls its entry point with the handler; null, after telling the user
// in a message box, when the library or its entry point is missing.
iPathEngine* LoadPathEngineLibrary(iErrorHandler* handler,
                                   std::u16string_view libraryName = kPathEngineLibraryName);

// Exercises the library's mesh, shape, agent, context, collision and path operations on a
// small test mesh. Each failed check is reported to the handler as "NonFatal" and ends the
// test with false; everything the test made is destroyed either way.
bool RunPathEngineSelfTest(iPathEngine* pathEngine, iErrorHandler* handler);
