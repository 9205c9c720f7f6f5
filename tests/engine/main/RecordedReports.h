#pragma once
// Records what the engine reports through NiErrorReport while it lives, each
// entry as the application's log writes it: "<file>: <reason>".

#include "engine/system/NiErrorReport.h"

#include <string>
#include <vector>

class RecordedReports
{
public:
    RecordedReports()
    {
        ms_pkActive = this;
        NiErrorReport::SetHandler(&Record);
    }
    ~RecordedReports()
    {
        NiErrorReport::SetHandler(nullptr);
        ms_pkActive = nullptr;
    }
    RecordedReports(const RecordedReports&) = delete;
    RecordedReports& operator=(const RecordedReports&) = delete;

    std::vector<std::string> entries;

private:
    static void Record(const char* file, const char* reason)
    {
        ms_pkActive->entries.push_back(std::string(file) + ": " + reason);
    }

    static inline RecordedReports* ms_pkActive = nullptr;
};
