// Loads arbitrary bytes as a NIF or KF file with the animation classes
// known: key arrays, key data, text keys, interpolators, blend interpolators,
// controllers, sequences and managers. A damaged file must be refused
// without crashing, reading past the data or allocating absurd sizes. A
// loaded file is saved and loaded again, which must succeed.
#include "engine/animation/NiAnimationLibrary.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/stream/NiSceneStream.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = [] {
        NiMainLibrary::Startup();
        NiAnimationLibrary::Startup();
        return true;
    }();
    (void)started;
    if (size > 0xFFFFFFFFu)
    {
        return 0;
    }
    NiSceneStream stream;
    if (!stream.LoadFromBuffer(reinterpret_cast<const char*>(data), static_cast<uint32_t>(size)))
    {
        return 0;
    }
    NiSceneStream resaver;
    for (uint32_t i = 0; i < stream.GetRootCount(); ++i)
    {
        resaver.AddRoot(stream.GetRootAt(i));
    }
    std::unique_ptr<char[]> saved;
    uint32_t savedSize = 0;
    NiSceneStream reloader;
    if (!resaver.SaveToBuffer(saved, savedSize) || !reloader.LoadFromBuffer(saved.get(), savedSize))
    {
        std::abort();
    }
    return 0;
}
