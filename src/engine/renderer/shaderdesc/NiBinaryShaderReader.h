#pragma once
// The reading side of a binary shader record's fields. It answers the same
// calls as NiBinaryShaderWriter, so one list of a record's fields, written
// as a template over either, serves loading and saving alike.

#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"

#include <cstdint>
#include <string>

class NiBinaryShaderReader
{
public:
    explicit NiBinaryShaderReader(NiBinaryShaderStream& stream) : m_kStream(stream) {}

    bool U32(uint32_t& value) { return m_kStream.ReadU32(value); }
    bool Bool(bool& value) { return m_kStream.ReadBool(value); }
    bool String(std::string& text) { return m_kStream.ReadString(text); }
    bool Floats(float* values, uint32_t count) { return m_kStream.ReadFloats(values, count); }

private:
    NiBinaryShaderStream& m_kStream;
};
