#pragma once
// A link of a higher layer that the composition root has not installed: its
// call is skipped and the log says so once per link.

#include <string_view>

void ReportMissingLink(std::string_view service);
