// Opens any bytes as an Ogg Vorbis file through the run-time vorbisfile
// library and decodes it to the end, four kilobytes at a time; the bytes also
// go through the 5.1 reorder.
#include "FuzzSupport.h"
#include "audio/OggFile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<ErrorImpl>();
    std::vector<uint8_t> copy(data, data + size);
    OggFile::ReorderSurround(copy.data(), copy.size());
    if (size % 12 == 0 && size > 0 && std::memcmp(copy.data(), data, 2) != 0)
    {
        std::abort(); // the front left sample stays first
    }
    const fuzzing::InputPath input("sound.ogg");
    if (!input.Write(data, size))
    {
        return 0;
    }
    OggFile ogg;
    if (!ogg.Open(WString(platform::FromHostPath(input.String()))))
    {
        return 0;
    }
    constexpr uint32_t kBlock = 4096;
    std::vector<uint8_t> block(kBlock);
    // A small file cannot decode to more than a bounded amount; stop long before.
    for (int reads = 0; reads < 4096; ++reads)
    {
        uint32_t count = kBlock;
        if (!ogg.Read(count, block.data()))
        {
            break;
        }
        if (count > kBlock)
        {
            std::abort();
        }
    }
    ogg.Rewind();
    return 0;
}
