#include "engine/system/NiErrorReport.h"

#include <atomic>

namespace {
// Image files may be read on worker threads while the handler is installed.
std::atomic<NiErrorReport::Handler> g_pfnErrorHandler{nullptr};
} // namespace

void NiErrorReport::SetHandler(Handler handler)
{
    g_pfnErrorHandler.store(handler);
}

NiErrorReport::Handler NiErrorReport::GetHandler()
{
    return g_pfnErrorHandler.load();
}

void NiErrorReport::Report(const char* file, const char* reason)
{
    if (Handler handler = g_pfnErrorHandler.load())
    {
        handler(file ? file : "", reason ? reason : "");
    }
}
