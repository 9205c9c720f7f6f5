#include "app/EngineErrorLog.h"

#include "core/ErrorImpl.h"
#include "engine/system/NiErrorReport.h"
#include "platform/d3dx9/images/D3DX9Tex.h"

namespace {
void LogEngineRefusal(const char* file, const char* reason)
{
    ERRORLOG().At(u"Source\\EngineErrorLog", __LINE__).Console("#: #", file, reason);
}
} // namespace

void InstallEngineErrorLog()
{
    NiErrorReport::SetHandler(&LogEngineRefusal);
    D3DXSetFileRefusalHook(&LogEngineRefusal);
}

void RemoveEngineErrorLog()
{
    NiErrorReport::SetHandler(nullptr);
    D3DXSetFileRefusalHook(nullptr);
}
