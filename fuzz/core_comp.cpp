// Expands any bytes as a "COMP" payload; what expands must compress and expand
// back to the same bytes whenever the container's size limit lets it.
#include "core/files/Compression.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Compression expanded;
    if (!expanded.Decompress(data, size))
    {
        if (expanded.GetData() || expanded.GetSize())
        {
            std::abort(); // a refusal keeps no output
        }
        return 0;
    }
    Compression packed;
    if (!packed.Compress(expanded.GetData(), expanded.GetSize()))
    {
        return 0;
    }
    Compression again;
    if (!again.Decompress(packed.GetData(), packed.GetSize()) ||
        again.GetSize() != expanded.GetSize() ||
        std::memcmp(again.GetData(), expanded.GetData(), expanded.GetSize()) != 0)
    {
        std::abort();
    }
    return 0;
}
