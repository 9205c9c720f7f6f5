#pragma once
// Keeps, for every scanning object (one with NEWINTERACTORLIST), the ids of the objects within
// 15 cells and the free feature cells there (water, waterside, rock side, wayside, mud or lawn
// without objects, in NEWCELLLIST). Objects that appear announce themselves to the scanners
// around them; objects that disappear make those scanners scan again. The consumers of the two
// lists take the entries out. Registered as "objectscan".
//
// The publish, withdraw and reset operations use no controller state: the AI system calls them
// without a controller.

#include "ai/controllers/AIController.h"
#include "ai/controllers/CellRingScan.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

class ObjectScanController : public AIController
{
public:
    static constexpr int32_t kScanRange = 15;

    // Re-tests a stuck object, then scans the cells that entered its square.
    void Update(GameObjectPtr object) override;

    // An object usable from a side, or a free feature cell object, enters the lists of the
    // scanners around it.
    static void PublishObject(GameObjectPtr object);
    // The same for free feature cell objects only.
    static void PublishCellObject(GameObjectPtr object);
    // The scanners around the object scan again; a scanner's own lists are emptied.
    static void WithdrawObject(GameObjectPtr object);
    // The next update of the object scans from scratch.
    static void ResetScanCenter(GameObjectPtr object);

    // A cell without objects where one of the feature layers holds.
    static bool IsFeatureCell(int32_t cell);
    // A layer map object of a feature standing on a cell without objects.
    static bool IsFreeFeatureCellObject(const GameObject& object);
    static bool HasInteractorSide(const GameObject& object);

private:
    // Rings 15 .. 0 around the object's cell.
    static void FullScan(GameObjectPtr object);
    // Notes a free feature cell for a scanner, then scans the cell.
    static void VisitCell(GameObjectPtr object, int32_t cell);
    static void ScanCell(GameObjectPtr object, int32_t cell);
    static void ResetScannersInRing(int32_t ring, int32_t cell);
    static void ResetScannersInCell(int32_t cell);

    static const CellRingScan& Scan();
};
