/*
 * Gives visitors places on rides, vehicles and seat rows, decides at each update whether they
 * stay, and moves waiting visitors into vehicles. Occupancy lives in the object:
 * MOUNTNODECOUNTLIST runs parallel to MOUNTNODENAMELIST, WAITLIST holds the queue order, and
 * INTERACTORCOUNT serves objects without named nodes. The visitor's INTERACTORNODENAME ties it to
 * its slot, so an old slot is released by that name before a new target replaces it. Taking a
 * slot, releasing one and setting the visitor's target therefore belong together, and a change to
 * one needs the others kept in step.
 */
#include "actors/visitor/VisitorSeats.h"

#include "actors/actor/ActorConditions.h"
#include "actors/actor/ActorInteractorActions.h"
#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/candidates/CandidateList.h"
#include "actors/candidates/InteractorListController.h"
#include "actors/motion/PathPlanners.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/motion/TransformHelpers.h"
#include "actors/visitor/VisitorAIController.h"
#include "actors/visitor/VisitorActions.h"
#include "actors/visitor/VisitorNeeds.h"
#include "actors/visitor/VisitorSatisfaction.h"
#include "actors/visitor/VisitorShopChoice.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {
using NodeCounts = STDvector<int32_t>;
using NodeNames = STDvector<String>;
using IdList = STDvector<uint32_t>;

// The animation a code of the vehicle's seated user takes.
constexpr AnimCode kVehicleWaiting = static_cast<AnimCode>(198);
// Entries of the watch list a rider looks at.
constexpr size_t kRiderWatchCandidates = 5;
// NEED_RIDE level from which a rider has had enough and wants to get off.
constexpr float kRideFull = 1.0f;
// Share of the visitor's own MAXACCELERATION above which it looks scared; with a maximum of 10
// that is anything over 2.
constexpr float kScaryAcceleration = 0.2f;
// How far from its door point a visitor leaving a seat row may be placed.
constexpr float kLeaveRowRange = 500.0f;

// A need the visitor consumes in its seat and the seated animation for it.
struct SeatedConsumption
{
    NeedCode need;
    AnimCode animation;
};
// Order is priority: an item that serves both drinking and eating is drunk.
constexpr std::array<SeatedConsumption, 3> kSeatedConsumptions = {{
    {NEED_DRINK, ANIM_SDRINK},
    {NEED_EAT, ANIM_SEAT},
    {NEED_SWEETIE, ANIM_SEATSWEETIE},
}};

// A need the visitor keeps its place for, with the animation it shows there.
struct SeatedPastime
{
    NeedCode need;
    AnimCode animation;
};
// Order is priority here too: watching is tried before relaxing.
constexpr std::array<SeatedPastime, 2> kSeatedPastimes = {{
    {NEED_WATCH, ANIM_WATCHGROUND},
    {NEED_RELAX, ANIM_RELAXSEAT},
}};

// Levels fall as a need grows, so a need presses once its level is at or below the threshold;
// equality counts as pressing.
bool IsPressing(const GameObjectPtr& visitor, NeedCode need)
{
    return GetVisitorNeedLevel(visitor, need, 1.0f) <= GetVisitorNeedThreshold(need);
}

// Lowers the count of the first node with the name; nothing for an unknown
// name or a name past the count list.
void LeaveNamedNode(GameObject& object, const String& name)
{
    auto* counts = object.FindVariableQuiet<NodeCounts>(MOUNTNODECOUNTLIST);
    const auto* names = object.FindVariableQuiet<NodeNames>(MOUNTNODENAMELIST);
    if (!counts || !names || name.empty())
    {
        return;
    }
    const auto found = std::find(names->begin(), names->end(), name);
    const auto index = static_cast<size_t>(found - names->begin());
    // For an unknown name the index equals the number of names, which can still lie inside a
    // longer count list. With 3 names and 4 counts it would be 3, so the end test is needed
    // besides the range test.
    if (found != names->end() && index < counts->size())
    {
        --(*counts)[index];
    }
}

// Erases the first entry with the id and keeps the order of the rest, because BoardVehicle reads a
// visitor's position in the list as the number of visitors ahead of it.
void RemoveFromWaitList(GameObject& object, uint32_t id)
{
    if (auto* waiting = object.FindVariableQuiet<IdList>(WAITLIST))
    {
        const auto found = std::find(waiting->begin(), waiting->end(), id);
        if (found != waiting->end())
        {
            waiting->erase(found);
        }
    }
}

// Records the ride kind once in the visitor's USEDRIDELIST.
void NoteRiddenKind(GameObject& visitor, const GameObject& ride)
{
    const String* kind = ride.FindVariableQuiet<String>(KIND);
    auto* ridden = visitor.FindVariableQuiet<STDvector<String>>(USEDRIDELIST);
    // Without a KIND on the ride or a USEDRIDELIST on the visitor nothing is recorded; the list is
    // not created here.
    if (kind && ridden && std::find(ridden->begin(), ridden->end(), *kind) == ridden->end())
    {
        ridden->push_back(*kind);
    }
}

// Returns a reference into the visitor's own variable, or to a shared empty string when it has
// none. Callers that retarget the visitor before using the name must take a copy first.
const String& NodeNameOf(const GameObjectPtr& visitor)
{
    static const String none;
    const String* name = visitor->FindVariableQuiet<String>(INTERACTORNODENAME);
    return name ? *name : none;
}

// Consumes the carried item in a "sit" place: the first food need it serves.
bool ConsumeInSeat(VisitorAIController& controller, const GameObjectPtr& visitor,
                   const GameObjectPtr& place, const GameObjectPtr& held)
{
    if (!held || VariableOr<AnimCode>(*place, ANIMMOUNTED, ANIM_NONE) != ANIM_SIT)
    {
        return false;
    }
    for (const SeatedConsumption& consumption : kSeatedConsumptions)
    {
        // Only the offer of the held item counts; unlike PassTimeInSeat, the need does not have to
        // be pressing.
        if (OffersNeed(controller, visitor, held, consumption.need))
        {
            // The target is the place, not the item, and the current node name is passed along so
            // that the visitor keeps its slot.
            SetActorTarget(visitor, place, consumption.animation, NodeNameOf(visitor), -1);
            return true;
        }
    }
    return false;
}

// Keeps the place while watching or relaxing there is worth it.
bool PassTimeInSeat(VisitorAIController& controller, const GameObjectPtr& visitor,
                    const GameObjectPtr& place)
{
    for (const SeatedPastime& pastime : kSeatedPastimes)
    {
        // Both conditions must hold: a place that offers the view no longer keeps a visitor whose
        // need has risen above its threshold.
        if (OffersNeed(controller, visitor, place, pastime.need) &&
            IsPressing(visitor, pastime.need))
        {
            SetActorTarget(visitor, place, pastime.animation, NodeNameOf(visitor), -1);
            return true;
        }
    }
    return false;
}

// The seat animation of a rider; the first of the pair on a "ride" mount.
AnimCode PickRiderAnimation(VisitorAIController& controller, const GameObjectPtr& visitor,
                            const GameObjectPtr& vehicle)
{
    // The tests below run from strongest to weakest reaction and the first match wins: sickness,
    // fright, cheering, applause, watching, relaxing, and last the plain seated pose.
    const AnimCode mounted = VariableOr<AnimCode>(*vehicle, ANIMMOUNTED, ANIM_NONE);
    const bool riding = mounted == ANIM_RIDE;
    const auto pick = [riding](AnimCode onRide, AnimCode onSeat) {
        return riding ? onRide : onSeat;
    };
    const GameObject& self = *visitor;
    const float acceleration = VariableOr<float>(self, MOUNTEDACCELERATION, 0.0f);
    const float velocity = VariableOr<float>(self, MOUNTEDVELOCITY, 0.0f);
    if (IsDiseased(visitor))
    {
        return pick(ANIM_RIDESICKEN, ANIM_SSICKEN);
    }
    // With MAXACCELERATION 10 and MINACCELERATION 1, an acceleration of 2.5 scares, 1.5 makes the
    // rider cheer, and 0.5 leaves the decision to the velocity. Fright must be tested first, since
    // 2.5 would also pass the cheering test.
    if (acceleration > kScaryAcceleration * VariableOr<float>(self, MAXACCELERATION, 0.0f))
    {
        return pick(ANIM_RIDESCARY, ANIM_SSCARY);
    }
    if (acceleration >= VariableOr<float>(self, MINACCELERATION, 0.0f) ||
        velocity >= VariableOr<float>(self, MINVELOCITY, 0.0f))
    {
        return pick(ANIM_RIDECHEER, ANIM_SCHEER);
    }
    // Applause needs a vehicle in its passage animation; the object passed is then found through
    // the vehicle's INTERACTORID, and a RAILDECORATION is applauded whatever the entertainment
    // level.
    if (self.FindVariableQuiet<float>(NeedCodes::SatKey[NEED_ENTERTAINMENT]) &&
        VariableOr<AnimCode>(*vehicle, ANIMATION, ANIM_NONE) == ANIM_PASSAGE)
    {
        GameObjectPtr passed =
            GAMEOBJECTMANAGER().FindObject(VariableOr<uint32_t>(*vehicle, INTERACTORID, 0));
        if (passed && (FlagOf(*passed, RAILDECORATION) ||
                       GetVisitorNeedLevel(visitor, NEED_ENTERTAINMENT, 0.0f) >
                           GetVisitorNeedThreshold(NEED_ENTERTAINMENT)))
        {
            return pick(ANIM_RIDEAPPLAUSE, ANIM_SAPPLAUSE);
        }
    }
    if (self.FindVariableQuiet<float>(NeedCodes::SatKey[NEED_WATCH]) &&
        IsPressing(visitor, NEED_WATCH))
    {
        const CandidateList<uint32_t> watch(
            *visitor, {LISTWATCHACTOR, LISTWATCHACTORVALUE, LISTWATCHACTORPOS});
        for (size_t index = 0; index < std::min(watch.Size(), kRiderWatchCandidates); ++index)
        {
            // An entry counts only with a positive value and while its object can still be found,
            // as ids in the list can outlive their objects.
            if (watch.ValueAt(index) > 0.0f && GAMEOBJECTMANAGER().FindObject(watch.At(index)))
            {
                return ANIM_SWATCH;
            }
        }
        // Reached only when none of the examined entries was worth watching; the choice then goes
        // on to relaxing.
        WrapInteractorListCursor(visitor, {LISTWATCHACTOR, LISTWATCHACTORVALUE, LISTWATCHACTORPOS});
    }
    if (self.FindVariableQuiet<float>(NeedCodes::SatKey[NEED_RELAX]) &&
        OffersNeed(controller, visitor, vehicle, NEED_RELAX) && IsPressing(visitor, NEED_RELAX))
    {
        return ANIM_RELAXSEAT;
    }
    if (velocity == 0.0f)
    {
        // At a standstill a mount that is neither "ride" nor "sit" yields ANIM_NONE, which
        // StayOnInteractor takes as leaving the present target alone.
        return riding ? ANIM_RIDESERIOUS : mounted == ANIM_SIT ? ANIM_SSERIOUS : ANIM_NONE;
    }
    return mounted;
}

// Where a rider gets off a vehicle: the door of the building the vehicle stands in, or else
// the gate of the fence linked to it.
struct VehicleExit
{
    // May be null; when set, LeadOffVehicle counts the visitor into this building.
    GameObjectPtr building;
    GameObjectPtr passage;
    // ANIM_GOOUTDOOR for a door, ANIM_GOINTRAVERSAL for a gate.
    AnimCode animation = ANIM_NONE;
    cPosition point;
    float heading = -1.0f;
};

// None while the vehicle runs between its stops, with neither at hand.
std::optional<VehicleExit> FindVehicleExit(const GameObjectPtr& visitor,
                                           const GameObjectPtr& vehicle)
{
    // The door is tried first. If there is none, or it yields no point, the passage is replaced by
    // the linked fence, so the passage and animation returned always belong together.
    VehicleExit exit;
    exit.building = GetOwningBuilding(vehicle);
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    exit.passage = exit.building
                       ? manager.FindObject(FindLinkedObjectWithFlag(exit.building, DOOR, 0))
                       : GameObjectPtr();
    if (exit.passage && GetDoorPoint(visitor, exit.passage, false, exit.point, exit.heading))
    {
        exit.animation = ANIM_GOOUTDOOR;
        return exit;
    }
    exit.passage = manager.FindObject(FindLinkedObjectWithFlag(vehicle, FENCE, 0));
    if (exit.passage && GetTraversalEntry(visitor, exit.passage, exit.point, exit.heading))
    {
        exit.animation = ANIM_GOINTRAVERSAL;
        return exit;
    }
    return std::nullopt;
}

// Leads a visitor off a vehicle through the exit.
void LeadOffVehicle(const GameObjectPtr& visitor, const VehicleExit& exit)
{
    // The visitor now stands inside the building and still has to walk out, so it counts there
    // until it leaves.
    if (exit.building)
    {
        AddToCount(*exit.building, INTERACTORCOUNT, 1);
    }
    visitor->GetVariable<AnimCode>(ANIMATION) = ANIM_STAND;
    SetActorInteractorTarget(visitor, exit.animation, exit.passage, 0, String());
    SetObjectPosition(exit.point, visitor);
    SetObjectRotation(visitor, exit.heading);
}

// Puts the visitor on the part and counts it there.
void OccupyPart(const GameObjectPtr& visitor, const GameObjectPtr& part)
{
    // INTERACTORCOUNT is the present occupancy, which the callers test for 0 before taking a part.
    // INTERACTORCOUNTTOTAL only ever grows in this code. The node name stays empty because the
    // part is a single seat.
    AddToCount(*part, INTERACTORCOUNT, 1);
    AddToCount(*part, INTERACTORCOUNTTOTAL, 1);
    SetActorTarget(visitor, part, VariableOr<AnimCode>(*part, ANIMMOUNTED, ANIM_NONE), String(),
                   -1);
}

// The visitor leaves the place where it waited for a vehicle.
void LeaveWaitingPlace(const GameObjectPtr& visitor, const GameObjectPtr& place,
                       const GameObjectPtr& seat)
{
    // A place with named nodes tracks its visitors by node and wait list, any other by the count
    // on the seat itself; only one of the two is released. INTERACTORNODENAME must still name the
    // waiting node, so BoardVehicle calls this before setting the new target.
    if (place && place->HasVariable<NodeCounts>(MOUNTNODECOUNTLIST) &&
        place->HasVariable<NodeNames>(MOUNTNODENAMELIST))
    {
        LeaveNamedNode(*place, NodeNameOf(visitor));
        RemoveFromWaitList(*place, visitor->id);
    }
    else if (seat)
    {
        AddToCount(*seat, INTERACTORCOUNT, -1);
    }
}

void LeaveOwningBuilding(const GameObjectPtr& place)
{
    if (GameObjectPtr building = place ? GetOwningBuilding(place) : nullptr)
    {
        AddToCount(*building, INTERACTORCOUNT, -1);
    }
}

// The visitor walks out of its seat row through the row's door.
void LeaveSeatRow(const GameObjectPtr& visitor, const GameObjectPtr& whole)
{
    if (!whole)
    {
        return;
    }
    // The visitor leaves the queue even when no door is found below, so it no longer holds back
    // those behind it.
    RemoveFromWaitList(*whole, visitor->id);
    GameObjectPtr door = GAMEOBJECTMANAGER().FindObject(FindLinkedObjectWithFlag(whole, DOOR, 0));
    cPosition point;
    float heading = -1.0f;
    // The node is released only once a door point is known; without one the visitor keeps its node
    // count and its position.
    if (!door || !GetDoorPoint(visitor, door, false, point, heading))
    {
        return;
    }
    LeaveNamedNode(*whole, NodeNameOf(visitor));
    visitor->GetVariable<AnimCode>(ANIMATION) = ANIM_STAND;
    COLLISIONSYSTEM().FindFreePosition(visitor,
                                       VariableOr<String>(*visitor, COLLISIONTYPE, String()), false,
                                       point, kLeaveRowRange);
    SetActorInteractorTarget(visitor, ANIM_GOOUTDOOR, door, 0, String());
    SetObjectPosition(point, visitor);
    SetObjectRotation(visitor, heading);
    AlignObjectToSurface(visitor);
}

// Moves the visitor up to the first node of the free run directly in front of
// its own node; only indices valid in both node lists count.
void MoveUpInRow(const GameObjectPtr& visitor, const GameObjectPtr& whole, const String& node)
{
    auto* counts = whole->FindVariableQuiet<NodeCounts>(MOUNTNODECOUNTLIST);
    const auto* names = whole->FindVariableQuiet<NodeNames>(MOUNTNODENAMELIST);
    if (!counts || !names)
    {
        return;
    }
    // Works on the shorter list. With counts {1,0,0,1}, names a to d and the visitor on d, the run
    // starts at index 1; at index 2 the next node is d, so the counts become {1,1,0,0} and the
    // visitor moves to b.
    const size_t nodes = std::min(counts->size(), names->size());
    std::optional<size_t> run;
    // Written as j + 1 < nodes because nodes - 1 would wrap around for empty lists.
    for (size_t j = 0; j + 1 < nodes; ++j)
    {
        if ((*counts)[j] > 0)
        {
            // An occupied node ends the run, so a visitor never jumps over someone in front of it.
            run.reset();
            continue;
        }
        if (!run)
        {
            run = j;
        }
        if ((*counts)[j + 1] > 0 && (*names)[j + 1] == node)
        {
            // Both counts change together with the target, which keeps the number of occupied
            // nodes the same.
            ++(*counts)[*run];
            --(*counts)[j + 1];
            SetActorTarget(visitor, whole, GetTargetAnim(visitor), (*names)[*run], -1);
            return;
        }
    }
}

// Whether the visitor already waits on the vehicle's wait list or sits on one of its nodes.
bool HoldsPlaceOn(const GameObject& visitor, const GameObject& vehicle, const NodeNames& names)
{
    const auto* waiting = vehicle.FindVariableQuiet<IdList>(WAITLIST);
    if (waiting && std::find(waiting->begin(), waiting->end(), visitor.id) != waiting->end())
    {
        return true;
    }
    const String node = VariableOr<String>(visitor, INTERACTORNODENAME, String());
    // The node name alone does not tell which object it belongs to, so the visitor's INTERACTORID
    // must match the vehicle as well.
    return VariableOr<uint32_t>(visitor, INTERACTORID, 0) == vehicle.id && !node.empty() &&
           std::find(names.begin(), names.end(), node) != names.end();
}
} // namespace

// Searches from the back for a free seat that directly follows an occupied one, or for seat 0.
// {1,1,0,0} gives 2, {0,0} gives 0 and {1,0,1,0} gives 3, so the gap at 1 is passed over. A full
// or empty list gives -1.
int32_t FindNextFreeSeat(const STDvector<int32_t>& counts)
{
    for (size_t index = counts.size(); index-- > 0;)
    {
        if (counts[index] <= 0 && (index == 0 || counts[index - 1] >= 1))
        {
            return static_cast<int32_t>(index);
        }
    }
    return -1;
}

// Takes a seat when the vehicle has a shop item for the visitor or offers watching, riding or
// entertainment that it needs now. With needRating an offer must also rate above 0; without it any
// offer is enough. On false no seat has been taken.
bool JoinVehicleSeat(VisitorAIController& controller, const GameObjectPtr& visitor,
                     const GameObjectPtr& vehicle, bool needRating)
{
    if (!visitor || !vehicle)
    {
        return false;
    }
    auto* counts = vehicle->FindVariableQuiet<NodeCounts>(MOUNTNODECOUNTLIST);
    const auto* names = vehicle->FindVariableQuiet<NodeNames>(MOUNTNODENAMELIST);
    const int32_t seat = counts ? FindNextFreeSeat(*counts) : -1;
    if (seat < 0 || !names || static_cast<size_t>(seat) >= names->size())
    {
        return false;
    }
    // Joining again would take a second seat and a second place in the wait list.
    if (HoldsPlaceOn(*visitor, *vehicle, *names))
    {
        return false;
    }
    bool wanted = ChooseShopItem(visitor, vehicle) != nullptr;
    for (const NeedCode need : {NEED_WATCH, NEED_RIDE, NEED_ENTERTAINMENT})
    {
        if (wanted)
        {
            break;
        }
        float rating = 0.0f;
        const AnimCode code = controller.GetNeedOffer(visitor, vehicle, need, rating);
        // Seeking shelter replaces a pressing need, but the vehicle must still offer the need.
        wanted = code != ANIM_NONE && (rating > 0.0f || !needRating) &&
                 (IsPressing(visitor, need) || IsSeekingShelter(visitor));
    }
    if (!wanted)
    {
        return false;
    }
    // The shop choice may have changed the vehicle's variables: look again.
    counts = vehicle->FindVariableQuiet<NodeCounts>(MOUNTNODECOUNTLIST);
    names = vehicle->FindVariableQuiet<NodeNames>(MOUNTNODENAMELIST);
    // The seat index dates from before the shop choice, so its range is checked again against both
    // lists.
    if (!counts || !names || static_cast<size_t>(seat) >= std::min(counts->size(), names->size()))
    {
        return false;
    }
    ++(*counts)[static_cast<size_t>(seat)];
    if (auto* waiting = vehicle->FindVariableQuiet<IdList>(WAITLIST))
    {
        // Appending at the end makes the list a queue: earlier visitors get the first free seats
        // when boarding.
        waiting->push_back(visitor->id);
    }
    SetActorTarget(visitor, vehicle, VariableOr<AnimCode>(*vehicle, ANIMMOUNTED, ANIM_NONE),
                   (*names)[static_cast<size_t>(seat)], -1);
    return true;
}

// Both handles must be set, as they are used unchecked. The order of attempts matters: named
// nodes, then free single parts, then shop items, and last a walk to an indoor interaction point.
bool UseReachedInteractor(VisitorAIController& controller, const GameObjectPtr& visitor,
                          const GameObjectPtr& interactor)
{
    if (interactor->HasVariable<NodeCounts>(MOUNTNODECOUNTLIST) &&
        interactor->HasVariable<NodeNames>(MOUNTNODENAMELIST))
    {
        return controller.CanJoinObject(visitor, interactor);
    }
    ObjectSubordinator::IdSet parts;
    OBJECTSUBORDINATOR().CollectSubordinateIds(interactor, parts);
    for (const uint32_t id : parts)
    {
        GameObjectPtr part = GAMEOBJECTMANAGER().FindObject(id);
        // Vehicles among the parts are skipped; BoardLinkedVehicle handles those once they wait
        // for passengers.
        if (!part || !FlagOf(*part, MOUNTABLE) || FlagOf(*part, VEHICLE) ||
            VariableOr<int32_t>(*part, INTERACTORCOUNT, 0) != 0)
        {
            continue;
        }
        bool wanted = ChooseShopItem(visitor, interactor) != nullptr;
        for (const NeedCode need : {NEED_WATCH, NEED_RIDE})
        {
            wanted = wanted || (OffersNeed(controller, visitor, part, need) &&
                                (IsPressing(visitor, need) || IsSeekingShelter(visitor)));
        }
        if (wanted)
        {
            OccupyPart(visitor, part);
            return true;
        }
    }
    // Tested only after the parts, so a bench on a bridge can still be used while the bridge
    // itself serves no need.
    if (FlagOf(*interactor, CATWALK) || FlagOf(*interactor, TUNNEL) || FlagOf(*interactor, BRIDGE))
    {
        return false;
    }
    if (interactor->HasVariable<STDvector<String>>(PROVIDEITEMLIST))
    {
        return ChooseShopItem(visitor, interactor) != nullptr;
    }
    float rating = 0.0f;
    const AnimCode code = controller.ChooseNeed(visitor, interactor, rating);
    const NeedCode need = NeedOfAnimation(code);
    // NEED_NONE is ruled out before the need indexes SatKey. The negated comparison also rejects a
    // rating that is not a number.
    if (need == NEED_NONE || !(rating > 0.0f) ||
        !visitor->FindVariableQuiet<float>(NeedCodes::SatKey[need]) || !IsPressing(visitor, need))
    {
        return false;
    }
    cPosition point;
    float heading = -1.0f;
    GetIndoorInteractionPoint(*visitor, *interactor, point, heading);
    MoveToPosition(visitor, point, heading, code, interactor, 0, true);
    EvaluateComfort(visitor, interactor);
    return true;
}

// Refuses a full ride without changing anything: with a maximum of 3, the fourth visitor gets
// false. The limit applies only when the ride has both INTERACTORCOUNT and MAXINTERACTORCOUNT.
bool EnterRide(const GameObjectPtr& visitor, const GameObjectPtr& ride)
{
    if (!visitor || !ride)
    {
        return false;
    }
    const int32_t* count = ride->FindVariableQuiet<int32_t>(INTERACTORCOUNT);
    const int32_t* maximum = ride->FindVariableQuiet<int32_t>(MAXINTERACTORCOUNT);
    if (count && maximum && *count >= *maximum)
    {
        return false;
    }
    AddToCount(*ride, INTERACTORCOUNT, 1);
    AddToCount(*ride, INTERACTORCOUNTTOTAL, 1);
    SetActorInteractorTarget(visitor, ANIM_OPERATE, ride, 0, String());
    if (FlagOf(*ride, RIDE))
    {
        NoteRiddenKind(*visitor, *ride);
    }
    return true;
}

// Returns whether the visitor keeps its place. Past the first check, stays becomes false when it
// consumes, passes time or rides on, and remains true when it gets off or must wait for an exit.
// An inactive or null interactor returns false and leaves stays untouched.
bool StayOnInteractor(VisitorAIController& controller, const GameObjectPtr& visitor,
                      const GameObjectPtr& interactor, bool& stays)
{
    if (!visitor || !interactor || !AppGameObject::IsObjectActive(interactor))
    {
        return false;
    }
    stays = true;
    if (!FlagOf(*interactor, VEHICLE))
    {
        if (ConsumeInSeat(controller, visitor, interactor, GetCarriedItem(visitor)) ||
            PassTimeInSeat(controller, visitor, interactor))
        {
            stays = false;
            return true;
        }
        // Nothing here holds the visitor any longer, so its place is given back.
        AddToCount(*interactor, INTERACTORCOUNT, -1);
        SetActorInteractorTarget(visitor, ANIM_STAND, interactor, 0, String());
        return false;
    }
    const bool* open = interactor->FindVariableQuiet<bool>(OPEN);
    // A rider who has had enough gets off where a door or gate lets it out.
    const bool getsOff =
        GetVisitorNeedLevel(visitor, NEED_RIDE, 0.0f) >= kRideFull || (open && !*open);
    const std::optional<VehicleExit> exit =
        getsOff ? FindVehicleExit(visitor, interactor) : std::nullopt;
    if (getsOff && !exit)
    {
        // Between the stops it would be left on the track: it keeps its seat and looks again at
        // every update until the vehicle stands where it can get off.
        return true;
    }
    if (exit)
    {
        // Copied, not referenced: the next call passes an empty node name, while the old one is
        // still needed to release the seat.
        const String node = NodeNameOf(visitor);
        SetActorInteractorTarget(visitor, ANIM_STAND, interactor, 0, String());
        AddToCount(*interactor, INTERACTORCOUNT, -1);
        // Has to come before LeadOffVehicle, which overwrites ANIMATION with ANIM_STAND.
        if (VariableOr<AnimCode>(*visitor, ANIMATION, ANIM_NONE) == ANIM_OPERATE)
        {
            StopOperateSound(interactor);
        }
        LeaveNamedNode(*interactor, node);
        // Counterpart of BoardVehicle, which clears INDOOR when the visitor takes its seat.
        visitor->GetVariable<bool>(INDOOR) = true;
        LeadOffVehicle(visitor, *exit);
        return false;
    }
    stays = false;
    const AnimCode code = PickRiderAnimation(controller, visitor, interactor);
    if (code != ANIM_NONE)
    {
        SetActorTarget(visitor, interactor, code, NodeNameOf(visitor), -1);
    }
    return true;
}

// Decides for a visitor in a waiting row: a closed building empties the row first, then eating or
// a pastime holds the visitor, and otherwise it waits on only where the building offers a ride or
// entertainment. A false return means its stay has ended; stays is false only while it consumes or
// passes time.
bool StayInSeatRow(VisitorAIController& controller, const GameObjectPtr& visitor,
                   const GameObjectPtr& interactor, bool& stays)
{
    if (!visitor || !interactor)
    {
        return false;
    }
    stays = true;
    const String node = NodeNameOf(visitor);
    // The seat may be the building itself or a part of it; the nodes, wait list and door are
    // looked up on the whole, which can be null.
    GameObjectPtr whole =
        FlagOf(*interactor, BUILDING)
            ? interactor
            : GAMEOBJECTMANAGER().FindObject(VariableOr<uint32_t>(*interactor, PARENTID, 0));
    GameObjectPtr held = GetCarriedItem(visitor);
    if (held && VariableOr<float>(*held, DECAY, 0.0f) >= 1.0f)
    {
        DiscardCarriedItem(visitor, held);
        // Looked up again, since the handle still refers to the discarded item.
        held = GetCarriedItem(visitor);
    }
    if (whole && AppGameObject::IsClosed(whole))
    {
        LeaveSeatRow(visitor, whole);
        return false;
    }
    // Shopping is tried only with empty hands, and the purchase is then fetched so that it can be
    // consumed in this same step.
    if (!held && whole)
    {
        ChooseShopItem(visitor, whole);
        held = GetCarriedItem(visitor);
    }
    if (ConsumeInSeat(controller, visitor, interactor, held) ||
        PassTimeInSeat(controller, visitor, interactor))
    {
        stays = false;
        return true;
    }
    if (!whole || !FlagOf(*whole, BUILDING) ||
        (!whole->FindVariableQuiet<float>(NeedCodes::OfferKey[NEED_RIDE]) &&
         !whole->FindVariableQuiet<float>(NeedCodes::OfferKey[NEED_ENTERTAINMENT])))
    {
        LeaveSeatRow(visitor, whole);
        return false;
    }
    if (whole->HasVariable<NodeCounts>(MOUNTNODECOUNTLIST) && !node.empty())
    {
        MoveUpInRow(visitor, whole, node);
    }
    return true;
}

// Accepts a building or jamb, or one of its parts, in which case the parent is used. Tries linked
// vehicles before subordinate ones and stops at the first that takes the visitor.
bool BoardLinkedVehicle(VisitorAIController& controller, const GameObjectPtr& visitor,
                        const GameObjectPtr& target)
{
    if (!visitor || !target)
    {
        return false;
    }
    GameObjectPtr place = target;
    if (!FlagOf(*target, BUILDING) && !FlagOf(*target, JAMB))
    {
        place = GAMEOBJECTMANAGER().FindObject(VariableOr<uint32_t>(*target, PARENTID, 0));
    }
    if (!place || (!FlagOf(*place, BUILDING) && !FlagOf(*place, JAMB)) ||
        AppGameObject::IsClosed(place))
    {
        return false;
    }
    STDvector<uint32_t> vehicles;
    CollectLinkedObjectsWithVariable(place, VEHICLE, vehicles);
    ObjectSubordinator::IdSet parts;
    OBJECTSUBORDINATOR().CollectSubordinateIdsWithFlag(place, VEHICLE, parts);
    vehicles.insert(vehicles.end(), parts.begin(), parts.end());
    for (const uint32_t id : vehicles)
    {
        GameObjectPtr vehicle = GAMEOBJECTMANAGER().FindObject(id);
        // The animation is tested first because BoardVehicle changes counts and targets as soon as
        // it finds a seat.
        if (vehicle && VariableOr<AnimCode>(*vehicle, ANIMATION, ANIM_NONE) == kVehicleWaiting &&
            BoardVehicle(controller, visitor, vehicle, place, target))
        {
            return true;
        }
    }
    return false;
}

bool BoardVehicle(VisitorAIController&, const GameObjectPtr& visitor, const GameObjectPtr& vehicle,
                  const GameObjectPtr& place, const GameObjectPtr& seat)
{
    if (!visitor || !vehicle)
    {
        return false;
    }
    size_t ahead = 0;
    if (const auto* waiting = place ? place->FindVariableQuiet<IdList>(WAITLIST) : nullptr)
    {
        const auto found = std::find(waiting->begin(), waiting->end(), visitor->id);
        // The position in the queue is the number of visitors ahead: third in the list gives 2. A
        // visitor not listed gets 0 and may take the first free seat.
        ahead = found != waiting->end() ? static_cast<size_t>(found - waiting->begin()) : 0;
    }
    if (const bool* open = vehicle->FindVariableQuiet<bool>(OPEN); open && !*open)
    {
        return false;
    }
    // Last step of both ways of boarding; it runs after the old place has been released, because
    // it replaces the visitor's target and node name.
    const auto boarded = [&](const GameObjectPtr& on, AnimCode code, const String& node) {
        SetActorTarget(visitor, on, code, node, -1);
        visitor->GetVariable<bool>(INDOOR) = false;
        EvaluateComfort(visitor, place);
        if (place)
        {
            NoteRiddenKind(*visitor, *place);
        }
        return true;
    };
    size_t freeSeats = 0;
    GameObjectPtr car = vehicle;
    // Starts with the vehicle itself, then goes through trailers 0, 1, 2 and so on, all linked to
    // the leading vehicle and not to each other; the first index without one ends the loop.
    for (int32_t trailer = 0; car; car = GAMEOBJECTMANAGER().FindObject(
                                       FindLinkedObjectWithFlag(vehicle, TRAILER, trailer++)))
    {
        auto* counts = car->FindVariableQuiet<NodeCounts>(MOUNTNODECOUNTLIST);
        const auto* names = car->FindVariableQuiet<NodeNames>(MOUNTNODENAMELIST);
        if (counts && names)
        {
            for (size_t node = 0; node < counts->size(); ++node)
            {
                if ((*counts)[node] > 0)
                {
                    continue;
                }
                // The visitors ahead in the wait list keep the first free seats.
                if (++freeSeats > ahead && node < names->size())
                {
                    const String name = (*names)[node];
                    LeaveWaitingPlace(visitor, place, seat);
                    LeaveOwningBuilding(place);
                    ++(*counts)[node];
                    return boarded(car, VariableOr<AnimCode>(*car, ANIMMOUNTED, ANIM_NONE), name);
                }
            }
            // A car with named nodes is never searched for single parts.
            continue;
        }
        ObjectSubordinator::IdSet parts;
        OBJECTSUBORDINATOR().CollectSubordinateIds(car, parts);
        for (const uint32_t id : parts)
        {
            GameObjectPtr part = GAMEOBJECTMANAGER().FindObject(id);
            // Parts go to whoever asks first; the number of visitors ahead matters only for named
            // nodes.
            if (part && FlagOf(*part, MOUNTABLE) &&
                VariableOr<int32_t>(*part, INTERACTORCOUNT, 0) == 0)
            {
                AddToCount(*part, INTERACTORCOUNT, 1);
                AddToCount(*part, INTERACTORCOUNTTOTAL, 1);
                LeaveWaitingPlace(visitor, place, seat);
                LeaveOwningBuilding(place);
                return boarded(part, VariableOr<AnimCode>(*part, ANIMMOUNTED, ANIM_NONE), String());
            }
        }
    }
    return false;
}
