/*
 * Loads the pathfinding module by name, asks it for export 1 and calls that with the caller's
 * error handler; the two failures before that call end in message boxes and null, while the entry
 * point's own result is returned unexamined.
 */
#include "ai/collision/PathEngineLoading.h"

#include "core/StringConvert.h"
#include "platform/pathfinding/PathEngineModule.h"
#include "platform/win32/MessageBox.h"

#include <cstdint>

namespace {

// The system error codes of a missing module and a missing export.
constexpr uint32_t kLoadingModuleNotFound = 126;
constexpr uint32_t kLoadingProcNotFound = 127;

// Shows two boxes in turn, the library name first and the code after the user closes it. The code
// is the constant the caller picked for its failed step, not a value queried here.
void LoadingReportFailure(const char* caption, std::u16string_view libraryName, uint32_t code)
{
    const String name = WideToNarrow(libraryName);
    MessageBoxA(nullptr, name.c_str(), caption, MB_OK);
    const String codeText = ToString(code);
    MessageBoxA(nullptr, codeText.c_str(), "GetLastError()", MB_OK);
}

} // namespace

iPathEngine* LoadPathEngineLibrary(iErrorHandler* handler, std::u16string_view libraryName)
{
    const void* module = pathfinding::PathEngineModule::Load(libraryName);
    if (!module)
    {
        LoadingReportFailure("Error: failed calling LoadLibrary() for", libraryName,
                             kLoadingModuleNotFound);
        return nullptr;
    }
    const pathfinding::PathEngineModule::EntryPoint entry =
        pathfinding::PathEngineModule::Export(module, 1);
    if (!entry)
    {
        LoadingReportFailure("Error: Failed to obtain PathEngine entrypoint in", libraryName,
                             kLoadingProcNotFound);
        return nullptr;
    }
    return entry(handler);
}
