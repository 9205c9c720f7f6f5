/*
 * Keeps scanners informed of what is near them: object ids go into NEWINTERACTORLIST and cells
 * with ground features into NEWCELLLIST. Update walks the cells that entered the object's square,
 * and each visit works both ways: the object learns what is there, and the scanners there learn of
 * the object. An object without an interactor list can announce itself at once through
 * PublishObject or PublishCellObject, which scan the whole square. WithdrawObject resets the scan
 * centres around an object, so that the scanners there start from scratch on their next update.
 */
#include "ai/controllers/ObjectScanController.h"

#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

#include <algorithm>
#include <array>

namespace {
template <typename T> bool ObjectScanListHolds(const STDvector<T>& list, const T& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Appends the id to the object's interactor list unless the list holds it; objects without
// the list are no scanners and are left alone.
void ObjectScanAddInteractor(GameObject& scanner, uint32_t id)
{
    if (!scanner.HasVariable<STDvector<uint32_t>>(NEWINTERACTORLIST))
    {
        return;
    }
    STDvector<uint32_t>& list = scanner.GetVariable<STDvector<uint32_t>>(NEWINTERACTORLIST);
    if (!ObjectScanListHolds(list, id))
    {
        list.push_back(id);
    }
}
} // namespace

// The scan holds nothing but the range, so one instance serves all objects; what differs between
// them is kept in each one's OBJECTSCANCENTER.
const CellRingScan& ObjectScanController::Scan()
{
    static const CellRingScan scan(kScanRange);
    return scan;
}

void ObjectScanController::Update(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    // A colliding object is tested again on each update. Once the test no longer reports a
    // collision, the mark is cleared and the centre reset ahead of UpdateCentre, so this same
    // update scans the full square if the object has a cell.
    if (object->GetVariable<bool>(COLLIDING))
    {
        const String kind = object->HasVariable<String>(COLLISIONTYPE)
                                ? object->GetVariable<String>(COLLISIONTYPE)
                                : String();
        if (!COLLISIONSYSTEM().TestAgentCollision(kind, object, false))
        {
            object->GetVariable<bool>(COLLIDING) = false;
            ResetScanCenter(object);
        }
    }
    Scan().UpdateCentre(*object, OBJECTSCANCENTER, [&](int32_t cell) { VisitCell(object, cell); });
}

// Leaves OBJECTSCANCENTER as it is, so the incremental scan of Update is not affected. A negative
// cell visits nothing.
void ObjectScanController::FullScan(GameObjectPtr object)
{
    Scan().VisitFull(object->GetVariable<GameInt>(CELL),
                     [&](int32_t cell) { VisitCell(object, cell); });
}

void ObjectScanController::VisitCell(GameObjectPtr object, int32_t cell)
{
    if (object->HasVariable<STDvector<GameInt>>(NEWCELLLIST) && IsFeatureCell(cell))
    {
        STDvector<GameInt>& cells = object->GetVariable<STDvector<GameInt>>(NEWCELLLIST);
        // Successive scans can visit a cell again, so it is added here just once, unlike the
        // announcements in ScanCell.
        if (!ObjectScanListHolds(cells, GameInt(cell)))
        {
            cells.push_back(cell);
        }
    }
    ScanCell(object, cell);
}

bool ObjectScanController::IsFeatureCell(int32_t cell)
{
    const CollisionSystemImpl& collision = COLLISIONSYSTEM();
    // A cell that holds any object does not count, whatever its ground. On an empty cell one of
    // the layers is enough.
    if (!CELLPARTITIONSYSTEM().GetObjectIds(cell).empty() || !collision.IsLoaded())
    {
        return false;
    }
    static constexpr std::array<int32_t, 6> kFeatureLayers = {
        CollisionSystemImpl::kWaterside, CollisionSystemImpl::kWater,
        CollisionSystemImpl::kRockside,  CollisionSystemImpl::kWayside,
        CollisionSystemImpl::kMud,       CollisionSystemImpl::kLawn};
    return std::any_of(kFeatureLayers.begin(), kFeatureLayers.end(),
                       [&](int32_t layer) { return collision.HasLayerAt(cell, layer); });
}

bool ObjectScanController::IsFreeFeatureCellObject(const GameObject& object)
{
    static const std::array<const HashKey*, 6> kFeatureFlags = {
        &CELLWATERSIDE, &CELLWATER, &CELLWAYSIDE, &CELLROCKSIDE, &CELLMUD, &CELLLAWN};
    const bool feature = std::any_of(kFeatureFlags.begin(), kFeatureFlags.end(),
                                     [&](const HashKey* flag) { return object.GetFlag(*flag); });
    if (!feature || !object.HasVariable<GameInt>(CELL))
    {
        return false;
    }
    // The object itself counts as an occupant: if the partition lists it in its own CELL, it is
    // not free.
    return CELLPARTITIONSYSTEM().GetObjectIds(object.Table<GameInt>().at(CELL).value).empty();
}

bool ObjectScanController::HasInteractorSide(const GameObject& object)
{
    return object.GetFlag(INTERACTORFRONT) || object.GetFlag(INTERACTORBACK) ||
           object.GetFlag(INTERACTORLEFT) || object.GetFlag(INTERACTORRIGHT);
}

void ObjectScanController::ScanCell(GameObjectPtr object, int32_t cell)
{
    const bool scanner = object->HasVariable<STDvector<uint32_t>>(NEWINTERACTORLIST);
    // Taken once before the walk, which does not change the partition and so cannot change the
    // answer.
    const bool free = IsFreeFeatureCellObject(*object);
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    // Scanning writes lists only, never the partition, so the cell's id set stays valid.
    for (const int32_t rawId : CELLPARTITIONSYSTEM().GetObjectIds(cell))
    {
        const uint32_t id = static_cast<uint32_t>(rawId);
        if (id == object->id)
        {
            continue;
        }
        GameObjectPtr other = manager.FindObject(id);
        if (!other)
        {
            continue;
        }
        if (scanner)
        {
            ObjectScanAddInteractor(*object, id);
        }
        // A free feature cell object is made known by its cell, not its id, so the interactor
        // branches below are skipped. The value passed on is the object's own CELL, not the cell
        // being visited.
        if (free)
        {
            // Each announcement counts: a cell announced twice stands twice in the list.
            if (other->HasVariable<STDvector<GameInt>>(NEWCELLLIST))
            {
                other->GetVariable<STDvector<GameInt>>(NEWCELLLIST)
                    .push_back(object->GetVariable<GameInt>(CELL));
            }
            continue;
        }
        // A building with an interactor list takes the id itself; the staff branch serves
        // buildings without one.
        if (other->HasVariable<STDvector<uint32_t>>(NEWINTERACTORLIST))
        {
            ObjectScanAddInteractor(*other, object->id);
            continue;
        }
        if (other->GetFlag(BUILDING))
        {
            // A building passes the announcement to its first staff member.
            const uint32_t staffId = FindLinkedObjectWithFlag(other, STAFF, 0);
            GameObjectPtr staff = staffId != 0 ? manager.FindObject(staffId) : GameObjectPtr();
            // The staff member found may be the scanning object, which must not become its own
            // interactor.
            if (staff && staffId != object->id)
            {
                ObjectScanAddInteractor(*staff, object->id);
            }
        }
    }
}

// Publishing twice adds the id to an interactor list once, but a free cell's number to a cell list
// twice.
void ObjectScanController::PublishObject(GameObjectPtr object)
{
    if (!object || object->HasVariable<STDvector<uint32_t>>(NEWINTERACTORLIST))
    {
        return;
    }
    if (HasInteractorSide(*object) || IsFreeFeatureCellObject(*object))
    {
        FullScan(object);
    }
}

// Narrower than PublishObject: an object with an interactor side but no free feature cell is
// published there and ignored here.
void ObjectScanController::PublishCellObject(GameObjectPtr object)
{
    if (object && !object->HasVariable<STDvector<uint32_t>>(NEWINTERACTORLIST) &&
        IsFreeFeatureCellObject(*object))
    {
        FullScan(object);
    }
}

void ObjectScanController::WithdrawObject(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    // CELL must still name the place the object is leaving, because the rings are walked around
    // it. Without a cell, just the object's own state is cleared.
    const int32_t cell =
        object->HasVariable<GameInt>(CELL) ? int32_t(object->GetVariable<GameInt>(CELL)) : -1;
    if (cell >= 0)
    {
        // Scanners reach as far as this walk does, so any scanner whose square covers the cell
        // stands within these rings. With a range of 3 they hold 24 + 16 + 8 + 1 = 49 cells, less
        // those off the terrain.
        for (int32_t ring = kScanRange; ring >= 0; --ring)
        {
            ResetScannersInRing(ring, cell);
        }
    }
    ResetScanCenter(object);
    // The cell list is emptied for scanners alone; an object without an interactor list keeps its
    // cell list.
    if (object->HasVariable<STDvector<uint32_t>>(NEWINTERACTORLIST))
    {
        if (object->HasVariable<STDvector<GameInt>>(NEWCELLLIST))
        {
            object->GetVariable<STDvector<GameInt>>(NEWCELLLIST).clear();
        }
        object->GetVariable<STDvector<uint32_t>>(NEWINTERACTORLIST).clear();
    }
}

void ObjectScanController::ResetScannersInRing(int32_t ring, int32_t cell)
{
    CellRingScan::VisitRing(cell, ring, [](int32_t found) { ResetScannersInCell(found); });
}

// Ids that no longer lead to an object are passed over. The withdrawn object may be among those
// reset, which does no more than its own reset in WithdrawObject.
void ObjectScanController::ResetScannersInCell(int32_t cell)
{
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    for (const int32_t id : CELLPARTITIONSYSTEM().GetObjectIds(cell))
    {
        if (GameObjectPtr other = manager.FindObject(static_cast<uint32_t>(id)))
        {
            ResetScanCenter(other);
        }
    }
}

void ObjectScanController::ResetScanCenter(GameObjectPtr object)
{
    // Objects that have never carried a scan centre are not given one by the reset.
    if (object && object->HasVariable<GameInt>(OBJECTSCANCENTER))
    {
        object->GetVariable<GameInt>(OBJECTSCANCENTER) = -1;
    }
}
