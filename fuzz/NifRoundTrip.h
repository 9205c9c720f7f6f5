#pragma once
// What the NIF reader targets share: load the bytes; a refused file is fine,
// but a loaded one must save and load again.

#include "engine/main/stream/NiSceneStream.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace fuzzing {
inline void LoadSaveAndReloadNif(const uint8_t* data, size_t size)
{
    if (size > 0xFFFFFFFFu)
    {
        return;
    }
    NiSceneStream stream;
    if (!stream.LoadFromBuffer(reinterpret_cast<const char*>(data), static_cast<uint32_t>(size)))
    {
        return;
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
}
} // namespace fuzzing
