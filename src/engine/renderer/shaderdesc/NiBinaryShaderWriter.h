/*
 * Passes each field on to the stream's matching write call, taking values where the reader takes
 * references to fill; false means the field was not completely written.
 */
#pragma once
// The writing side of a binary shader record's fields; see
// NiBinaryShaderReader.

#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"

#include <cstdint>
#include <string>

class NiBinaryShaderWriter
{
public:
    explicit NiBinaryShaderWriter(NiBinaryShaderStream& stream) : m_kStream(stream) {}

    bool U32(uint32_t value) { return m_kStream.WriteU32(value); }
    bool Bool(bool value) { return m_kStream.WriteBool(value); }
    bool String(const std::string& text) { return m_kStream.WriteString(text); }
    bool Floats(const float* values, uint32_t count)
    {
        return m_kStream.WriteFloats(values, count);
    }

private:
    // Held by reference, so the stream must outlive the writer.
    NiBinaryShaderStream& m_kStream;
};
