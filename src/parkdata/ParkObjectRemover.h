#pragma once
// The end of a park object's life: the recursive removal with its bookkeeping,
// the object manager's removal callback, the release of the place an actor
// held at its interactor, and the clearing of an object's ties to its current
// location before it is written into an object set or a user profile.

#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <set>

class ParkObjectRemover
{
public:
    // Takes the object away with everything that hangs off it; false when no
    // object has the id, or when the object's removal is already under way
    // further up the call. A sold object books saleValue when it is not 0, and
    // otherwise its own sell value, or its full price with swapValues set (the
    // undo of a placement refunds what the placement cost).
    bool RemoveObject(uint32_t id, bool sold, int32_t saleValue, bool recordUndo,
                      bool swapValues = false);
    void OnObjectRemoved(uint32_t id);
    // Frees the place that the actor held at its interactor.
    void ReleaseInteraction(GameObjectPtr actor);
    // Strips the object of what binds it to its current location.
    void ClearLocationState(GameObjectPtr object);

private:
    // The ids whose removal is under way. Hierarchy and link lists of a damaged
    // save may lead back to an object being removed; its removal is not started
    // again, so the walk ends instead of the stack.
    std::set<uint32_t> inProgress;
};
