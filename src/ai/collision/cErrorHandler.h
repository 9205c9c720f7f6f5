#pragma once
// Receives the pathfinding library's error reports and writes them to the log: assertions as
// console entries, everything else as error entries. The library is always told to continue.

#include "platform/pathfinding/PathEngineInterface.h"

class cErrorHandler final : public iErrorHandler
{
public:
    eAction handle(const char* type, const char* description,
                   const char* const* attributes) override;
};

// The process-wide handler, created on first use.
cErrorHandler& GetErrorHandler();
