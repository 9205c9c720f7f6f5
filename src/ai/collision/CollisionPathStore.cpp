#include "ai/collision/CollisionPathStore.h"

#include "ai/collision/PathEngineStringOutputStream.h"

#include <cstdint>
#include <limits>
#include <vector>

String CollisionPathStore::StorePath(iPath& path)
{
    PathEngineStringOutputStream stream;
    m_mesh.savePath(&path, &stream);
    return stream.GetString();
}

iPath* CollisionPathStore::LoadPath(const uint8_t* bytes, size_t length)
{
    if (length >= std::numeric_limits<uint32_t>::max())
    {
        return nullptr;
    }
    // The mesh takes the bytes with a terminating zero, which its size counts.
    std::vector<char> data(bytes, bytes + length);
    data.push_back('\0');
    return m_mesh.loadPath(data.data(), uint32_t(data.size()));
}
