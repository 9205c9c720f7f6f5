#pragma once
// Reports a link of a particle object that names no object: the link is
// skipped and the load goes on, so the report is the only trace of it.

class NiSceneStream;

void NiPSysReportMissingLink(const NiSceneStream& stream, const char* what);
