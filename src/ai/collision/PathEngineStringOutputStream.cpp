/*
 * Appends each block by its length, so zero bytes are kept.
 */
#include "ai/collision/PathEngineStringOutputStream.h"

void PathEngineStringOutputStream::put(const char* data, uint32_t dataSize)
{
    m_bytes.append(data, dataSize);
}
