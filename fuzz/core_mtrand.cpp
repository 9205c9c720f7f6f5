// Reads arbitrary bytes as a random generator state saved in a profile: a
// state that loads must go on giving numbers, and one that is refused must
// leave the generator as it was.
#include "core/MTRand.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MTRand generator;
    generator.Seed(5489u);
    std::ostringstream before;
    generator.SaveState(before);

    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    if (!generator.LoadState(in))
    {
        std::ostringstream after;
        generator.SaveState(after);
        if (after.str() != before.str())
        {
            std::abort();
        }
    }
    for (int i = 0; i < 2 * MTRand::kStateSize; ++i)
    {
        generator.NextUpTo(static_cast<uint32_t>(i));
    }
    return 0;
}
