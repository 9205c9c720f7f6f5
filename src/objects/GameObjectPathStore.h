#pragma once
// Turns the paths of game objects into bytes and back for saving. The
// collision service installs one (GameObject::SetPathStore) while a ground
// mesh is loaded, since only the mesh can store and restore its paths; without
// one, paths are neither saved nor loaded.

#include "core/Strings.h"

#include <cstddef>
#include <cstdint>

class iPath;

class GameObjectPathStore
{
public:
    virtual ~GameObjectPathStore() = default;

    // The path's bytes as the mesh stores them.
    virtual String StorePath(iPath& path) = 0;
    // A new path from stored bytes, owned by the caller; null when the bytes
    // are no path of the mesh.
    virtual iPath* LoadPath(const uint8_t* bytes, size_t length) = 0;
};
