/*
 * Keeps one process-wide handler in an atomic and formats a text only when a handler is set.
 */
#include "engine/renderer/dx9/device/NiDX9DebugOutput.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace {
std::atomic<NiDX9DebugOutput::Handler> g_pfnNiDX9DebugHandler{nullptr};
}

void NiDX9DebugOutput::SetHandler(Handler handler)
{
    g_pfnNiDX9DebugHandler = handler;
}

NiDX9DebugOutput::Handler NiDX9DebugOutput::GetHandler()
{
    return g_pfnNiDX9DebugHandler;
}

void NiDX9DebugOutput::Output(const char* format, ...)
{
    // A single read makes the null test and the call use the same handler, even if another thread
    // changes it in between.
    const Handler handler = g_pfnNiDX9DebugHandler;
    if (!handler || !format)
    {
        return;
    }
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    handler(text);
}
