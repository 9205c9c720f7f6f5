#pragma once
// Collects the bytes that the pathfinding library writes out (a saved path) into one string;
// the bytes may hold zeros.

#include "core/Strings.h"
#include "platform/pathfinding/PathEngineInterface.h"

class PathEngineStringOutputStream : public iOutputStream
{
public:
    void put(const char* data, uint32_t dataSize) override;

    const String& GetString() const { return m_bytes; }

private:
    String m_bytes;
};
