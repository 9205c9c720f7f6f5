// The part lists of the fence controller: creating and removing the preview's
// posts and walls, placing them along the post points, testing them for
// collisions and finishing them into park objects.

#include "buildmode/controllers/CFenceBuildController.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "buildmode/BuildAccounts.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildSystemImpl.h"
#include "buildmode/CSnapSystemImpl.h"
#include "buildmode/ObjectPoint.h"
#include "buildmode/WallLayout.h"
#include "buildmode/rails/RailEnds.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "engine/main/math/MathHelpers.h"
#include "engine/main/math/NiColorA.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "objects/links/ObjectLinks.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/ui/GraphicSystem.h"
#include "park/ui/GuiConsole.h"
#include "park/world/BuildSystemLink.h"
#include "park/world/UndoSystemLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char kFencePartSource[] = "FenceBuildController";

HashKey FenceSizeKey()
{
    static const HashKey key = HashKeyCache::LookupOrAdd("size");
    return key;
}

// A preview piece of the folder "fence" with its default child and attachments; 0 when
// the record is missing. The piece is no obstacle until it is committed, so that neither
// the stroke's path search nor the preview's collision test meets it.
uint32_t FenceCreatePart(const WString& record)
{
    const WString folder(u"fence");
    BuildSystemLink* build = PARKSERVICES().build;
    const uint32_t id =
        build ? build->CreateObjectTree(record, folder, NiPoint3(0.0f, 0.0f, 0.0f), 0.0f, 0) : 0;
    const GameObjectPtr part = GAMEOBJECTMANAGER().FindObject(id);
    if (!part)
    {
        ERRORLOG().At(kFencePartSource, __LINE__).Debug("# in # not found", record, folder);
        return 0;
    }
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    collision.RemoveObject(id);
    if (const auto* children = part->FindVariableQuiet<STDvector<uint32_t>>(CHILDIDLIST))
    {
        for (const uint32_t child : *children)
        {
            collision.RemoveObject(child);
        }
    }
    return id;
}

void FenceConsole(const char16_t* text)
{
    if (GuiConsole* console = PARKSERVICES().console)
    {
        console->AddLine(WString(text));
    }
}

float FenceFloatOr(const GameObject& object, HashKey key, float fallback)
{
    const float* value = object.FindVariableQuiet<float>(key);
    return value ? *value : fallback;
}

// The partners of the object whose flag is set.
void FenceCollectLinkedWithFlag(uint32_t id, HashKey key, std::set<uint32_t>& out)
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    const auto* linked =
        object ? object->FindVariableQuiet<STDvector<uint32_t>>(LINKEDOBJECTS) : nullptr;
    if (!linked)
    {
        return;
    }
    for (const uint32_t partner : *linked)
    {
        const GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(partner);
        if (other && other->GetFlag(key))
        {
            out.insert(partner);
        }
    }
}

// The lower and the higher of the two end heights.
std::pair<float, float> FenceEndHeights(const GameObject& object)
{
    const float front = ObjectPoint::Get(object, FRONTTRANSLATION).z;
    const float back = ObjectPoint::Get(object, BACKTRANSLATION).z;
    return {std::min(front, back), std::max(front, back)};
}

bool FenceHasEnds(const GameObject& object)
{
    return object.HasVariable<NiPoint3>(FRONTTRANSLATION) &&
           object.HasVariable<NiPoint3>(BACKTRANSLATION);
}

bool FenceOpensForVehicles(const GameObject& gate)
{
    const auto* openFor = gate.FindVariableQuiet<STDvector<String>>(OPENFOR);
    return openFor &&
           std::find(openFor->begin(), openFor->end(), String("vehicle")) != openFor->end();
}

// Whether the overlapping object blocks the wall.
bool FenceWallBlockedBy(const GameObject& wall, const GameObject& other, float allowance)
{
    if (wall.GetFlag(FENCE) && !other.GetFlag(JAMBLESSRAIL) && !other.GetFlag(GATE) &&
        !other.GetFlag(PILLAR))
    {
        return false;
    }
    const float dz = ObjectPoint::Get(other, TRANSLATION).z - ObjectPoint::Get(wall, TRANSLATION).z;
    if (other.GetFlag(GATE) && !other.GetFlag(BUILDING) && FenceOpensForVehicles(other) &&
        std::fabs(dz) < 2.5f)
    {
        return false;
    }
    const NiPoint3* size = other.FindVariableQuiet<NiPoint3>(FenceSizeKey());
    if (dz < -0.5f && size)
    {
        allowance = std::max(allowance, size->z);
    }
    if (std::fabs(dz) < allowance)
    {
        return true;
    }
    if (!FenceHasEnds(wall) || !FenceHasEnds(other))
    {
        return false;
    }
    const auto [wallLow, wallHigh] = FenceEndHeights(wall);
    const auto [otherLow, otherHigh] = FenceEndHeights(other);
    const float gap = dz > 0.0f ? otherLow - wallHigh : otherHigh - wallLow;
    return std::fabs(gap) < allowance;
}

} // namespace

void CFenceBuildController::RemovePart(uint32_t id)
{
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    BuildSystemLink* build = PARKSERVICES().build;
    const GameObjectPtr part = objects.FindObject(id);
    if (!part)
    {
        return;
    }
    RemoveRailEndPieces(part);
    if (const auto* children = part->FindVariableQuiet<STDvector<uint32_t>>(CHILDIDLIST))
    {
        const std::vector<uint32_t> ids(children->begin(), children->end());
        for (const uint32_t child : ids)
        {
            AppGameObject::DeactivateObjectById(child, true);
            if (build)
            {
                build->DiscardSubordinates(child);
            }
            objects.RemoveObject(child);
        }
    }
    AppGameObject::DeactivateObjectById(id, true);
    if (build)
    {
        build->DiscardSubordinates(id);
    }
    objects.RemoveObject(id);
}

void CFenceBuildController::ResizePartList(std::vector<uint32_t>& ids, size_t n,
                                           const WString& base, PartKind kind, bool useEndPost)
{
    if (ids.size() > n && n > 0)
    {
        // The end pieces of a track's open front stay with the piece that will be last.
        MoveFrontEndPiecesByIndex(ids, int32_t(ids.size()) - 1, int32_t(n) - 1);
    }
    while (ids.size() > n)
    {
        RemovePart(ids.back());
        ids.pop_back();
    }
    const size_t old = ids.size();
    const bool endPost = kind == PartKind::kPost && useEndPost && n > 1 && n == old + 1;
    const WString record =
        kind == PartKind::kWall ? base + u"_f" : (endPost ? base + u"end_j" : base + u"_j");
    while (ids.size() < n)
    {
        const uint32_t id = FenceCreatePart(record);
        if (id == 0)
        {
            break;
        }
        ids.push_back(id);
    }
    if (old > 0 && ids.size() > old)
    {
        MoveFrontEndPiecesByIndex(ids, int32_t(old) - 1, int32_t(ids.size()) - 1);
    }
}

bool CFenceBuildController::BuildSteppedWalls(const std::vector<NiPoint3>& points,
                                              std::vector<uint32_t>& walls,
                                              const GameObject& buildObject)
{
    const auto* parts = buildObject.FindVariableQuiet<STDvector<String>>(FENCEPARTLIST);
    if (!parts)
    {
        FenceConsole(u"No fence part data given?!");
        return false;
    }
    const auto* steps = buildObject.FindVariableQuiet<STDvector<float>>(FENCESTEPSIZELIST);
    if (!steps)
    {
        FenceConsole(u"No fence step data given?!");
        return false;
    }
    while (!walls.empty() && walls.size() >= points.size())
    {
        RemovePart(walls.back());
        walls.pop_back();
    }
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    for (size_t i = 1; i < points.size(); ++i)
    {
        const float dx = points[i].x - points[i - 1].x;
        const float dy = points[i].y - points[i - 1].y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Only indices that name a part of the list can be built.
        const size_t count = std::min(steps->size(), parts->size());
        size_t index = count;
        for (size_t j = 0; j < count; ++j)
        {
            if (length - kStepTolerance <= (*steps)[j] && (*steps)[j] <= length + kStepTolerance)
            {
                index = j;
                break;
            }
        }
        if (index == count && count > 0 && (*steps)[0] > length)
        {
            index = 0;
        }
        if (index == count)
        {
            FenceConsole(u"no suitable part found for stepped fence build?");
            continue;
        }
        const WString record = NarrowToWide((*parts)[index]);
        const size_t slot = i - 1;
        const GameObjectPtr current =
            slot < walls.size() ? objects.FindObject(walls[slot]) : nullptr;
        if (current && current->recordName == record)
        {
            continue;
        }
        if (slot < walls.size())
        {
            RemovePart(walls[slot]);
        }
        const uint32_t id = FenceCreatePart(record);
        if (id == 0)
        {
            return false;
        }
        if (slot < walls.size())
        {
            walls[slot] = id;
        }
        else
        {
            walls.push_back(id);
        }
    }
    return true;
}

void CFenceBuildController::PlaceJambs(const std::vector<uint32_t>& jambs,
                                       const std::vector<NiPoint3>& points)
{
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    const size_t count = std::min(jambs.size(), points.size());
    for (size_t i = 0; i < count; ++i)
    {
        const GameObjectPtr post = GAMEOBJECTMANAGER().FindObject(jambs[i]);
        if (!post)
        {
            continue;
        }
        const NiPoint3& p = points[i];
        collision.PlaceObjectAt(post, p.x, p.y, p.z - FenceFloatOr(*post, DEEPNESS, 0.0f));
        float heading = Pi;
        if (i > 0)
        {
            heading = std::atan2(p.x - points[i - 1].x, p.y - points[i - 1].y) - HalfPi;
        }
        else if (points.size() > 1)
        {
            heading += std::atan2(points[1].x - p.x, points[1].y - p.y) - HalfPi;
        }
        collision.SetObstacleRotation(post, heading);
        post->UpdateBoundingSphere();
    }
}

void CFenceBuildController::PlaceWalls(const std::vector<uint32_t>& walls,
                                       const std::vector<uint32_t>& jambs,
                                       const std::vector<NiPoint3>& points)
{
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    for (size_t i = 0; i < walls.size(); ++i)
    {
        const GameObjectPtr wall = objects.FindObject(walls[i]);
        if (!wall)
        {
            continue;
        }
        NiPoint3 a;
        NiPoint3 b;
        if (wall->GetFlag(JAMBLESSRAIL) || wall->GetFlag(BRIDGEWAY))
        {
            if (i + 1 >= points.size())
            {
                continue;
            }
            a = points[i];
            b = points[i + 1];
        }
        else
        {
            const GameObjectPtr back =
                i + 1 < jambs.size() ? objects.FindObject(jambs[i]) : nullptr;
            const GameObjectPtr front = back ? objects.FindObject(jambs[i + 1]) : nullptr;
            if (!front)
            {
                continue;
            }
            a = ObjectPoint::Get(*back, TRANSLATION);
            a.z += FenceFloatOr(*back, DEEPNESS, 0.0f);
            b = ObjectPoint::Get(*front, TRANSLATION);
            b.z += FenceFloatOr(*front, DEEPNESS, 0.0f);
        }
        const float lift = FenceFloatOr(*wall, MINHEIGHT, 0.0f);
        a.z += lift;
        b.z += lift;
        LayOutWall(a, wall, b, true, true);
        wall->GetVariable<NiPoint3>(ROTATION).z =
            WrapAngleTwoPi(std::atan2(b.x - a.x, b.y - a.y) - HalfPi);
        wall->UpdateBoundingSphere();
    }
}

void CFenceBuildController::CommitParts(const std::vector<uint32_t>& ids)
{
    for (auto id = ids.rbegin(); id != ids.rend(); ++id)
    {
        if (const GameObjectPtr part = GAMEOBJECTMANAGER().FindObject(*id))
        {
            FinishPart(part);
        }
    }
}

void CFenceBuildController::FinishPart(const GameObjectPtr& part)
{
    if (!part)
    {
        return;
    }
    if (part->GetFlag(FENCE) || part->GetFlag(JAMBLESSRAIL))
    {
        NiPoint3& dimension = part->GetVariable<NiPoint3>(DIMENSION);
        dimension.x = std::max(dimension.x, 1.0f);
        dimension.y = std::max(dimension.y, 1.0f);
    }
    if (GraphicSystem* graphics = PARKSERVICES().graphics)
    {
        for (const HashKey list : {CHILDIDLIST, LAYERIDLIST})
        {
            if (const auto* ids = part->FindVariableQuiet<STDvector<uint32_t>>(list))
            {
                for (const uint32_t id : *ids)
                {
                    graphics->RemoveObject(id);
                }
            }
        }
        graphics->RemoveObject(part->id);
    }
    AppGameObject::ActivateObject(part, true);
    // The part carries the charge; its children come with it and were not paid.
    if (UndoSystemLink* undo = PARKSERVICES().undo)
    {
        undo->AddObject(part, true, true);
    }
    if (EcoSimLink* ecoSim = PARKSERVICES().ecoSim)
    {
        ecoSim->BookObjectFee(*part, BuildAccounts::Construction(), true, false, 1.0f);
    }
}

bool CFenceBuildController::SendPreview()
{
    if (!BuildSystemImpl::CanSendPlacement())
    {
        return false;
    }
    SendParts(m_jambIds);
    SendParts(m_wallIds);
    DestroyParts(m_jambIds);
    DestroyParts(m_wallIds);
    return true;
}

void CFenceBuildController::SendParts(const std::vector<uint32_t>& ids)
{
    for (const uint32_t id : ids)
    {
        if (const GameObjectPtr part = GAMEOBJECTMANAGER().FindObject(id))
        {
            BuildSystemImpl::SendPlacement(*part);
        }
    }
}

void CFenceBuildController::DestroyParts(std::vector<uint32_t>& ids)
{
    for (const uint32_t id : ids)
    {
        RemovePart(id);
    }
    ids.clear();
}

bool CFenceBuildController::CheckCollisions(uint32_t cursorJambId, float allowance)
{
    if (m_wallIds.empty())
    {
        return m_blocked;
    }
    const uint32_t blocker = FindBlocker(cursorJambId, allowance);
    m_blocked = blocker != 0;
    if (GuiTradeShopInfoLink* info = BUILDMODESERVICES().tradeShopInfo)
    {
        info->SetRefusal(m_blocked ? BuildSystemImpl::kBuildCollider : BuildSystemImpl::kAllowed,
                         blocker);
    }
    if (m_blocked)
    {
        SetValid(false);
    }
    return m_blocked;
}

uint32_t CFenceBuildController::FindBlocker(uint32_t cursorJambId, float allowance) const
{
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    const CSnapSystemImpl& snap = SNAPSYSTEM();
    std::set<uint32_t> excluded{cursorJambId, snap.firstTarget, snap.secondTarget};
    FenceCollectLinkedWithFlag(snap.firstTarget, PILLAR, excluded);
    FenceCollectLinkedWithFlag(snap.secondTarget, PILLAR, excluded);
    const uint32_t lastPillar = FindLinkedObjectWithFlagById(m_wallIds.back(), PILLAR);
    excluded.insert(lastPillar);
    excluded.insert(m_wallIds.begin(), m_wallIds.end());
    const std::set<uint32_t> startPartners{
        FindLinkedObjectWithFlagById(snap.firstTarget, JAMBLESSRAIL),
        FindLinkedObjectWithFlagById(snap.firstTarget, GATE)};
    const std::set<uint32_t> endPartners{
        FindLinkedObjectWithFlagById(snap.secondTarget, JAMBLESSRAIL),
        FindLinkedObjectWithFlagById(snap.secondTarget, GATE)};

    for (size_t i = 0; i < m_wallIds.size(); ++i)
    {
        const GameObjectPtr wall = objects.FindObject(m_wallIds[i]);
        if (!wall)
        {
            continue;
        }
        std::set<int32_t> overlapping;
        collision.AddObject(wall);
        collision.CollectOverlappingObjects(wall, overlapping, false, true);
        collision.RemoveObject(wall->id);
        const bool first = i == 0;
        const bool last = i + 1 == m_wallIds.size() && m_wallIds.size() > 1;
        uint32_t blocker = 0;
        for (const int32_t found : overlapping)
        {
            const uint32_t id = found > 0 ? uint32_t(found) : 0;
            const GameObjectPtr other = objects.FindObject(id);
            if (!other || excluded.contains(id) || (first && startPartners.contains(id)) ||
                (last && endPartners.contains(id)))
            {
                continue;
            }
            if (FenceWallBlockedBy(*wall, *other, allowance))
            {
                blocker = id;
                break;
            }
        }
        if (NiColorA* colour = wall->FindVariableQuiet<NiColorA>(COLORFORTEXSET0))
        {
            *colour =
                blocker != 0 ? NiColorA(1.0f, 0.4f, 0.4f, 1.0f) : NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
        }
        if (blocker != 0)
        {
            return blocker;
        }
    }

    // A pillar under the end of the last wall needs headroom above whatever it stands on.
    const GameObjectPtr pillar = objects.FindObject(lastPillar);
    if (!pillar)
    {
        return 0;
    }
    const uint32_t next =
        FindLinkedObjectWithFlagInDirectionById(snap.secondTarget, JAMBLESSRAIL, true);
    excluded.insert(next);
    excluded.insert(FindLinkedObjectWithFlagInDirectionById(next, JAMBLESSRAIL, true));
    std::set<int32_t> overlapping;
    collision.CollectOverlappingObjects(pillar, overlapping, false, true);
    const float clearance = 2.0f * ObjectPoint::Get(*pillar, DIMENSION).z +
                            ObjectPoint::Get(*pillar, TRANSLATION).z + allowance;
    for (const int32_t found : overlapping)
    {
        const uint32_t id = found > 0 ? uint32_t(found) : 0;
        const GameObjectPtr other = objects.FindObject(id);
        if (!other || excluded.contains(id) || endPartners.contains(id))
        {
            continue;
        }
        const float height = FenceHasEnds(*other) ? FenceEndHeights(*other).first
                                                  : ObjectPoint::Get(*other, TRANSLATION).z;
        if (height < clearance)
        {
            return id;
        }
    }
    return 0;
}

void CFenceBuildController::ComputeJoinAngles(const GameObjectPtr& a, const GameObjectPtr& b)
{
    const int32_t kind = GetConnectionKind(a, b);
    if (kind == 0)
    {
        return;
    }
    const bool front = kind == 1 || kind == 2;
    // Front at front and back at back: the pieces run against each other.
    const bool flipped = kind == 2 || kind == 4;
    const auto inRange = [](float angle) { return angle >= -TwoPi && angle <= TwoPi; };
    if (float* yaw = a->FindVariableQuiet<float>(front ? FRONTROTATION : BACKROTATION))
    {
        if (!inRange(*yaw))
        {
            ERRORLOG()
                .At(kFencePartSource, __LINE__)
                .Debug("FRONTROTATION or BACKROTATION is out of range objectid=#", a->id);
            *yaw = 0.0f;
        }
        const float half =
            (ObjectPoint::Get(*b, ROTATION).z - ObjectPoint::Get(*a, ROTATION).z) * 0.5f;
        float value = half > HalfPi ? half - Pi : (half < -HalfPi ? half + Pi : half);
        if (flipped)
        {
            value -= HalfPi;
        }
        if (!inRange(value))
        {
            ERRORLOG()
                .At(kFencePartSource, __LINE__)
                .Debug("new FRONTROTATION or BACKROTATION is out of range objectid=#", a->id);
            value = 0.0f;
        }
        *yaw = value;
    }
    float* pitch = a->FindVariableQuiet<float>(front ? FRONTYROTATION : BACKYROTATION);
    if (!pitch || !a->GetFlag(RAILPITCHROTATION))
    {
        return;
    }
    if (!inRange(*pitch))
    {
        ERRORLOG()
            .At(kFencePartSource, __LINE__)
            .Debug("FRONTYROTATION or BACKYROTATION is out of range objectid=#", a->id);
        *pitch = 0.0f;
    }
    const NiPoint3 da =
        ObjectPoint::Get(*a, FRONTTRANSLATION) - ObjectPoint::Get(*a, BACKTRANSLATION);
    const NiPoint3 db =
        ObjectPoint::Get(*b, FRONTTRANSLATION) - ObjectPoint::Get(*b, BACKTRANSLATION);
    const NiPoint3 s = da * db > 0.0f ? db + da : da - db;
    float value = 0.0f;
    if (s.z != 0.0f && !flipped)
    {
        const float length = s.Length();
        const float level = std::sqrt(s.x * s.x + s.y * s.y);
        // A vertical mean slope has no level direction: it stands at a right angle.
        const float cosine = level > 0.0f ? (s.x * s.x + s.y * s.y) / (length * level) : 0.0f;
        value = -std::acos(std::min(1.0f, cosine));
        if (s.z < 0.0f)
        {
            value = -value;
        }
    }
    if (!inRange(value))
    {
        ERRORLOG()
            .At(kFencePartSource, __LINE__)
            .Debug("new FRONTYROTATION or BACKYROTATION is out of range objectid=#", a->id);
        value = 0.0f;
    }
    *pitch = value;
}
