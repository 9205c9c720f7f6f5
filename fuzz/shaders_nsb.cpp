// Reads arbitrary bytes as a binary shader file; a damaged file must be
// refused without crashing, reading past the data or allocating absurd sizes.
// A shader that loads is written and read again, which must give the same
// bytes.
#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"
#include "engine/shaders/nsb/NSBShader.h"
#include "engine/system/NiMemoryByteStream.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
bool SaveFuzzedShader(const NSBShader& shader, NiMemoryByteStream& out)
{
    NiBinaryShaderStream stream(out);
    return shader.SaveBinary(stream);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0xFFFFFFFFu)
    {
        return 0;
    }
    NSBShaderPtr shader = new NSBShader;
    NiMemoryByteStream in(data, static_cast<uint32_t>(size));
    NiBinaryShaderStream reader(in);
    if (!shader->LoadBinary(reader))
    {
        return 0;
    }
    shader->GetShaderDesc();
    NiMemoryByteStream first;
    if (!SaveFuzzedShader(*shader, first))
    {
        std::abort();
    }
    NSBShaderPtr again = new NSBShader;
    NiMemoryByteStream in2(first.GetData(), first.GetSize());
    NiBinaryShaderStream reader2(in2);
    NiMemoryByteStream second;
    if (!again->LoadBinary(reader2) || !SaveFuzzedShader(*again, second) ||
        second.GetSize() != first.GetSize() ||
        std::memcmp(first.GetData(), second.GetData(), first.GetSize()) != 0)
    {
        std::abort();
    }
    return 0;
}
