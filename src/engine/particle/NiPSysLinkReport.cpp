/*
 * Builds the message for a skipped link and passes it to the error report.
 */
#include "engine/particle/NiPSysLinkReport.h"

#include "engine/main/stream/NiSceneStream.h"
#include "engine/system/NiErrorReport.h"

#include <string>

void NiPSysReportMissingLink(const NiSceneStream& stream, const char* what)
{
    // A stream without a file name is reported under MemoryName.
    const std::string& name = stream.GetFileName();
    NiErrorReport::Report(name.empty() ? NiSceneStream::MemoryName : name.c_str(),
                          (std::string(what) + " names no object; it is skipped.").c_str());
}
