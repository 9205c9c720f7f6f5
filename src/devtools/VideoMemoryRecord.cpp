/*
 * Merges another record into this one field by field, so repeated calls leave the highest value
 * seen of each figure.
 */
#include "devtools/VideoMemoryRecord.h"

#include <algorithm>

void VideoMemoryRecord::RaiseTo(const VideoMemoryRecord& other)
{
    textureCount = std::max(textureCount, other.textureCount);
    textureBytes = std::max(textureBytes, other.textureBytes);
    vertexBufferCount = std::max(vertexBufferCount, other.vertexBufferCount);
    vertexBufferBytes = std::max(vertexBufferBytes, other.vertexBufferBytes);
    indexBufferCount = std::max(indexBufferCount, other.indexBufferCount);
    indexBufferBytes = std::max(indexBufferBytes, other.indexBufferBytes);
    // Raised on its own, so it need not equal the sum of the byte figures above.
    totalBytes = std::max(totalBytes, other.totalBytes);
    valid = valid || other.valid;
}
