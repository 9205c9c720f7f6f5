#pragma once
// The path store of the collision system: game objects' paths saved and loaded by the ground
// mesh. The collision system installs it while it has a ground mesh.

#include "objects/GameObjectPathStore.h"

class iMesh;

class CollisionPathStore : public GameObjectPathStore
{
public:
    // The mesh stays the collision system's.
    explicit CollisionPathStore(iMesh& mesh) : m_mesh(mesh) {}

    String StorePath(iPath& path) override;
    iPath* LoadPath(const uint8_t* bytes, size_t length) override;

private:
    iMesh& m_mesh;
};
