#pragma once
// The Direct3D resource manager's working set as the statistics keep it.

#include <cstdint>

struct VideoMemoryRecord
{
    uint32_t textureCount = 0;
    uint32_t textureBytes = 0;
    uint32_t vertexBufferCount = 0;
    uint32_t vertexBufferBytes = 0;
    uint32_t indexBufferCount = 0;
    uint32_t indexBufferBytes = 0;
    uint32_t totalBytes = 0;
    bool valid = false;

    // Raises every figure to the other's where the other's is larger.
    void RaiseTo(const VideoMemoryRecord& other);
};
