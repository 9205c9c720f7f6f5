/*
 * Finds the object an actor arrives at and puts the actor there. SelectPortal first looks for a
 * portal that leads back to where the actor came from, then for an entrance, and has PlaceActor
 * turn the result into a position and a direction. The helpers take the actor by reference and
 * rely on SelectPortal having rejected null and anything that is not an actor. Moving the actor
 * needs the optional actors service, but INDOOR and the AI target state are set without it too.
 * ResolveGuideObject is independent of this path.
 */
#include "ai/controllers/StateMachine.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/ApplicationFlags.h"
#include "core/ErrorImpl.h"
#include "core/KeyNames.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "park/ActorActions.h"
#include "park/ParkServices.h"
#include "park/online/LocationStatesLink.h"
#include "park/online/UserManagerLink.h"
#include "park/world/WayManagerLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr char16_t kPortalLogSource[] = u"Source\\AppGameObjectPortals";

constexpr uint32_t kPortalSinglePlayFlag = 1;
// AI target states of an arriving actor: inside a building, or outdoors.
constexpr int32_t kPortalIndoorState = 3;
constexpr int32_t kPortalOutdoorState = 2;
constexpr int32_t kPortalArrivalAnimation = 110;
constexpr float kPortalFallbackHeight = 1500.0f;
constexpr int32_t kPortalGuidedWayType = 2;

// The objects indexed under the flag in ascending id order, so that ties
// between candidates are decided the same way on every run.
std::vector<GameObjectPtr> PortalCandidates(HashKey flag)
{
    std::vector<GameObjectPtr> objects;
    for (const auto& [id, object] : GAMEOBJECTMANAGER().ObjectsWithFlag(flag))
    {
        // The sort below reads the id through each pointer, so null entries have to stay out of
        // the list.
        if (object)
        {
            objects.push_back(object);
        }
    }
    std::sort(objects.begin(), objects.end(),
              [](const GameObjectPtr& a, const GameObjectPtr& b) { return a->id < b->id; });
    return objects;
}

// Whether a target of a portal leads back where the actor came from, by the
// application's role; a client never finds a portal by search.
bool PortalTargetMatches(const String& state, const String& location, GameObject& actor)
{
    const String& lastState = actor.GetVariable<String>(APPLASTSTATE);
    const WString& lastLocation = actor.GetVariable<WString>(APPLASTLOCATION);
    // Single play wants both parts to match, except that a target without a location accepts
    // whatever location the actor was last in. It is tested before the service role, so this
    // stricter rule applies when both flags are set.
    if (TestAppFlag(kPortalSinglePlayFlag))
    {
        return state == lastState && (location.empty() || NarrowToWide(location) == lastLocation);
    }
    if (TestAppFlag(kLocationServiceRole))
    {
        // One match is enough here: a target with the right location but another state still leads
        // back.
        return state == lastState || NarrowToWide(location) == lastLocation;
    }
    return false;
}

// The PORTAL flag decides which variables are read: with it the single target counts and the lists
// are not looked at, without it both list variables are read.
bool PortalLeadsBack(GameObject& portal, GameObject& actor)
{
    if (portal.GetFlag(PORTAL))
    {
        return PortalTargetMatches(portal.GetVariable<String>(TARGETSTATE),
                                   portal.GetVariable<String>(TARGETLOCATION), actor);
    }
    const STDvector<String> states = portal.GetVariable<STDvector<String>>(TARGETSTATELIST);
    const STDvector<String> locations = portal.GetVariable<STDvector<String>>(TARGETLOCATIONLIST);
    // The lists are read as pairs; a state without its location is no target.
    if (locations.size() < states.size())
    {
        ERRORLOG()
            .At(kPortalLogSource, __LINE__)
            .Debug(u"portal # of folder # has # target states but # target locations",
                   portal.recordName, portal.folderName, states.size(), locations.size());
    }
    // The shorter length keeps both indexes in range. Three states with two locations give two
    // pairs and the log entry above; two states with three locations also give two pairs, but
    // without an entry.
    const size_t pairs = std::min(states.size(), locations.size());
    for (size_t i = 0; i < pairs; ++i)
    {
        if (PortalTargetMatches(states[i], locations[i], actor))
        {
            return true;
        }
    }
    return false;
}

// The portal that the current location state stored for the actor's last
// location and state, when it is one.
GameObjectPtr StoredReturnPortal(GameObject& actor)
{
    const LocationStatesLink* locations = PARKSERVICES().locationStates;
    uint32_t portalId = 0;
    // Without the service, or without a stored id, the caller falls back to its own search.
    if (!locations || !locations->FindPortalId(actor.GetVariable<WString>(APPLASTLOCATION),
                                               actor.GetVariable<String>(APPLASTSTATE), portalId))
    {
        return nullptr;
    }
    GameObjectPtr portal;
    if (!GAMEOBJECTMANAGER().GetObject(portalId, portal))
    {
        return nullptr;
    }
    // The id can belong to an existing object that is not flagged as a portal. That is logged and
    // treated as if nothing had been stored, so the search still runs.
    if (!portal->GetFlag(PORTAL))
    {
        ERRORLOG().At(kPortalLogSource, __LINE__).Console("invalid id @ portal selection?");
        return nullptr;
    }
    return portal;
}

// A stored portal wins outright, without a check that its target leads back. Only when there is
// none are the portals in the world compared with the actor's last state and location.
GameObjectPtr SelectReturnPortal(GameObject& actor)
{
    if (GameObjectPtr stored = StoredReturnPortal(actor))
    {
        return stored;
    }
    GameObjectPtr choice;
    for (const HashKey flag : {PORTAL, MULTITARGETPORTAL})
    {
        for (const GameObjectPtr& portal : PortalCandidates(flag))
        {
            if (PortalLeadsBack(*portal, actor))
            {
                // The loops go on after a match, so the last one stays. If portals 4 and 9 both
                // lead back, 9 is chosen, and a matching multi-target portal replaces either,
                // because that flag is searched second.
                choice = portal;
            }
        }
    }
    return choice;
}

// Narrows the entrances in steps: those whose name or marker equals the wanted name, else those
// meant for the actor's record, else the first entrance. The result is null only when there are no
// entrances.
GameObjectPtr SelectEntrance(const GameObject& actor, const WString& entranceName)
{
    const std::vector<GameObjectPtr> entrances = PortalCandidates(LOCATIONENTRANCE);
    std::vector<GameObjectPtr> candidates;
    if (!entranceName.empty())
    {
        for (const GameObjectPtr& entrance : entrances)
        {
            if ((entrance->HasVariable<WString>(OBJECTNAME) &&
                 entrance->GetVariable<WString>(OBJECTNAME) == entranceName) ||
                (entrance->HasVariable<WString>(OBJECTMARKER) &&
                 entrance->GetVariable<WString>(OBJECTMARKER) == entranceName))
            {
                candidates.push_back(entrance);
            }
        }
    }
    // Reached without a wanted name and also when no entrance carries it, so an unknown name does
    // not stop the actor from arriving.
    if (candidates.empty())
    {
        for (const GameObjectPtr& entrance : entrances)
        {
            if (!entrance->HasVariable<STDvector<WString>>(LOCATIONENTRANCEFOR))
            {
                continue;
            }
            const auto& meantFor = entrance->GetVariable<STDvector<WString>>(LOCATIONENTRANCEFOR);
            if (std::find(meantFor.begin(), meantFor.end(), actor.recordName) != meantFor.end())
            {
                candidates.push_back(entrance);
            }
        }
    }
    if (!candidates.empty())
    {
        // The bound is the last index, for instance 2 for three candidates. The check for an empty
        // list must come first, since size() - 1 would wrap around to a huge number.
        return candidates[MTRAND().NextUpTo(static_cast<uint32_t>(candidates.size() - 1))];
    }
    // The list is sorted by id, so this is the entrance with the lowest id and not a random one.
    return entrances.empty() ? nullptr : entrances.front();
}

struct PortalPlacement
{
    NiPoint3 position;
    float direction = 0.0f;
};

// In front of the portal, three times the actor's depth plus the portal's
// away from it, on the ground, facing out of the portal.
PortalPlacement PlaceAtPortal(GameObject& actor, GameObject& portal)
{
    // The way out lies a quarter turn from the portal's rotation. For rotation 0 this gives
    // -HalfPi, wrapped to three quarters of a turn, and the actor ends up at distance d along
    // positive y. A single correction is enough for rotations from 0 up to TwoPi.
    float a = portal.GetVariable<NiPoint3>(ROTATION).z - HalfPi;
    if (a < 0.0f)
    {
        a += TwoPi;
    }
    else if (a >= TwoPi)
    {
        a -= TwoPi;
    }
    // With an actor depth of 1 and a portal depth of 2 the distance is 5.
    const float d =
        3.0f * actor.GetVariable<NiPoint3>(DIMENSION).y + portal.GetVariable<NiPoint3>(DIMENSION).y;
    const NiPoint3& at = portal.GetVariable<NiPoint3>(TRANSLATION);
    PortalPlacement placement;
    placement.position.x = at.x + std::cos(-a) * d;
    placement.position.y = at.y + std::sin(-a) * d;
    float height = 0.0f;
    TERRAIN().GetHeightAndNormal(placement.position.x, placement.position.y,
                                 actor.GetFlag(OBSTACLE), height, nullptr);
    placement.position.z = height;
    placement.direction = a;
    return placement;
}

PortalPlacement PlaceActor(GameObject& actor, const GameObjectPtr& choice, bool usePortals,
                           bool useEntrances)
{
    // Portals are tested before entrances, so an object flagged as both is treated as a portal
    // while usePortals is set.
    if (choice && usePortals && (choice->GetFlag(PORTAL) || choice->GetFlag(MULTITARGETPORTAL)))
    {
        return PlaceAtPortal(actor, *choice);
    }
    if (choice && useEntrances && choice->GetFlag(LOCATIONENTRANCE))
    {
        // An entrance is used exactly as it stands, with its own height and heading; no offset or
        // ground lookup is applied.
        return {choice->GetVariable<NiPoint3>(TRANSLATION),
                choice->GetVariable<NiPoint3>(ROTATION).z};
    }
    // With nothing to arrive at, the actor goes to the middle of the world at a fixed height;
    // SelectPortal then switches gravity on for it.
    const float centre = TERRAIN().GetWorldSize() * 0.5f;
    return {NiPoint3{centre, centre, kPortalFallbackHeight}, 0.0f};
}
} // namespace

// A null result does not mean that nothing happened: a valid actor for whom nothing was found is
// still placed at the fallback position and given the outdoor state. Only a null actor or an
// object without ACTOR is left untouched.
GameObjectPtr AppGameObject::SelectPortal(GameObjectPtr actor, bool usePortals, bool useEntrances,
                                          const WString& entranceName)
{
    if (!actor || !actor->GetFlag(ACTOR))
    {
        return nullptr;
    }
    GameObjectPtr choice;
    if (usePortals)
    {
        choice = SelectReturnPortal(*actor);
    }
    // Entrances are a second choice, searched only when portals were not asked for or none was
    // found.
    if (useEntrances && !choice)
    {
        choice = SelectEntrance(*actor, entranceName);
    }

    const PortalPlacement placement = PlaceActor(*actor, choice, usePortals, useEntrances);
    ActorActions* actors = PARKSERVICES().actors;
    if (actors)
    {
        actors->SetObjectTranslation(*actor, placement.position);
        actors->SetObjectRotation(*actor, placement.direction);
        actors->SetGravityMode(*actor, true);
        actors->SetTargetAnimSequence(*actor, kPortalArrivalAnimation);
    }

    // An actor placed without a portal or entrance stands outdoors as well.
    const bool intoBuilding = choice && choice->GetFlag(BUILDING);
    actor->GetVariable<bool>(INDOOR) = intoBuilding;
    // A mountable object becomes the actor's interactor as well, but INDOOR and the target state
    // depend on BUILDING alone.
    if (choice && actors && (intoBuilding || choice->GetFlag(MOUNTABLE)))
    {
        actors->SetActorInteractor(*actor, *choice);
    }
    StateMachine::SetTargetState(actor, intoBuilding ? kPortalIndoorState : kPortalOutdoorState);
    return choice;
}

// Tries two replacements in order and otherwise returns the object itself, so the result is null
// only for null input.
GameObjectPtr AppGameObject::ResolveGuideObject(GameObjectPtr object)
{
    if (!object)
    {
        return nullptr;
    }
    const ParkServices& services = PARKSERVICES();
    if (services.actors && services.actors->IsAnimationOfKind7(*object))
    {
        GameObjectPtr interactor = services.actors->GetInteractor(*object);
        if (interactor && interactor->GetFlag(ACTOR))
        {
            return interactor;
        }
    }
    GameObjectPtr guide;
    // From here on the object itself no longer matters: while the guide's way is of the wanted
    // type, whatever object got this far resolves to the same companion.
    if (services.ways && services.users && GAMEOBJECTMANAGER().FindFlaggedObject(WAYGUIDE, guide))
    {
        const GameObjectPtr way = services.ways->GetWayOf(*guide);
        if (way && services.ways->IsWayOfType(*way, kPortalGuidedWayType))
        {
            if (GameObjectPtr companion = services.users->GetAvatarCompanion(true))
            {
                return companion;
            }
        }
    }
    return object;
}
