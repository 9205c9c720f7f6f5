// Opens any bytes as a WAV file, looks up its format and reads its data the
// way a stream does, a quarter second at a time: no read may pass the data
// chunk or the end of the file.
#include "FuzzSupport.h"
#include "audio/WaveFile.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<ErrorImpl>();
    const fuzzing::InputPath input("sound.wav");
    if (!input.Write(data, size))
    {
        return 0;
    }
    WaveFile wave;
    if (!wave.Open(WString(platform::FromHostPath(input.String()))))
    {
        return 0;
    }
    if (wave.GetDataSize() > size || wave.GetDataOffset() > size)
    {
        std::abort(); // the data chunk must lie inside the file
    }
    wave.FindALFormatName();
    const uint32_t chunk = wave.QuarterSecondChunk();
    if (chunk == 0 || !wave.SeekToData())
    {
        return 0;
    }
    std::vector<uint8_t> staging(chunk);
    uint64_t total = 0;
    while (const uint32_t read = wave.ReadData(staging.data(), chunk))
    {
        total += read;
    }
    if (total != wave.GetDataSize())
    {
        std::abort();
    }
    return 0;
}
