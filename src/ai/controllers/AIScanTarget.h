#pragma once
// Where the AI system forwards the scan notifications of objects: the object
// scan and the collider scan controllers implement it.

#include "objects/GameObjectPtr.h"

class AIScanTarget
{
public:
    virtual ~AIScanTarget() = default;
    // An object became visible to the scans.
    virtual void PublishObject(GameObjectPtr object) = 0;
    // An object left the scans.
    virtual void WithdrawObject(GameObjectPtr object) = 0;
    // An object was filed under a collision cell.
    virtual void PublishCellObject(GameObjectPtr object) = 0;
    // The collider scan forgets the object as its scan centre.
    virtual void ResetScanCenter(GameObjectPtr object) = 0;
};
