#pragma once
// The collider contexts of actors: each actor's own context holds the agents of the actors
// on its COLLIDERLIST, so that linked actors block each other in its queries.

#include "objects/GameObjectPtr.h"

class CollisionGroundMesh;

class CollisionColliderLinks
{
public:
    explicit CollisionColliderLinks(const CollisionGroundMesh& ground) : ground(ground) {}
    CollisionColliderLinks(const CollisionColliderLinks&) = delete;
    CollisionColliderLinks& operator=(const CollisionColliderLinks&) = delete;

    // Makes the actor's collider context and links it with the partitioned actors of its
    // list; list entries that name no such actor are dropped.
    void InitColliders(const GameObjectPtr& object) const;
    // Frees the collider context and takes the actor out of the lists and contexts of the
    // others.
    void ReleaseColliders(const GameObjectPtr& object) const;
    bool AreLinkedColliders(const GameObjectPtr& a, const GameObjectPtr& b) const;
    void LinkColliders(const GameObjectPtr& a, const GameObjectPtr& b) const;
    void UnlinkColliders(const GameObjectPtr& a, const GameObjectPtr& b) const;

private:
    const CollisionGroundMesh& ground;
};
