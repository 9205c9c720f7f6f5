/*
 * Answers whether a vehicle carries riders and whether a home's pad or a gate is occupied, by
 * resolving linked or subordinate ids to objects; ids that do not resolve count as unoccupied.
 */
#include "controllers/vehicles/HomeVehicles.h"

#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "objects/links/ObjectLinks.h"
#include "objects/links/ObjectSubordinator.h"

#include <algorithm>

bool IsVehicleBoarded(GameObjectPtr vehicle)
{
    if (!vehicle)
    {
        return false;
    }
    const auto* counts = vehicle->FindVariableQuiet<STDvector<int32_t>>(MOUNTNODECOUNTLIST);
    // Both lists must be there for the counts to decide; an empty count list then means nobody is
    // on board, and the subordinates are not searched.
    if (counts && vehicle->HasVariable<STDvector<String>>(MOUNTNODENAMELIST))
    {
        return std::any_of(counts->begin(), counts->end(), [](int32_t n) { return n > 0; });
    }
    ObjectSubordinator::IdSet parts;
    OBJECTSUBORDINATOR().CollectSubordinateIds(vehicle, parts);
    return std::any_of(parts.begin(), parts.end(), [](uint32_t id) {
        const GameObjectPtr part = GAMEOBJECTMANAGER().FindObject(id);
        return part && VariableOr<int32_t>(*part, INTERACTORCOUNT, 0) > 0;
    });
}

bool IsHomePadInUse(GameObjectPtr home)
{
    STDvector<uint32_t> vehicles;
    CollectLinkedObjectsWithVariable(home, VEHICLE, vehicles);
    return std::any_of(vehicles.begin(), vehicles.end(), [](uint32_t id) {
        const GameObjectPtr vehicle = GAMEOBJECTMANAGER().FindObject(id);
        // Any interactor counts here, whichever object it is, so this test is wider than the one
        // for a gate.
        return vehicle && GetInteractor(vehicle);
    });
}

bool IsGateInUse(GameObjectPtr gate)
{
    if (!gate)
    {
        return false;
    }
    STDvector<uint32_t> vehicles;
    CollectLinkedObjectsWithVariable(gate, VEHICLE, vehicles);
    return std::any_of(vehicles.begin(), vehicles.end(), [&gate](uint32_t id) {
        const GameObjectPtr vehicle = GAMEOBJECTMANAGER().FindObject(id);
        // A vehicle without INTERACTORID reads as 0.
        return vehicle && VariableOr<uint32_t>(*vehicle, INTERACTORID, 0) == gate->id;
    });
}
