// Loads arbitrary bytes as a NIF scene; a damaged file must be refused
// without crashing, reading past the data or allocating absurd sizes. A
// loaded scene is saved and loaded again, which must succeed.
#include "engine/collision/NiCollisionLibrary.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/system/NiStaticDataRegistry.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = [] {
        // As at engine start: the libraries register, the registry starts
        // them, the collision module among them.
        NiMainLibrary::Register();
        NiCollisionLibrary::Register();
        NiStaticDataRegistry::Init();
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
    std::unique_ptr<char[]> saved;
    uint32_t savedSize = 0;
    NiSceneStream resaver;
    for (uint32_t i = 0; i < stream.GetRootCount(); ++i)
    {
        resaver.AddRoot(stream.GetRootAt(i));
    }
    NiSceneStream reloader;
    if (!resaver.SaveToBuffer(saved, savedSize) || !reloader.LoadFromBuffer(saved.get(), savedSize))
    {
        std::abort();
    }
    return 0;
}
