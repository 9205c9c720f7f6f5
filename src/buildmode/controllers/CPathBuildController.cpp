/*
 * Runs the stroke shared by the path-like build tools. While a stroke is active, MoveStroke lets
 * TrackCursor turn the cursor into a target on the path mesh, shorten or shift it to the limits,
 * search a path from the build object and pass that path to the derived LayoutPreview. ClickStroke
 * moves the start on and asks the derived CommitPreview to keep the segment. The steps share
 * m_startPosition, the m_valid and m_hasPath flags, the build object's TARGETPOS and TARGETDIR,
 * and the snap system's first and second target, which tell whether the start and the end join an
 * existing object.
 */
#include "buildmode/controllers/CPathBuildController.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/BuildSystemImpl.h"
#include "buildmode/CSnapSystemImpl.h"
#include "buildmode/ObjectPoint.h"
#include "core/ErrorImpl.h"
#include "engine/main/math/MathHelpers.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "park/ParkServices.h"
#include "park/world/BuildSystemLink.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The heading that faces from the start towards the target.
float PathHeadingTowards(const cPosition& start, float x, float y)
{
    // A target straight along +x gives atan2(d, 0) - HalfPi = 0, one along +y gives -HalfPi.
    // PathTurnedForward is the inverse: heading -HalfPi yields (0, length). The result is not
    // wrapped, so callers that compare angles wrap it first.
    return std::atan2(x - float(start.x), y - float(start.y)) - HalfPi;
}

// (length, 0, 0) turned by the heading, in the game's heading convention.
NiPoint3 PathTurnedForward(float heading, float length)
{
    return NiPoint3(length * std::cos(heading), -length * std::sin(heading), 0.0f);
}

cPosition PathPositionForPoint(float x, float y)
{
    // Floor rather than a plain cast, which would round towards zero: -0.5 becomes -1, as it must
    // for cells of equal width on both sides of the origin.
    return COLLISIONSYSTEM().PositionForPoint(int32_t(std::floor(x)), int32_t(std::floor(y)));
}

// A record's turn setting, when it is a number: one that is not keeps the default, logged.
std::optional<float> PathTurnSetting(const GameObject& object, HashKey key, const char* name)
{
    const float* value = object.FindVariableQuiet<float>(key);
    if (!value)
    {
        return std::nullopt;
    }
    // A NaN would pass through std::clamp unchanged and later reach a cast to int32_t, which is
    // undefined for it.
    if (!std::isfinite(*value))
    {
        ERRORLOG()
            .At(u"PathBuildController", __LINE__)
            .Error("# of # is not a number: the default is used", name, object.recordName);
        return std::nullopt;
    }
    return *value;
}

} // namespace

void CPathBuildController::AdvanceStart(const GameObjectPtr& buildObject)
{
    const iPath* path = buildObject ? buildObject->GetPath() : nullptr;
    // Without a path, or with an empty one, the start stays where it was; size() - 1 is no valid
    // index then.
    if (path && path->size() >= 1)
    {
        m_startPosition = path->position(path->size() - 1);
    }
}

bool CPathBuildController::GetCursorPoint(const GameObjectPtr& /*buildObject*/, NiPoint3& point)
{
    const BuildPickLink* picks = BUILDMODESERVICES().picks;
    return picks && picks->GetGroundPointWithOffset(point, 0.0f);
}

void CPathBuildController::ShowBlocked(const GameObjectPtr& /*buildObject*/)
{
    if (BuildFocusLink* focus = BUILDMODESERVICES().focus)
    {
        focus->SetFocusTexture(u"mlocked", true);
    }
}

void CPathBuildController::ShowFree(const GameObjectPtr& /*buildObject*/)
{
    if (BuildFocusLink* focus = BUILDMODESERVICES().focus)
    {
        focus->SetFocusTexture(u"mfree", true);
    }
}

void CPathBuildController::SnapPoint(const GameObjectPtr& buildObject, NiPoint3& point)
{
    const BuildSystemLink* build = PARKSERVICES().build;
    // Either the object's own flag or the build system's default is enough to snap; otherwise the
    // point is left untouched.
    if (!buildObject || !build || !(buildObject->GetFlag(GRIDSNAP) || build->IsGridSnapDefault()))
    {
        return;
    }
    const float* interval = buildObject->FindVariableQuiet<float>(GRIDSNAPINTERVAL);
    std::optional<NiPoint3> half;
    if (const NiPoint3* dimension = buildObject->FindVariableQuiet<NiPoint3>(DIMENSION))
    {
        half = *dimension;
    }
    BuildSystemImpl::SnapToGrid(interval ? *interval : build->GetGridSnapInterval(), false, half,
                                point);
}

bool CPathBuildController::StartStroke(const GameObjectPtr& buildObject)
{
    if (m_active || !buildObject)
    {
        return false;
    }
    // Set before BeginStroke, because a derived controller may replace it there with
    // SetStartPosition, as the rails do when they start on a snapped track. BeginStroke also
    // decides whether the stroke becomes active; the base version declines.
    m_startPosition = buildObject->GetVariable<cPosition>(POSITION);
    m_active = BeginStroke(buildObject);
    m_hasPath = false;
    return true;
}

bool CPathBuildController::MoveStroke(const GameObjectPtr& buildObject)
{
    if (!m_active)
    {
        return false;
    }
    // The free look is restored before tracking, so that colours a derived layout gives to single
    // parts come after the reset and are not wiped by it.
    ShowFree(buildObject);
    if (TrackCursor(buildObject) && m_valid)
    {
        ShowFree(buildObject);
    }
    else
    {
        ShowBlocked(buildObject);
    }
    return true;
}

bool CPathBuildController::ClickStroke(const GameObjectPtr& buildObject)
{
    if (!m_active)
    {
        return false;
    }
    if (!m_valid)
    {
        // Dropping the path flag keeps a later RefreshHighlight from laying out along the old path
        // until TrackCursor has found one again.
        m_hasPath = false;
        return false;
    }
    // AdvanceStart overwrites the start before CommitPreview is known to succeed, so the old one
    // is kept to go back to. CommitPreview runs second and may set a more exact start of its own,
    // which then stands.
    const cPosition saved = m_startPosition;
    AdvanceStart(buildObject);
    const bool committed = CommitPreview(buildObject);
    if (!committed)
    {
        m_startPosition = saved;
    }
    m_hasPath = false;
    return committed;
}

// Updates the highlight without following the cursor to a new target: the answer comes from
// IsPlacementFree, which a derived controller can also use to handle another kind of drag, such as
// the rails' end height.
bool CPathBuildController::RefreshHighlight(const GameObjectPtr& buildObject)
{
    if (!m_active)
    {
        return false;
    }
    if (IsPlacementFree(buildObject))
    {
        ShowFree(buildObject);
    }
    else
    {
        ShowBlocked(buildObject);
    }
    return true;
}

// Does nothing when idle, so it can be called repeatedly. The result of CancelStroke is not looked
// at: the controller becomes idle either way.
void CPathBuildController::EndStroke()
{
    if (m_active)
    {
        CancelStroke();
        m_active = false;
    }
}

std::string CPathBuildController::CollisionTypeOf(const GameObject& buildObject) const
{
    if (m_collisionTypeSource == kOwnCollisionType)
    {
        return m_collisionTypeName;
    }
    if (m_collisionTypeSource == kCollisionTypeFromObject)
    {
        if (const String* type = buildObject.FindVariableQuiet<String>(COLLISIONTYPE))
        {
            return std::string(*type);
        }
    }
    // Reached when the object has no COLLISIONTYPE or the source is neither of the two known
    // values; the path query then runs with an empty type name.
    return {};
}

bool CPathBuildController::TrackCursor(const GameObjectPtr& buildObject)
{
    NiPoint3 point;
    if (!buildObject || !GetCursorPoint(buildObject, point))
    {
        return false;
    }
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    const CSnapSystemImpl& snap = SNAPSYSTEM();
    // The raw cursor is recorded here, before SnapPoint moves the point.
    m_lastCursorX = point.x;
    m_lastCursorY = point.y;
    buildObject->GetVariable<NiPoint3>(TRANSLATION).z = point.z;
    collision.UpdateObjectCell(buildObject, m_startPosition, 0.0f, 0.0f);

    SnapPoint(buildObject, point);
    // Adding 0.5 before the floor rounds to the nearest whole unit: 12.6 becomes 13 and -2.5
    // becomes -2.
    cPosition target = collision.PositionForPoint(int32_t(std::floor(point.x + 0.5f)),
                                                  int32_t(std::floor(point.y + 0.5f)));
    m_valid = collision.IsPathPositionValid(target);
    if (!m_valid)
    {
        return false;
    }
    buildObject->GetVariable<cPosition>(TARGETPOS) = target;
    // An end that joins nothing has no heading of its own, so a TARGETDIR written by an earlier
    // snap must not survive. SnapPoint has to run before this test, since it is what updates
    // secondTarget.
    if (snap.secondTarget == 0)
    {
        buildObject->GetVariable<float>(TARGETDIR) = -1.0f;
    }
    // A free start turns the object to face the target. A joined start keeps its rotation, because
    // LimitTurn below measures the turn from it.
    if (snap.firstTarget == 0)
    {
        collision.SetObstacleRotation(
            buildObject, PathHeadingTowards(m_startPosition, float(target.x), float(target.y)));
    }
    target = ClampLength(buildObject, target);
    if (buildObject->GetFlag(SMOOTHPATH) && snap.firstTarget != 0)
    {
        target = LimitTurn(*buildObject, target);
        buildObject->GetVariable<cPosition>(TARGETPOS) = target;
    }

    if (FindPathTo(buildObject, target))
    {
        if (buildObject->GetFlag(SMOOTHPATH))
        {
            const TurnLimits limits = ReadTurnLimits(*buildObject);
            collision.CurvePath(buildObject, CollisionTypeOf(*buildObject), false, true, true,
                                int32_t(limits.length), std::tan(limits.first),
                                std::tan(limits.second));
        }
    }
    else
    {
        // Without a new path the target still counts as valid when the end is snapped. The snap
        // state is read afresh here, since ClampLength may have cleared secondTarget in the
        // meantime. m_hasPath then depends on whether the object still holds a path from before.
        m_valid = snap.secondTarget != 0;
    }
    if (!m_valid)
    {
        return false;
    }
    m_hasPath = buildObject->GetPath() != nullptr;
    return LayoutPreview(buildObject);
}

cPosition CPathBuildController::ClampLength(const GameObjectPtr& buildObject,
                                            cPosition target) const
{
    const float dx = float(target.x - m_startPosition.x);
    const float dy = float(target.y - m_startPosition.y);
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= m_maxLength)
    {
        return target;
    }
    // Pulls the target back along the straight line from the start. From (0, 0) to (6000, 8000)
    // the length is 10000, so with a maximum of 7000 the scale is 0.7 and the target becomes
    // (4200, 5600).
    const float scale = m_maxLength / length;
    target = PathPositionForPoint(float(m_startPosition.x) + dx * scale,
                                  float(m_startPosition.y) + dy * scale);
    // The shortened end no longer lies at the snapped object, so the join and its heading are
    // given up along with the old target.
    buildObject->GetVariable<cPosition>(TARGETPOS) = target;
    buildObject->GetVariable<float>(TARGETDIR) = -1.0f;
    SNAPSYSTEM().secondTarget = 0;
    return target;
}

CPathBuildController::TurnLimits CPathBuildController::ReadTurnLimits(const GameObject& buildObject)
{
    TurnLimits limits;
    // The smoothing length is handed on as a whole number of units.
    limits.length =
        std::clamp(PathTurnSetting(buildObject, MAXLENGTH, "maxlength").value_or(limits.length),
                   0.0f, kMaxSmoothingLength);
    float first = PathTurnSetting(buildObject, MAXZANGLE, "maxzangle").value_or(90.0f);
    const std::optional<float> secondAngle = PathTurnSetting(buildObject, MAXZANGLE2, "maxzangle2");
    float second = secondAngle.value_or(first);
    if (second < first)
    {
        std::swap(first, second);
    }
    // Angles are read in degrees and kept in radians. Taking off 0.01 degrees keeps the default of
    // 90 just below the right angle, where the tangent taken by TrackCursor has its pole.
    limits.first = (first - 0.01f) * DegToRad;
    limits.second = (second - 0.01f) * DegToRad;
    if (!secondAngle)
    {
        // With a single angle both limits would be equal; this sets the second 0.01 radians
        // higher. An angle of 45 gives about 0.7852 and 0.7952.
        limits.second += 0.01f;
    }
    return limits;
}

cPosition CPathBuildController::LimitTurn(const GameObject& buildObject,
                                          const cPosition& target) const
{
    const TurnLimits limits = ReadTurnLimits(buildObject);
    // The larger angle gives the smaller radius, which is then widened by a tenth. Limits of
    // 0.7852 and 0.7952 over a length of 400 give about 655.
    const float radius = std::min(limits.length / std::atan(limits.first),
                                  limits.length / std::atan(limits.second)) *
                         1.1f;
    // Angles of 0 or less allow no turn to correct for.
    if (!(radius > 0.0f) || radius >= kMaxTurnRadius)
    {
        return target;
    }
    const NiPoint3 start(float(m_startPosition.x), float(m_startPosition.y), 0.0f);
    const NiPoint3 end(float(target.x), float(target.y), 0.0f);
    const float heading = ObjectPoint::Get(buildObject, ROTATION).z;
    const float turn = WrapAngleTwoPi(PathHeadingTowards(m_startPosition, end.x, end.y) - heading);
    // The wrapped turn lies on the first side from 0 up to Pi and on the other side above that. On
    // the other side a turn of 200 degrees is beyond the quarter, being below 270, while 315
    // degrees is only 45 off the heading.
    const bool firstSide = turn >= 0.0f && turn < Pi;
    const bool beyondQuarter = firstSide ? turn > HalfPi : turn < 3.0f * HalfPi;
    const float side = WrapAngleTwoPi(heading + (firstSide ? HalfPi : -HalfPi));
    // The centre lies at right angles to the heading, so the turning circle touches the start
    // along the heading. A target on or outside the circle can stay; one inside is moved.
    const NiPoint3 centre = start + PathTurnedForward(side, radius);
    const NiPoint3 v = end - centre;
    const float distance = v.Length();
    if (radius * radius <= distance * distance)
    {
        return target;
    }
    NiPoint3 moved;
    if (beyondQuarter)
    {
        // A target behind the start goes to the far side of the circle, shifted back by as much as
        // it lies behind the centre. With heading 0, start (0, 0) and radius 600, the centre is
        // (0, -600); target (-100, -500) gives k = 100 and ends at (-100, -1200).
        const NiPoint3 u = PathTurnedForward(WrapAngleTwoPi(heading + Pi), 1.0f);
        const float k = v * u;
        moved = centre * 2.0f - start;
        if (k > 0.0f)
        {
            moved += u * k;
        }
    }
    else if (distance > 1e-6f)
    {
        // Pushes the target straight outwards from the centre onto the circle.
        moved = centre + v * (radius / distance);
    }
    else
    {
        // The target at the centre has no direction to the circle.
        return target;
    }
    return PathPositionForPoint(moved.x, moved.y);
}

bool CPathBuildController::FindPathTo(const GameObjectPtr& buildObject, cPosition target) const
{
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    const std::string kind = CollisionTypeOf(*buildObject);
    cPathQueryCallBack& callBack = collision.GetQueryCallBack();
    // The callback, centre and range belong to the shared collision system, so the budget and
    // centre are saved here and put back after the search, before the result is tested, so that a
    // failed search restores them too.
    const int32_t savedEffort = callBack.budget;
    // The search is bounded around the build object, not around the centre an earlier query
    // of the AI left.
    const cPosition savedCentre = collision.GetQueryCentre();
    collision.SetQueryCentre(GameObject::GetPosition(buildObject));
    collision.SetQueryRange(int32_t(m_maxLength));
    callBack.budget = m_queryEffort;
    iPath* path = nullptr;
    if (collision.TestAgentCollisionAt(kind, buildObject, target, false))
    {
        // A blocked target first needs a free position nearby; if there is none, path stays null.
        // The target is this method's own copy, so the caller's target and TARGETPOS do not
        // change.
        if (collision.FindFreePosition(buildObject, kind, false, target, kFreePositionRadius))
        {
            path = collision.FindPath(buildObject, kind, false, target);
        }
    }
    else
    {
        path = collision.FindPath(buildObject, kind, false, target);
    }
    callBack.budget = savedEffort;
    collision.SetQueryRange(0);
    collision.SetQueryCentre(savedCentre);
    if (!path)
    {
        return false;
    }
    buildObject->SetPath(path);
    return true;
}
