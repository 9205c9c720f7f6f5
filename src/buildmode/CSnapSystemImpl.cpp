/*
 * Decides whether a gate, jamb, fence piece or rail may lock onto a neighbour and moves it there.
 * Snap works on the hovered object or the one under the mouse, while SnapToNearby tries the
 * objects within a radius; both ask CanSnap for the pairing rules first. SlideAlongFence and
 * SnapToEnd then do much of the moving through the collision system, so a failed attempt can still
 * leave the piece turned or shifted. The outcome stays in the target, end and snapPosition
 * members, and later calls depend on it: a first target already set changes how the next rail
 * docks.
 */
#include "buildmode/CSnapSystemImpl.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/ObjectPoint.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "objects/links/ObjectLinks.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace {

constexpr float kSnapMargin = 50.0f;
constexpr float kRailAboveGround = 2.0f;
constexpr float kStationGateReach = 1.4f;

GameObjectPtr SnapFind(uint32_t id)
{
    return GAMEOBJECTMANAGER().FindObject(id);
}

float SnapHeading(const GameObject& object)
{
    return ObjectPoint::Get(object, ROTATION).z;
}

// A local vector turned by the heading.
NiPoint3 SnapTurn(const NiPoint3& v, float heading)
{
    const float c = std::cos(heading);
    const float s = std::sin(heading);
    // A positive heading turns clockwise seen from above: at Pi / 2 the vector (1, 0, 0) becomes
    // (0, -1, 0).
    return NiPoint3(v.x * c + v.y * s, -v.x * s + v.y * c, v.z);
}

NiPoint3 SnapVector(const GameObject& object, HashKey key)
{
    return ObjectPoint::Get(object, key);
}

float SnapLength(const NiPoint3& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

float SnapDistanceSquared(const NiPoint3& a, const NiPoint3& b)
{
    const NiPoint3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

float SnapGroundHeight(const GameObject& at, const GameObject& flagOf)
{
    const NiPoint3 p = SnapVector(at, TRANSLATION);
    return TERRAIN().GetHeight(p.x, p.y, flagOf.GetFlag(OBSTACLE));
}

bool SnapPlace(const GameObjectPtr& object, const NiPoint3& point)
{
    return COLLISIONSYSTEM().PlaceObjectAt(object, point.x, point.y, point.z);
}

void SnapTurnTo(const GameObjectPtr& object, float heading)
{
    COLLISIONSYSTEM().SetObstacleRotation(object, heading);
}

bool SnapAnyFlag(const GameObject& object, std::initializer_list<HashKey> keys)
{
    return std::any_of(keys.begin(), keys.end(),
                       [&object](HashKey key) { return object.GetFlag(key); });
}

// Whether a jambless rail can take a gate: long enough, on the ground, no station at it.
bool SnapRailTakesGate(const GameObjectPtr& rail, const GameObject& gate, bool checkStation)
{
    // SnapToEnd passes false because it has already found no building linked. The same switch
    // picks whose OBSTACLE flag is used for the ground height: the rail's when true, the gate's
    // when false.
    if (checkStation && FindLinkedObjectWithFlag(rail, BUILDING, 0) != 0)
    {
        return false;
    }
    if (2.0f * SnapVector(*rail, DIMENSION).x < 2.0f * SnapVector(gate, DIMENSION).x)
    {
        return false;
    }
    return SnapVector(*rail, TRANSLATION).z <=
           SnapGroundHeight(*rail, checkStation ? *rail : gate) + kRailAboveGround;
}

} // namespace

// snapPosition keeps its last value, so it has a meaning only after a successful snap.
void CSnapSystemImpl::ClearTargets()
{
    firstTarget = 0;
    secondTarget = 0;
    firstEnd = kNoEnd;
    secondEnd = kNoEnd;
}

// Leaves z alone. A vector with almost no level part gets zero x and y instead of being divided by
// a tiny length; SnapGateToRail relies on this to refuse an upright rail.
void CSnapSystemImpl::Normalize2D(NiPoint3& vector)
{
    const float length = std::sqrt(vector.x * vector.x + vector.y * vector.y);
    if (length > 1e-6f)
    {
        vector.x /= length;
        vector.y /= length;
    }
    else
    {
        vector.x = 0.0f;
        vector.y = 0.0f;
    }
}

bool CSnapSystemImpl::HasFreeLink(const GameObject& object)
{
    if (!SnapAnyFlag(object, {FENCE, JAMBLESSRAIL, BUILDING}))
    {
        return true;
    }
    const auto* links = object.FindVariableQuiet<STDvector<uint32_t>>(LINKEDOBJECTS);
    if (!links)
    {
        return true;
    }
    int32_t count = 0;
    for (const uint32_t id : *links)
    {
        const GameObjectPtr linked = SnapFind(id);
        // The count rises only for links that pass both flag tests, and the second such link makes
        // the piece full. Ids that find no object are skipped.
        if (linked && SnapAnyFlag(*linked, {FENCE, JAMBLESSRAIL, BUILDING}) &&
            SnapAnyFlag(*linked, {BRIDGE, RAIL, TUNNEL}) && ++count >= 2)
        {
            return false;
        }
    }
    return true;
}

bool CSnapSystemImpl::HasFreeLinkById(uint32_t id)
{
    const GameObjectPtr object = SnapFind(id);
    return !object || HasFreeLink(*object);
}

// Bridges and tunnels take no gate, and a RAIL piece takes only a RAIL gate. Of the rest, a
// jambless rail takes any gate, while other pieces refuse RAIL, BRIDGE and TUNNEL gates.
bool CSnapSystemImpl::GateFitsFence(const GameObject& gate, const GameObject& candidate)
{
    if (SnapAnyFlag(candidate, {BRIDGE, TUNNEL}))
    {
        return false;
    }
    if (candidate.GetFlag(RAIL))
    {
        return gate.GetFlag(RAIL);
    }
    return candidate.GetFlag(JAMBLESSRAIL) || !SnapAnyFlag(gate, {RAIL, BRIDGE, TUNNEL});
}

bool CSnapSystemImpl::JambFitsFence(const GameObject& jamb, const GameObject& candidate)
{
    return !SnapAnyFlag(jamb, {BRIDGE, RAIL, TUNNEL, CATWALK}) &&
           !SnapAnyFlag(candidate, {BRIDGE, RAIL, TUNNEL, CATWALK, JAMBLESSRAIL, BRIDGEWAY});
}

bool CSnapSystemImpl::JambFitsJamb(const GameObject& jamb, const GameObject& candidate)
{
    if (!SnapAnyFlag(candidate, {RAIL, BRIDGE, TUNNEL, CATWALK}))
    {
        return !SnapAnyFlag(jamb, {RAIL, BRIDGE, TUNNEL, CATWALK});
    }
    // Special jambs must share a kind, and the first shared one decides through HasFreeLink.
    // CATWALK is not in this list, so sharing only that flag is no match.
    for (const HashKey key : {RAIL, BRIDGE, TUNNEL})
    {
        if (candidate.GetFlag(key) && jamb.GetFlag(key))
        {
            return HasFreeLink(candidate);
        }
    }
    return false;
}

bool CSnapSystemImpl::FenceFitsFence(const GameObject& piece, const GameObject& candidate)
{
    if (piece.GetFlag(JAMBLESSRAIL))
    {
        return !candidate.GetFlag(BUILDING) && candidate.GetFlag(JAMBLESSRAIL);
    }
    if (piece.GetFlag(BRIDGEWAY))
    {
        return !candidate.GetFlag(BUILDING) && candidate.GetFlag(BRIDGEWAY);
    }
    return false;
}

// Not symmetric: the first id is the piece being moved, and its flags pick the rule. Rail types
// prevent a match only when both objects have one and they differ. The gate test comes first, so a
// gate over a fence is judged by GateFitsFence alone, even if it has other flags.
bool CSnapSystemImpl::CanSnap(uint32_t movingId, uint32_t candidateId) const
{
    const GameObjectPtr m = SnapFind(movingId);
    const GameObjectPtr c = SnapFind(candidateId);
    if (!m || !c)
    {
        return false;
    }
    const String* railTypeM = m->FindVariableQuiet<String>(RAILTYPE);
    const String* railTypeC = c->FindVariableQuiet<String>(RAILTYPE);
    if (railTypeM && railTypeC && *railTypeM != *railTypeC)
    {
        return false;
    }
    const bool fenceLike = SnapAnyFlag(*c, {FENCE, JAMBLESSRAIL});
    if (m->GetFlag(GATE) && fenceLike)
    {
        return GateFitsFence(*m, *c);
    }
    if (m->GetFlag(JAMB) && fenceLike)
    {
        return JambFitsFence(*m, *c);
    }
    if (m->GetFlag(JAMB) && c->GetFlag(JAMB))
    {
        return JambFitsJamb(*m, *c);
    }
    if (SnapAnyFlag(*m, {FENCE, JAMBLESSRAIL}) && m->recordName == c->recordName)
    {
        return FenceFitsFence(*m, *c);
    }
    return false;
}

bool CSnapSystemImpl::SlideAlongFence(uint32_t pieceId, uint32_t movingId)
{
    const GameObjectPtr f = SnapFind(pieceId);
    const GameObjectPtr g = SnapFind(movingId);
    if (!f || !g)
    {
        return false;
    }
    const float heading = SnapHeading(*f);
    const NiPoint3 u = SnapTurn(NiPoint3(1.0f, 0.0f, 0.0f), heading);
    // Without BUILDING the object stands across a jambless rail, a quarter turn from the rail's
    // heading. In the other cases it lines up with the piece.
    const bool across = !g->GetFlag(BUILDING) && f->GetFlag(JAMBLESSRAIL);
    SnapTurnTo(g, heading + (across ? Pi / 2.0f : 0.0f));
    const NiPoint3 fAt = SnapVector(*f, TRANSLATION);
    const NiPoint3 d = SnapVector(*g, TRANSLATION) - fAt;
    float n = SnapLength(d);
    // At the piece's centre the direction is undefined: the gate stays there.
    const NiPoint3 dHat = n > 0.0f ? d * (1.0f / n) : NiPoint3(0.0f, 0.0f, 0.0f);
    // With 200 for the piece and 60 for the moving object, room is 200 - 60 - 50 = 90. An offset
    // of 150 is cut to 90 before it is projected, so at 60 degrees from the piece's axis t becomes
    // 45. A piece that is too short gives a negative room, and the object goes to the centre.
    const float room = SnapVector(*f, DIMENSION).x - SnapVector(*g, DIMENSION).x - kSnapMargin;
    if (n > room)
    {
        n = std::max(room, 0.0f);
    }
    const float t = (dHat.x * u.x + dHat.y * u.y + dHat.z * u.z) * n;
    NiPoint3 p = fAt + u * t;
    // Only y and z of the offset are used: with BUILDING set the gate lies along the piece, so x
    // would shift it along the slide and upset the limit above.
    if (g->GetFlag(GATE) && g->GetFlag(BUILDING))
    {
        if (const NiPoint3* offset = g->FindVariableQuiet<NiPoint3>(JAMBOFFSET))
        {
            p = p + SnapTurn(NiPoint3(0.0f, offset->y, offset->z), SnapHeading(*g));
        }
    }
    if (!SnapPlace(g, p))
    {
        return false;
    }
    snapPosition = p;
    return true;
}

// A gate on a rail with no building linked slides along it, and atFront plays no part. If a
// building is linked the gate goes beyond the chosen end, and other pieces land on the end point
// itself.
bool CSnapSystemImpl::SnapToEnd(uint32_t pieceId, uint32_t movingId, bool atFront)
{
    const GameObjectPtr c = SnapFind(pieceId);
    const GameObjectPtr g = SnapFind(movingId);
    if (!c || !g)
    {
        return false;
    }
    if (c->GetFlag(JAMBLESSRAIL) && g->GetFlag(GATE))
    {
        if (FindLinkedObjectWithFlag(c, BUILDING, 0) == 0)
        {
            return SnapRailTakesGate(c, *g, false) && SlideAlongFence(pieceId, movingId);
        }
        // For the back end the heading is turned by Pi, so the same forward offset leads the other
        // way. A gate with a DIMENSION.x of 50 stands 1.4 * 50 = 70 from the end point.
        const float heading = SnapHeading(*c) + (atFront ? 0.0f : Pi);
        const NiPoint3 end = SnapVector(*c, atFront ? FRONTTRANSLATION : BACKTRANSLATION) +
                             SnapTurn(NiPoint3(1.0f, 0.0f, 0.0f), heading) *
                                 (kStationGateReach * SnapVector(*g, DIMENSION).x);
        // Reach and height are tested before the gate is turned or placed, so a refusal leaves it
        // as it was. Without SNAPDISTANCE there is no limit on the reach.
        const float* reach = g->FindVariableQuiet<float>(SNAPDISTANCE);
        if (reach && SnapLength(SnapVector(*g, TRANSLATION) - end) > *reach)
        {
            return false;
        }
        if (SnapVector(*c, TRANSLATION).z > SnapGroundHeight(*c, *c) + kRailAboveGround)
        {
            return false;
        }
        SnapTurnTo(g, heading);
        if (!SnapPlace(g, end))
        {
            return false;
        }
        snapPosition = end;
        return true;
    }
    SnapTurnTo(g, SnapHeading(*c) + (atFront ? 0.0f : Pi));
    const NiPoint3 end = SnapVector(*c, atFront ? FRONTTRANSLATION : BACKTRANSLATION);
    if (!SnapPlace(g, end))
    {
        return false;
    }
    snapPosition = end;
    return true;
}

void CSnapSystemImpl::RecordTarget(uint32_t id, bool keepFirst)
{
    if (firstTarget == 0 && !keepFirst)
    {
        firstTarget = id;
    }
    else
    {
        secondTarget = id;
    }
}

// Returns the id snapped to, or 0. On entry position is where the moving piece is to be tried; on
// success it holds the spot found. Without a hovered object the one under the mouse is used.
uint32_t CSnapSystemImpl::Snap(const GameObjectPtr& g, const GameObjectPtr& hovered,
                               NiPoint3& position, bool keepFirst)
{
    if (!g)
    {
        return 0;
    }
    uint32_t candidate = hovered ? hovered->id : 0;
    if (!hovered)
    {
        const BuildPickLink* picks = BUILDMODESERVICES().picks;
        candidate = picks ? picks->PickObjectAtMouse() : 0;
    }
    GameObjectPtr c = SnapFind(candidate);
    if (!c || c == g)
    {
        return 0;
    }
    // A rail aimed at a gate with BUILDING is meant for the rail linked to it, so that rail takes
    // the gate's place before CanSnap is asked.
    if (c->GetFlag(GATE) && c->GetFlag(BUILDING) && g->GetFlag(JAMBLESSRAIL))
    {
        if (const GameObjectPtr rail = SnapFind(FindLinkedObjectWithFlag(c, JAMBLESSRAIL, 0)))
        {
            c = rail;
        }
    }
    if (c->GetFlag(RAILEND))
    {
        const GameObjectPtr rail = SnapFind(FindLinkedObjectWithFlag(c, JAMBLESSRAIL, 0));
        if (rail && rail->GetFlag(GROUNDFIXED))
        {
            c = rail;
            candidate = rail->id;
        }
    }
    if (!CanSnap(g->id, c->id))
    {
        return 0;
    }
    if (g->GetFlag(GATE) && !g->GetFlag(BUILDING) && c->GetFlag(JAMBLESSRAIL) && !c->GetFlag(GATE))
    {
        return SnapGateToRail(g, c, candidate, position);
    }
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    // Later steps measure from the piece's TRANSLATION, so the wanted position has to be stored
    // first. Floor instead of a plain cast keeps negative coordinates in the right cell: -0.5
    // gives -1, where a cast gives 0.
    g->GetVariable<NiPoint3>(TRANSLATION) = position;
    collision.UpdateObjectCell(g,
                               collision.PositionForPoint(int32_t(std::floor(position.x)),
                                                          int32_t(std::floor(position.y))),
                               0.0f, 0.0f);
    if (SnapAnyFlag(*g, {JAMBLESSRAIL, BRIDGEWAY}))
    {
        return SnapPieceToEnd(g, c, position);
    }
    if (c->GetFlag(JAMB))
    {
        if (g->GetFlag(BRIDGE) && c->GetFlag(BRIDGE))
        {
            // A bridge jamb is refused if it is already linked to this piece or to something that
            // is neither fence nor jambless rail. Ids that find no object do not block it.
            const auto* links = c->FindVariableQuiet<STDvector<uint32_t>>(LINKEDOBJECTS);
            for (const uint32_t id : links ? *links : STDvector<uint32_t>())
            {
                const GameObjectPtr linked = SnapFind(id);
                if (id == g->id || (linked && !SnapAnyFlag(*linked, {FENCE, JAMBLESSRAIL})))
                {
                    return 0;
                }
            }
        }
        NiPoint3 p = SnapVector(*c, TRANSLATION);
        p.z = SnapGroundHeight(*c, *c);
        snapPosition = p;
        position = p;
        RecordTarget(c->id, keepFirst);
        const cPosition mesh = collision.PositionForPointF(p.x, p.y);
        collision.UpdateObjectCell(c, mesh, 0.0f, 0.0f);
        collision.UpdateObjectCell(g, mesh, 0.0f, 0.0f);
        return candidate;
    }
    if (!SlideAlongFence(c->id, g->id))
    {
        return 0;
    }
    RecordTarget(c->id, keepFirst);
    position = SnapVector(*g, TRANSLATION);
    return c->id;
}

uint32_t CSnapSystemImpl::SnapGateToRail(const GameObjectPtr& g, const GameObjectPtr& c,
                                         uint32_t candidate, NiPoint3& position)
{
    const auto* openFor = g->FindVariableQuiet<STDvector<String>>(OPENFOR);
    if (!openFor ||
        std::find(openFor->begin(), openFor->end(), String("vehicle")) == openFor->end())
    {
        return 0;
    }
    const NiPoint3 back = SnapVector(*c, BACKTRANSLATION);
    const NiPoint3 front = SnapVector(*c, FRONTTRANSLATION);
    const NiPoint3 d = front - back;
    const float length = SnapLength(d);
    if (length <= 0.0f)
    {
        return 0;
    }
    const NiPoint3 dHat = d * (1.0f / length);
    NiPoint3 hHat = dHat;
    hHat.z = 0.0f;
    Normalize2D(hHat);
    const float heading = SnapHeading(*c) + Pi / 2.0f;
    float pitch = 0.0f;
    // Having the variable is enough; its value is not read. For a rail direction of (0.8, 0, 0.6)
    // the level part is (1, 0, 0), the angle acos(0.8) is about 0.64, and the pitch is -0.64
    // because the rail climbs. The clamp keeps rounding errors out of acos.
    if (g->HasVariable<bool>(RAILPITCHROTATION))
    {
        const float a = std::acos(std::clamp(dHat.x * hHat.x + dHat.y * hHat.y, -1.0f, 1.0f));
        pitch = dHat.z < 0.0f ? a : -a;
    }
    // The line from the ground point under the mouse towards the camera, level,
    // meets the upright plane through the rail whose normal is the gate's forward axis.
    const BuildPickLink* picks = BUILDMODESERVICES().picks;
    NiPoint3 q(0.0f, 0.0f, 0.0f);
    NiPoint3 camera(0.0f, 0.0f, 0.0f);
    if (picks)
    {
        picks->GetLastGroundPoint(q);
        picks->GetCameraPosition(camera);
    }
    const NiPoint3 normal = SnapTurn(NiPoint3(1.0f, 0.0f, 0.0f), heading);
    NiPoint3 direction = camera - q;
    direction.z = 0.0f;
    const float denominator = normal.x * direction.x + normal.y * direction.y;
    if (std::fabs(denominator) < 1e-6f)
    {
        return 0;
    }
    const NiPoint3 through = SnapVector(*c, TRANSLATION);
    // For a rail along x at y = 0 the normal is (0, -1, 0). A ground point at (30, -20) and a
    // camera at (30, -100) give a denominator of 80 and s = -20 / 80 = -0.25, so hit is (30, 0). A
    // negative s is valid: the rail then lies beyond the ground point as seen from the camera.
    const float s = (normal.x * (through.x - q.x) + normal.y * (through.y - q.y)) / denominator;
    const NiPoint3 hit = q + direction * s;
    const float along = hHat.x * dHat.x + hHat.y * dHat.y;
    if (along <= 0.0f)
    {
        return 0;
    }
    // The level distance is stretched to the slope: with along at 0.8 and hit 4 units on from
    // back, t is 5, which dHat (0.8, 0, 0.6) turns into 4 along and 3 up. Values beyond the rail
    // stop at its ends.
    const float t = (hHat.x * (hit.x - back.x) + hHat.y * (hit.y - back.y)) / along;
    const NiPoint3 p = t < 0.0f ? back : (t > length ? front : back + dHat * t);
    position = p;
    SnapPlace(g, p);
    SnapTurnTo(g, heading);
    // The pitch is written separately because SnapTurnTo receives only the heading.
    g->GetVariable<NiPoint3>(ROTATION).x = pitch;
    firstTarget = candidate;
    return candidate;
}

uint32_t CSnapSystemImpl::SnapPieceToEnd(const GameObjectPtr& g, const GameObjectPtr& c,
                                         NiPoint3& position)
{
    // The piece held as first target cannot also be the second.
    if (c->id == firstTarget || !SnapAnyFlag(*c, {FENCE, JAMBLESSRAIL}))
    {
        return 0;
    }
    const HashKey kind = c->GetFlag(JAMBLESSRAIL) ? JAMBLESSRAIL : FENCE;
    const uint32_t a = FindLinkedObjectWithFlag(c, kind, 0);
    const uint32_t b = FindLinkedObjectWithFlag(c, kind, 1);
    // Once a first target is set, a rail docks only at the back of the next one, so that end must
    // be free and distances are not compared. Otherwise the nearer end wins, with a tie going to
    // the back.
    const bool railAfterFirst = c->GetFlag(JAMBLESSRAIL) && firstTarget != 0;
    const NiPoint3 front = SnapVector(*c, FRONTTRANSLATION);
    const NiPoint3 back = SnapVector(*c, BACKTRANSLATION);
    bool atFront = false;
    if (a == 0 && b == 0)
    {
        atFront = !railAfterFirst && SnapDistanceSquared(SnapVector(*g, TRANSLATION), back) >
                                         SnapDistanceSquared(SnapVector(*g, TRANSLATION), front);
    }
    else if ((a == 0) != (b == 0) || g->GetFlag(GATE))
    {
        if (railAfterFirst)
        {
            if (FindLinkedObjectWithFlagInDirection(c, JAMBLESSRAIL, false) != 0)
            {
                return 0;
            }
        }
        else
        {
            // The side on which this neighbour lies settles which end is used. A gate also gets
            // here when both ends are taken.
            const GameObjectPtr o = SnapFind(a ? a : b);
            if (!o)
            {
                return 0;
            }
            atFront = !AppGameObject::IsInFrontOf(c, o);
        }
    }
    else
    {
        return 0;
    }
    if (!SnapToEnd(c->id, g->id, atFront))
    {
        return 0;
    }
    secondEnd = atFront ? kFrontEnd : kBackEnd;
    secondTarget = c->id;
    position = snapPosition;
    SnapPlace(g, position);
    if (!g->GetFlag(GATE))
    {
        // Carries the slope on to the new piece. With front at 30 and back at 20, dz is 10: docked
        // at the front, the new piece gets its front at 40 and its back at 20. Docked at the back
        // it faces the other way, so its front gets 10 and its back 30.
        const float dz = front.z - back.z;
        const bool nearFront =
            SnapDistanceSquared(position, front) <= SnapDistanceSquared(position, back);
        if (NiPoint3* gFront = g->FindVariableQuiet<NiPoint3>(FRONTTRANSLATION))
        {
            gFront->z = position.z + (nearFront ? dz : -dz);
        }
        if (NiPoint3* gBack = g->FindVariableQuiet<NiPoint3>(BACKTRANSLATION))
        {
            gBack->z = position.z + (nearFront ? -dz : dz);
        }
    }
    return c->id;
}

// Leaves in counter the number of objects found, lowered as targets are taken. Only the first
// target and its end are reset; the second ones stay.
bool CSnapSystemImpl::SnapToNearby(uint32_t movingId, int32_t& counter)
{
    firstTarget = 0;
    firstEnd = kNoEnd;
    counter = 0;
    const GameObjectPtr g = SnapFind(movingId);
    if (!g || !SnapAnyFlag(*g, {JAMB, GATE, FENCE, JAMBLESSRAIL}))
    {
        return false;
    }
    const NiPoint3 dimension = SnapVector(*g, DIMENSION);
    const float* reach = g->FindVariableQuiet<float>(SNAPDISTANCE);
    // The search covers at least the piece's own size, so a small SNAPDISTANCE does not hide the
    // neighbours of a long piece.
    float radius = std::max({dimension.x, dimension.y, reach ? *reach : kDefaultSnapDistance});
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    iShape* shape = collision.ShapeForRadius(radius);
    const NiPoint3 start = SnapVector(*g, TRANSLATION);
    std::set<int32_t> ids;
    if (!collision.CollectInShape(radius, shape, start, ids))
    {
        return firstTarget != 0;
    }
    ids.erase(int32_t(g->id));
    counter = int32_t(ids.size());
    float best = std::numeric_limits<float>::max();
    for (const int32_t id : ids)
    {
        const GameObjectPtr c = SnapFind(uint32_t(id));
        if (!c || !CanSnap(g->id, c->id))
        {
            continue;
        }
        if (g->GetFlag(GATE))
        {
            bool finish = false;
            if (NearbyGate(g, c, counter, finish) || finish)
            {
                break;
            }
        }
        else if (g->GetFlag(JAMB))
        {
            if (c->GetFlag(JAMB))
            {
                SnapPlace(g, SnapVector(*c, TRANSLATION));
                // Distances are taken from start because the piece itself is moved during the
                // loop.
                const float distance = SnapDistanceSquared(SnapVector(*c, TRANSLATION), start);
                if (distance < best)
                {
                    firstTarget = c->id;
                    --counter;
                    best = distance;
                }
            }
            else if (SnapVector(*c, DIMENSION).x > 4.0f * dimension.x &&
                     SlideAlongFence(c->id, g->id))
            {
                firstTarget = c->id;
            }
        }
        else if (NearbyPiece(g, c, counter))
        {
            break;
        }
    }
    return firstTarget != 0;
}

// finish tells the loop to stop even though nothing was snapped. It stays false only for a fence
// too short between its two jambs, and the search then goes on with the next candidate.
bool CSnapSystemImpl::NearbyGate(const GameObjectPtr& g, const GameObjectPtr& c, int32_t& counter,
                                 bool& finish)
{
    if (c->GetFlag(JAMBLESSRAIL))
    {
        finish = true;
        if (!SnapRailTakesGate(c, *g, true) || !SlideAlongFence(c->id, g->id))
        {
            return false;
        }
        firstTarget = c->id;
        --counter;
        return true;
    }
    const GameObjectPtr j0 = SnapFind(FindLinkedObjectWithFlag(c, JAMB, 0));
    const GameObjectPtr j1 = SnapFind(FindLinkedObjectWithFlag(c, JAMB, 1));
    if (!j0 || !j1)
    {
        finish = true;
        return false;
    }
    // With 100 for the fence, 60 for the gate and 10 for each jamb, 200 is more than 120 + 40 and
    // the gate fits. A gate of 80 gives 160 + 40 = 200 and is refused, since an equal length is
    // not enough.
    const float jambs = 2.0f * (SnapVector(*j0, DIMENSION).x + SnapVector(*j1, DIMENSION).x);
    if (2.0f * SnapVector(*c, DIMENSION).x <= 2.0f * SnapVector(*g, DIMENSION).x + jambs)
    {
        return false;
    }
    finish = true;
    if (SlideAlongFence(c->id, g->id))
    {
        firstTarget = c->id;
        --counter;
        return true;
    }
    return false;
}

bool CSnapSystemImpl::NearbyPiece(const GameObjectPtr& g, const GameObjectPtr& c, int32_t& counter)
{
    const HashKey kind = c->GetFlag(JAMBLESSRAIL) ? JAMBLESSRAIL : FENCE;
    const uint32_t a = FindLinkedObjectWithFlag(c, kind, 0);
    const uint32_t b = FindLinkedObjectWithFlag(c, kind, 1);
    bool atFront = false;
    if (a && b)
    {
        return false;
    }
    if (a || b)
    {
        const GameObjectPtr o = SnapFind(a ? a : b);
        if (!o)
        {
            return false;
        }
        atFront = !AppGameObject::IsInFrontOf(c, o);
    }
    else
    {
        const NiPoint3 at = SnapVector(*g, TRANSLATION);
        const float toBack = SnapDistanceSquared(at, SnapVector(*c, BACKTRANSLATION));
        const float toFront = SnapDistanceSquared(at, SnapVector(*c, FRONTTRANSLATION));
        atFront = toBack > toFront;
        // The distance limit applies only when both ends are free; with one neighbour the
        // remaining end is taken however far away it is.
        if (std::min(toBack, toFront) > kMaxEndDistanceSquared)
        {
            return false;
        }
    }
    if (!SnapToEnd(c->id, g->id, atFront))
    {
        return false;
    }
    firstTarget = c->id;
    firstEnd = atFront ? kFrontEnd : kBackEnd;
    --counter;
    // SnapToEnd turned the piece by Pi for the back end. Another half turn brings it back to the
    // neighbour's heading, so the first piece of a run lies the same way round at either end.
    if (!atFront)
    {
        SnapTurnTo(g, SnapHeading(*g) + Pi);
    }
    return true;
}
