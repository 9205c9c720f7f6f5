#pragma once
// The place variables that each move of a walker or visitor reads and writes (its mesh position,
// fine position and translation), resolved once per shape instead of searched by key. The path
// queries and the obstacles' cell update share them; both run on the main thread only.

#include "engine/main/math/NiPoint3.h"
#include "objects/Keywords.h"
#include "objects/variables/VariableHandle.h"
#include "platform/pathfinding/PathEngineInterface.h"

struct PlaceHandles
{
    VariableHandle<cPosition> position{POSITION};
    VariableHandle<float> fineX{FINEPOSX};
    VariableHandle<float> fineY{FINEPOSY};
    VariableHandle<NiPoint3> translation{TRANSLATION};
};

// Inline, as every move asks for them.
inline PlaceHandles& ObjectPlace()
{
    static PlaceHandles handles;
    return handles;
}
