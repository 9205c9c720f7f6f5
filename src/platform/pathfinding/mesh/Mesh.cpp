/*
 * Answers where a shape may stand, move and find a path on a mesh's ground, by treating the shape
 * as a point and growing the walls and agents by its outline instead. The interface calls look
 * pointers up among the live objects and hand over to internal queries, which also take an agent
 * to ignore. Those queries gather obstacle fields through GatherFields and test points, lines or
 * whole searches against them. Grown walls, grown agent outlines, working buffers and the last
 * place found clear are kept in the mesh between calls, so whatever destroys a shape, agent,
 * context or set must also drop what was kept for it.
 */
#include "platform/pathfinding/mesh/Mesh.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_set>

#include "platform/pathfinding/Agent.h"
#include "platform/pathfinding/AgentCollection.h"
#include "platform/pathfinding/CollisionResult.h"
#include "platform/pathfinding/Context.h"
#include "platform/pathfinding/PathEngine.h"
#include "platform/pathfinding/Shape.h"
#include "platform/pathfinding/search/ObstacleSet.h"
#include "platform/pathfinding/search/Path.h"
#include "platform/pathfinding/search/PathCodec.h"
#include "platform/pathfinding/search/PathSearch.h"

namespace pathfinding {

namespace {

Vec2 PointOf(const cPosition& position)
{
    return {position.x, position.y};
}

// Takes 64-bit values so that a target outside the 32-bit range can be held before it is clamped.
// Each axis is clamped on its own, so a line towards the result may run in a slightly different
// direction than one towards the original target.
Vec2 ClampToRange(int64_t x, int64_t y)
{
    return {int32_t(std::clamp<int64_t>(x, -kMaxCoordinate, kMaxCoordinate)),
            int32_t(std::clamp<int64_t>(y, -kMaxCoordinate, kMaxCoordinate))};
}

Box PointBox(Vec2 p)
{
    return {p.x, p.y, p.x, p.y};
}

// A box around a Hermite curve from p0 to p1 with the tangents m0 and m1 and around the integer
// points it is rounded to: the curve stays within the hull of its Bezier control points p0,
// p0 + m0 / 3, p1 - m1 / 3 and p1.
Box HermiteBox(Vec2 p0, Vec2 p1, std::pair<double, double> m0, std::pair<double, double> m1)
{
    // For p0.x = 0, p1.x = 30 and both tangents 30, the control points are 0, 10, 20 and 30, and
    // the box runs from -1 to 31 on that axis.
    const double xs[4] = {double(p0.x), p0.x + m0.first / 3, p1.x - m1.first / 3, double(p1.x)};
    const double ys[4] = {double(p0.y), p0.y + m0.second / 3, p1.y - m1.second / 3, double(p1.y)};
    const auto [minX, maxX] = std::minmax_element(std::begin(xs), std::end(xs));
    const auto [minY, maxY] = std::minmax_element(std::begin(ys), std::end(ys));
    // Converting a double that does not fit in an int32_t is undefined, and long tangents can push
    // a control point that far out, so the value is clamped first.
    auto toInt = [](double v) {
        return int32_t(std::clamp(v, double(INT32_MIN), double(INT32_MAX)));
    };
    // The extra unit on each side leaves room for the rounding of curve points to integers, which
    // can carry a point just past the exact hull.
    return {toInt(std::floor(*minX) - 1), toInt(std::floor(*minY) - 1), toInt(std::ceil(*maxX) + 1),
            toInt(std::ceil(*maxY) + 1)};
}

} // namespace

Mesh::Mesh(PathEngine& engine, GroundMesh ground, bool allowCollisionWithoutPreprocess)
    : engine_(engine), ground_(std::move(ground)),
      allowCollisionWithoutPreprocess_(allowCollisionWithoutPreprocess)
{
}

Mesh::~Mesh()
{
    // Contexts and sets let go of their agents before the agents go.
    contexts_.clear();
    sets_.clear();
    agents_.clear();
}

void Mesh::destroy()
{
    engine_.DestroyMesh(this);
}

int32_t Mesh::get3DFaceConnection(int32_t face, int32_t edge) const
{
    return ground_.Connection(face, edge);
}

// The outputs are written on every path: a face or corner out of range gives zeros and never
// reaches the ground's lists.
void Mesh::get3DFaceVertex(int32_t face, int32_t corner, int32_t& x, int32_t& y, float& z) const
{
    if (face < 0 || face >= ground_.FaceCount() || corner < 0 || corner > 2)
    {
        x = y = 0;
        z = 0.0f;
        return;
    }
    const Vec2 v = ground_.Corner(face, corner);
    x = v.x;
    y = v.y;
    z = ground_.CornerZ(face, corner);
}

// The height picks between floors that lie above each other: with ground at 0 and at 300 under the
// point, z = 350 gives the upper face and z = 299 the lower one. A point out of range keeps its x
// and y and gets cell -1.
cPosition Mesh::positionFor3DPoint(int32_t x, int32_t y, int32_t z) const
{
    if (!InCoordinateRange(x, y))
    {
        return {x, y, -1};
    }
    return {x, y, ground_.LocateBelow({x, y}, double(z))};
}

cPosition Mesh::positionFor3DPointF(float x, float y, float z) const
{
    const float limit = float(kMaxCoordinate);
    // Written as a negated test so that NaN is refused too, since every comparison with it is
    // false. It must come before the rounding, whose result is only meaningful for values that
    // fit.
    if (!(std::fabs(x) <= limit && std::fabs(y) <= limit && std::isfinite(z)))
    {
        return {};
    }
    // lround takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    const Vec2 p{int32_t(std::lround(x)), int32_t(std::lround(y))};
    return {p.x, p.y, ground_.LocateBelow(p, double(z))};
}

// The cell is checked before FaceContains, which indexes the corner list without a check of its
// own. Points on an edge or corner count as inside, so a point on a shared edge is valid with
// either face as its cell.
bool Mesh::isValidPosition(const cPosition& position) const
{
    return position.cell >= 0 && position.cell < ground_.FaceCount() &&
           InCoordinateRange(position.x, position.y) &&
           ground_.FaceContains(position.cell, PointOf(position));
}

int32_t Mesh::getSurfaceType(const cPosition& position) const
{
    return isValidPosition(position) ? ground_.SurfaceType(position.cell) : -1;
}

int32_t Mesh::get3DFaceIndex(const cPosition& position) const
{
    return isValidPosition(position) ? position.cell : -1;
}

// Writes three floats. For an invalid position the normal points straight up, so the caller still
// gets a vector of length 1.
void Mesh::getGroundNormal(const cPosition& position, float* normal) const
{
    if (!isValidPosition(position))
    {
        normal[0] = normal[1] = 0.0f;
        normal[2] = 1.0f;
        return;
    }
    ground_.Normal(position.cell, normal);
}

// An invalid position gives 0, which is also a possible ground height; callers that must tell the
// two apart have to ask isValidPosition.
float Mesh::heightAtPosition(const cPosition& position) const
{
    return isValidPosition(position)
               ? float(ground_.HeightAt(position.cell, position.x, position.y))
               : 0.0f;
}

// The line itself is not followed: the start only has to be valid, and the result is whichever
// face Locate finds under the end. Where floors overlap, that need not be the floor the start is
// on.
int32_t Mesh::getCellForEndOfLine(const cPosition& start, int32_t x, int32_t y) const
{
    if (!isValidPosition(start) || !InCoordinateRange(x, y))
    {
        return -1;
    }
    return ground_.Locate({x, y});
}

void Mesh::preprocessCollision(iShape* shape, const char* const*)
{
    if (const Shape* found = FindShape(shape))
    {
        // The flag has to be set before the walls are asked for, because FindWalls refuses a shape
        // without it unless the mesh allows collision without preprocess. Building the walls here
        // spares the first query that work.
        preprocess_[found->Id()].collision = true;
        Walls(*found);
    }
}

// Collision is prepared first, so a shape with the pathfinding flag has the collision flag as
// well.
void Mesh::preprocessPathfinding(iShape* shape, const char* const* attributes)
{
    preprocessCollision(shape, attributes);
    if (const Shape* found = FindShape(shape))
    {
        preprocess_[found->Id()].pathfinding = true;
    }
}

// Only the pathfinding flag goes; the collision flag and the grown walls stay, so collision
// queries go on working.
void Mesh::releasePathfindingPreprocess(iShape* shape)
{
    if (const Shape* found = FindShape(shape))
    {
        auto it = preprocess_.find(found->Id());
        if (it != preprocess_.end())
        {
            it->second.pathfinding = false;
        }
    }
}

void Mesh::releasePreprocess(iShape* shape)
{
    if (const Shape* found = FindShape(shape))
    {
        preprocess_.erase(found->Id());
        walls_.erase(found->Id());
        // Erasing the entry frees the field that lastWalls_ may point to, so the shortcut has to
        // go with it. The remembered clear place is dropped too, since it rested on those walls.
        lastWalls_ = nullptr;
        cleared_ = {};
    }
}

// Reports the flag alone. On a mesh that allows collision without preprocess this can be false for
// a shape whose collision queries still work.
bool Mesh::CanCollide(const Shape& shape) const
{
    auto it = preprocess_.find(shape.Id());
    return it != preprocess_.end() && it->second.collision;
}

bool Mesh::CanPathfind(const Shape& shape) const
{
    auto it = preprocess_.find(shape.Id());
    return it != preprocess_.end() && it->second.pathfinding;
}

bool Mesh::shapeCanCollide(iShape* shape) const
{
    const Shape* found = FindShape(shape);
    return found != nullptr && CanCollide(*found);
}

bool Mesh::shapeCanPathfind(iShape* shape) const
{
    const Shape* found = FindShape(shape);
    return found != nullptr && CanPathfind(*found);
}

// The mesh owns the agent and the caller gets a plain pointer, valid until DestroyAgent or the end
// of the mesh. The agent is handed a shared pointer to its shape, not just a reference.
iAgent* Mesh::placeAgent(iShape* shape, const cPosition& position)
{
    std::shared_ptr<Shape> found = engine_.LiveShape(shape);
    if (!found || !isValidPosition(position))
    {
        return nullptr;
    }
    auto agent = std::make_unique<Agent>(*this, std::move(found), position);
    Agent* raw = agent.get();
    // Keyed by address, so FindAgent can look up any pointer by comparing it, without reading what
    // it points to.
    agents_.emplace(raw, std::move(agent));
    return raw;
}

iContext* Mesh::newContext()
{
    auto context = std::make_unique<Context>(*this);
    Context* raw = context.get();
    contexts_.emplace(raw, std::move(context));
    // Counted up here and in DestroyContext, so a remembered number that still matches means that
    // no context has come or gone since.
    ++contextGeneration_;
    return raw;
}

iObstacleSet* Mesh::newObstacleSet()
{
    auto set = std::make_unique<ObstacleSet>(*this);
    ObstacleSet* raw = set.get();
    sets_.emplace(raw, std::move(set));
    return raw;
}

// An unknown shape counts as colliding. An unknown context is treated like none, which leaves only
// the walls to test against.
bool Mesh::testPointCollision(iShape* shape, iContext* context, const cPosition& position) const
{
    const Shape* found = FindShape(shape);
    return found == nullptr || PointCollides(*found, FindContext(context), position, nullptr);
}

// The end must be a valid position, cell included, but after that only its x and y are used.
bool Mesh::testLineCollision(iShape* shape, iContext* context, const cPosition& start,
                             const cPosition& end) const
{
    const Shape* found = FindShape(shape);
    int32_t cell = -1;
    return found == nullptr || !isValidPosition(end) ||
           LineCollides(*found, FindContext(context), start, end.x, end.y, cell, nullptr);
}

bool Mesh::testLineCollision_XY(iShape* shape, iContext* context, const cPosition& start, int32_t x,
                                int32_t y, int32_t& cell) const
{
    cell = -1;
    const Shape* found = FindShape(shape);
    return found == nullptr ||
           LineCollides(*found, FindContext(context), start, x, y, cell, nullptr);
}

// Null stands both for a clear line and for a query that could not be made. A cell of 0 or more
// comes only with a clear line that ends on the ground. A returned result belongs to the caller.
iCollisionResult* Mesh::firstCollision(iShape* shape, iContext* context, const cPosition& start,
                                       int32_t x, int32_t y, int32_t& cell) const
{
    cell = -1;
    const Shape* found = FindShape(shape);
    return found == nullptr
               ? nullptr
               : FirstCollision(*found, FindContext(context), start, x, y, cell, nullptr);
}

cPosition Mesh::findClosestUnobstructedPoint(iShape* shape, iContext* context,
                                             const cPosition& position,
                                             int32_t maximumDistance) const
{
    const Shape* found = FindShape(shape);
    if (found == nullptr)
    {
        return {position.x, position.y, -1};
    }
    return ClosestUnobstructed(*found, FindContext(context), position, maximumDistance, nullptr);
}

iPath* Mesh::findShortestPath(iShape* shape, iContext* context, const cPosition& start,
                              const cPosition& goal) const
{
    const Shape* found = FindShape(shape);
    return found == nullptr
               ? nullptr
               : ShortestPath(*found, FindContext(context), start, goal, nullptr, nullptr);
}

iPath* Mesh::findPathAway(iShape* shape, iContext* context, const cPosition& start,
                          const cPosition& awayFrom, int32_t distance) const
{
    return findPathAwayLimited(shape, context, start, awayFrom, distance, nullptr);
}

iPath* Mesh::findPathAwayLimited(iShape* shape, iContext* context, const cPosition& start,
                                 const cPosition& awayFrom, int32_t distance,
                                 iQueryCallBack* callBack) const
{
    const Shape* found = FindShape(shape);
    return found == nullptr ? nullptr
                            : PathAway(*found, FindContext(context), start, awayFrom, distance,
                                       callBack, nullptr);
}

void Mesh::savePath(iPath* path, iOutputStream* stream) const
{
    // Every path the library hands out is a Path; anything else has no saved form.
    const auto* own = dynamic_cast<const Path*>(path);
    if (own == nullptr || stream == nullptr)
    {
        return;
    }
    const std::string bytes = PathCodec::Encode(*own);
    stream->put(bytes.data(), uint32_t(bytes.size()));
}

iPath* Mesh::loadPath(const char* data, uint32_t dataSize) const
{
    // The terminating zero is counted by the size but is not part of the saved bytes.
    std::optional<PathCodec::Decoded> decoded;
    // The size is tested before the last byte is read, so empty data falls through to the error
    // below instead of reading in front of the buffer.
    if (data != nullptr && dataSize > 0 && data[dataSize - 1] == '\0')
    {
        decoded = PathCodec::Decode(reinterpret_cast<const uint8_t*>(data), dataSize - 1);
    }
    // One position that is off the ground, or whose cell does not hold it, refuses the whole path.
    // A path saved on another mesh is therefore turned away unless all its positions happen to be
    // valid here.
    const bool onMesh =
        decoded && std::all_of(decoded->positions.begin(), decoded->positions.end(),
                               [this](const cPosition& p) { return isValidPosition(p); });
    if (!onMesh)
    {
        engine_.ReportError("NonFatal", "The saved path is damaged or does not lie on this mesh.");
        return nullptr;
    }
    auto* path = new Path(std::move(decoded->positions));
    // The fractions are part of the place reached, so a precise Advance goes on from the same spot
    // after loading.
    path->fractionX = decoded->fractionX;
    path->fractionY = decoded->fractionY;
    return path;
}

Agent* Mesh::FindAgent(const iAgent* agent) const
{
    auto it = agents_.find(agent);
    return it != agents_.end() ? it->second.get() : nullptr;
}

Context* Mesh::FindContext(const iContext* context) const
{
    // Queries tend to repeat the same context, so the last hit is answered without a map lookup.
    // Null never takes the shortcut, and a failed lookup leaves the remembered pair as it was.
    // DestroyContext must clear the pair.
    if (context != nullptr && context == lastContextKey_)
    {
        return lastContext_;
    }
    auto it = contexts_.find(context);
    if (it == contexts_.end())
    {
        return nullptr;
    }
    lastContextKey_ = context;
    lastContext_ = it->second.get();
    return lastContext_;
}

ObstacleSet* Mesh::FindObstacleSet(const iObstacleSet* set) const
{
    auto it = sets_.find(set);
    return it != sets_.end() ? it->second.get() : nullptr;
}

const Shape* Mesh::FindShape(const iShape* shape) const
{
    return engine_.FindShape(shape);
}

void Mesh::DestroyAgent(Agent* agent)
{
    // The remembered place is tied to the agent's address, which a later agent may be given, so it
    // has to go before the agent does.
    if (agent == cleared_.agent)
    {
        cleared_ = {};
    }
    agents_.erase(agent);
}

void Mesh::DestroyContext(Context* context)
{
    // Without this, FindContext would go on handing out the destroyed context for its old address.
    if (context == lastContext_)
    {
        lastContextKey_ = nullptr;
        lastContext_ = nullptr;
    }
    contexts_.erase(context);
    ++contextGeneration_;
    // A collection made later may take the address of the context's own.
    cleared_ = {};
}

void Mesh::DestroyObstacleSet(ObstacleSet* set)
{
    cleared_ = {};
    sets_.erase(set);
}

// The query shape overlaps an obstacle just when its point lies inside the obstacle's outline
// summed with the reflected query outline. A square reaching 5 to each side and a query square
// reaching 3 give a square reaching 8. The polygon is relative to the obstacle's own point, and
// the span views the cached copy, which ForgetShapes removes.
std::span<const Vec2> Mesh::Expanded(const Shape& obstacle, const Shape& query) const
{
    // The obstacle's id fills the upper 32 bits and the query's the lower, so the pair 3, 5 and
    // the pair 5, 3 get different entries. ForgetShapes takes the key apart the same way.
    const uint64_t key = (uint64_t(obstacle.Id()) << 32) | query.Id();
    auto it = expanded_.find(key);
    if (it == expanded_.end())
    {
        it = expanded_.emplace(key, MinkowskiSum(obstacle.Outline(), query.Reflected())).first;
    }
    return it->second;
}

void Mesh::FinishSearchField(ObstacleField& field) const
{
    field.Finish(true, [this](Vec2 p) { return OnGround(p); });
}

// The field is built on first use and kept. Its address stays the same while other shapes are
// added, because the map holds it through a unique_ptr, so callers may keep the pointer until the
// shape is released or forgotten.
const ObstacleField* Mesh::FindWalls(const Shape& shape) const
{
    auto it = walls_.find(shape.Id());
    if (it != walls_.end())
    {
        lastWallsShape_ = shape.Id();
        lastWalls_ = it->second.get();
        return lastWalls_;
    }
    if (!allowCollisionWithoutPreprocess_ && !CanCollide(shape))
    {
        engine_.ReportError("NonFatal", "Collision preprocess is missing for the query shape.");
        return nullptr;
    }
    auto field = std::make_unique<ObstacleField>();
    for (const auto& [a, b] : ground_.Walls())
    {
        const Vec2 wall[2] = {a, b};
        // A wall is a polygon of two points: from (0, 0) to (100, 0), a square shape reaching 5 to
        // each side turns it into the rectangle from (-5, -5) to (105, 5). The sum is already in
        // mesh coordinates, hence the zero offset, and the null agent means that no ignored agent
        // ever matches a wall.
        field->AddPolygon(MinkowskiSum(wall, shape.Reflected()), {0, 0}, nullptr);
    }
    FinishSearchField(*field);
    return walls_.emplace(shape.Id(), std::move(field)).first->second.get();
}

// Fills the list with the walls first and then what the context adds; false only when the walls
// are refused. The list holds pointers, one of which may be to the shared scratch field, so it is
// good only until the next call of this method.
bool Mesh::GatherFields(const Shape& shape, const Context* context, const Box& area, bool forSearch,
                        FieldList& fields) const
{
    fields.clear();
    const ObstacleField* walls = Walls(shape);
    if (walls == nullptr)
    {
        return false;
    }
    fields.push_back(walls);
    if (context == nullptr)
    {
        return true;
    }
    // Left empty by most queries: clearing it again would only renew its stamp.
    if (!scratch_.Empty())
    {
        scratch_.Clear();
    }
    // An agent outside the area can still touch the shape while the shape's point is inside it, so
    // the box is widened by how far the shape extends.
    const Box near = area.Grown(shape.Reach());
    context->ForEachCollection([&](const AgentCollection& collection) {
        if (forSearch)
        {
            // A search takes the whole field of each collection, empty ones included, and pays no
            // heed to the area. That is why Search can pass an empty box.
            fields.push_back(&collection.FieldFor(shape));
            return;
        }
        // A collision query has nothing to meet in an empty collection.
        if (collection.Size() == 0)
        {
            return;
        }
        // A field the collection already has for this shape is used as it is. Otherwise only the
        // agents near the area go into the scratch field, which costs less than building a field
        // of the whole collection for one query.
        if (const ObstacleField* current = collection.CurrentField(shape))
        {
            fields.push_back(current);
            return;
        }
        nearAgents_.clear();
        collection.CollectNear(near, nearAgents_);
        for (Agent* agent : nearAgents_)
        {
            // The outline is relative to the obstacle's point, so it is placed there, and the
            // agent goes with it so that it can be ignored or named in a result.
            scratch_.AddPolygon(Expanded(agent->GetShape(), shape), agent->Point(), agent);
        }
    });
    if (!scratch_.Empty())
    {
        // Done once after the last collection, as the scratch field gathers near agents from
        // several collections together.
        scratch_.Finish(false);
        fields.push_back(&scratch_);
    }
    return true;
}

bool Mesh::Blocked(const FieldList& fields, Vec2 p, const Agent* ignore)
{
    return std::any_of(fields.begin(), fields.end(),
                       [&](const ObstacleField* f) { return f->PolygonAt(p, ignore) >= 0; });
}

bool Mesh::SegmentBlocked(std::span<const ObstacleField* const> fields, Vec2 a, Vec2 b,
                          const Agent* ignore)
{
    return std::any_of(fields.begin(), fields.end(),
                       [&](const ObstacleField* f) { return f->SegmentBlocked(a, b, ignore); });
}

// An agent's own position is accepted without locating it again; any other position has to pass
// the full check.
bool Mesh::ValidPlace(const cPosition& position, const Agent* agent) const
{
    return (agent != nullptr && position == agent->getPosition()) || isValidPosition(position);
}

bool Mesh::FreeAt(const FieldList& fields, Vec2 p, const Agent* ignore) const
{
    return InCoordinateRange(p.x, p.y) && OnGround(p) && !Blocked(fields, p, ignore);
}

// Whatever prevents an answer counts as a collision: an invalid place, or walls that are refused.
// The remembered clear place is tried first because it spares gathering the fields altogether.
bool Mesh::PointCollides(const Shape& shape, const Context* context, const cPosition& position,
                         const Agent* ignore) const
{
    if (KnownClear(shape, context, position, ignore))
    {
        return false;
    }
    if (!ValidPlace(position, ignore))
    {
        return true;
    }
    FieldList fields;
    const Vec2 p = PointOf(position);
    return !GatherFields(shape, context, PointBox(p), false, fields) || Blocked(fields, p, ignore);
}

// The cell is set before the obstacles are tested, so a blocked line can still report the face
// under its end. An end off the ground collides without gathering any fields.
bool Mesh::LineCollides(const Shape& shape, const Context* context, const cPosition& start,
                        int32_t x, int32_t y, int32_t& cell, const Agent* ignore) const
{
    cell = -1;
    if (!ValidPlace(start, ignore) || !InCoordinateRange(x, y))
    {
        return true;
    }
    cell = ground_.Locate({x, y});
    return cell < 0 || GroundLineCollides(shape, context, PointOf(start), {x, y}, ignore);
}

bool Mesh::GroundLineCollides(const Shape& shape, const Context* context, Vec2 a, Vec2 b,
                              const Agent* ignore) const
{
    FieldList fields;
    return !GatherFields(shape, context, BoxOfSegment(a, b), false, fields) ||
           SegmentBlocked(fields, a, b, ignore);
}

iCollisionResult* Mesh::FirstCollision(const Shape& shape, const Context* context,
                                       const cPosition& start, int32_t x, int32_t y, int32_t& cell,
                                       const Agent* ignore) const
{
    cell = -1;
    if (!ValidPlace(start, ignore))
    {
        return nullptr;
    }
    const Vec2 a = PointOf(start);
    // A target beyond any mesh is brought in range; the line still leaves the mesh.
    const Vec2 b = ClampToRange(x, y);
    FieldList fields;
    if (!GatherFields(shape, context, BoxOfSegment(a, b), false, fields))
    {
        return nullptr;
    }
    ObstacleField::Hit hit;
    const ObstacleField* hitField = nullptr;
    for (const ObstacleField* field : fields)
    {
        // The hit is carried from field to field and the last field to return true is taken as its
        // owner. This relies on FirstHit returning true only when it replaces the hit with an
        // earlier one.
        if (field->FirstHit(a, b, ignore, hit))
        {
            hitField = field;
        }
    }
    if (hitField == nullptr)
    {
        // Clear of obstacles does not mean that the end is on the ground, so the cell may be -1
        // here too.
        cell = ground_.Locate(b);
        // The line, even one of no length, enters any obstacle whose inside holds its end.
        if (ignore != nullptr && &shape == &ignore->GetShape() && cell >= 0 && b == Vec2{x, y})
        {
            // Kept only for the agent's own shape, an end on the ground and a target that was not
            // clamped. A PointCollides for the same agent at this place can then be answered by
            // KnownClear.
            RememberCleared(*ignore, context, {b.x, b.y, cell});
        }
        return nullptr;
    }
    const std::span<const Vec2> polygon = hitField->Polygon(size_t(hit.polygon));
    const Vec2 v = polygon[size_t(hit.entry.edge)];
    // The edge number is that of its first corner, and the remainder closes the outline: edge 3 of
    // a polygon with four corners runs from corner 3 to corner 0.
    const Vec2 w = polygon[(size_t(hit.entry.edge) + 1) % polygon.size()];
    // Reported with the blocked side on the right.
    const int32_t line[4] = {w.x, w.y, v.x, v.y};
    return new CollisionResult(line, hitField->PolygonAgent(size_t(hit.polygon)));
}

cPosition Mesh::ClosestUnobstructed(const Shape& shape, const Context* context,
                                    const cPosition& position, int32_t maximumDistance,
                                    const Agent* ignore) const
{
    const Vec2 p = PointOf(position);
    if (maximumDistance < 0 || !InCoordinateRange(p.x, p.y))
    {
        return {p.x, p.y, -1};
    }
    // Beyond this a larger distance reaches no further valid point, and the limit keeps the sums
    // with the coordinates small.
    const int32_t reach = std::min(maximumDistance, kMaxCoordinate);
    FieldList fields;
    // The margin covers rounding: a spot on an outline may lie just outside the reach while an
    // integer point next to it, less than 1 away on each axis, is still within it.
    const Box area = PointBox(p).Grown(reach + 2);
    if (!GatherFields(shape, context, area, false, fields))
    {
        return {p.x, p.y, -1};
    }
    if (FreeAt(fields, p, ignore))
    {
        return PositionAt(p);
    }
    // The nearest free point lies on an outline: at a corner, at the foot of the perpendicular
    // to an edge, or where two outlines cross. The integer points around those are tried in
    // order of distance.
    std::vector<std::span<const Vec2>> polygons;
    for (const ObstacleField* field : fields)
    {
        field->ForEachPolygonIn(area, [&](size_t index) {
            // The ignored agent's own outline is left out, since it blocks nothing and its edges
            // would only add useless spots.
            if (ignore == nullptr || field->PolygonAgent(index) != ignore)
            {
                polygons.push_back(field->Polygon(index));
            }
        });
    }
    std::vector<std::pair<double, double>> spots;
    for (const auto& polygon : polygons)
    {
        const size_t n = polygon.size();
        for (size_t i = 0; i < n; ++i)
        {
            const Vec2 v = polygon[i];
            const Vec2 w = polygon[(i + 1) % n];
            spots.emplace_back(v.x, v.y);
            const double lengthSquared = double(Dot(w - v, w - v));
            // The share of the edge at which the perpendicular from p meets it, held to the edge's
            // ends. For v = (0, 0), w = (10, 0) and p = (3, 4) it is 30 / 100 = 0.3, which gives
            // the spot (3, 0).
            const double t = std::clamp(double(Dot(p - v, w - v)) / lengthSquared, 0.0, 1.0);
            spots.emplace_back(v.x + t * (w.x - v.x), v.y + t * (w.y - v.y));
        }
    }
    // Every pair of polygons is compared edge by edge, so the work grows with the square of their
    // number; 64 polygons make at most 2016 pairs. Polygons past the limit still give their
    // corners and feet, but no crossings. Those of the walls come first in the list.
    constexpr size_t kMaxCrossingPolygons = 64;
    for (size_t i = 0; i < std::min(polygons.size(), kMaxCrossingPolygons); ++i)
    {
        for (size_t j = i + 1; j < std::min(polygons.size(), kMaxCrossingPolygons); ++j)
        {
            const auto& a = polygons[i];
            const auto& b = polygons[j];
            for (size_t k = 0; k < a.size(); ++k)
            {
                const Vec2 a0 = a[k];
                const Vec2 a1 = a[(k + 1) % a.size()];
                for (size_t m = 0; m < b.size(); ++m)
                {
                    const Vec2 b0 = b[m];
                    const Vec2 b1 = b[(m + 1) % b.size()];
                    const double den = double(Cross(a1 - a0, b1 - b0));
                    // Parallel edges have no single crossing. Where they overlap, the ends of the
                    // overlap are corners and already among the spots.
                    if (den == 0.0)
                    {
                        continue;
                    }
                    // s and u are the shares along the two edges, and both must be from 0 to 1 for
                    // the edges to meet. For (0, 0) to (10, 0) and (4, -2) to (4, 6), den is 80, s
                    // is 32 / 80 = 0.4 and u is 20 / 80 = 0.25, so they cross at (4, 0).
                    const double s = double(Cross(b0 - a0, b1 - b0)) / den;
                    const double u = double(Cross(b0 - a0, a1 - a0)) / den;
                    if (s >= 0.0 && s <= 1.0 && u >= 0.0 && u <= 1.0)
                    {
                        spots.emplace_back(a0.x + s * (a1.x - a0.x), a0.y + s * (a1.y - a0.y));
                    }
                }
            }
        }
    }
    const double limit = double(reach) * reach;
    std::vector<std::pair<double, Vec2>> candidates;
    for (const auto& [sx, sy] : spots)
    {
        // Gives up to four integer points around the spot. A whole coordinate has the same floor
        // and ceiling, so points can repeat, which costs a second test at most.
        for (const double cx : {std::floor(sx), std::ceil(sx)})
        {
            for (const double cy : {std::floor(sy), std::ceil(sy)})
            {
                const double dx = cx - p.x;
                const double dy = cy - p.y;
                const double d = dx * dx + dy * dy;
                if (d <= limit && InCoordinateRange(int64_t(cx), int64_t(cy)))
                {
                    candidates.push_back({d, Vec2{int32_t(cx), int32_t(cy)}});
                }
            }
        }
    }
    // Points at the same distance are ordered by x and then y, so the answer does not depend on
    // the order in which fields and polygons were gathered.
    std::sort(candidates.begin(), candidates.end(), [](const auto& l, const auto& r) {
        return l.first < r.first ||
               (l.first == r.first &&
                (l.second.x < r.second.x || (l.second.x == r.second.x && l.second.y < r.second.y)));
    });
    for (const auto& candidate : candidates)
    {
        // A point next to one outline may lie inside another or off the ground, so each is tested
        // against everything. The first to pass is the nearest of the candidates.
        if (FreeAt(fields, candidate.second, ignore))
        {
            return PositionAt(candidate.second);
        }
    }
    return {p.x, p.y, -1};
}

iPath* Mesh::MakePath(const std::vector<Vec2>& points, const cPosition& start) const
{
    std::vector<cPosition> positions;
    positions.reserve(points.size());
    for (Vec2 p : points)
    {
        // The start keeps the cell the caller gave. PositionAt sees only x and y and could not
        // tell which of several overlapping floors was meant.
        positions.push_back(p == PointOf(start) ? start : PositionAt(p));
    }
    return new Path(std::move(positions));
}

// Shared by both kinds of search; the cheap refusals come before the fields are gathered. When
// moving away, the target is the place to get away from, so it may lie outside the region or
// inside an obstacle, while a goal may not.
iPath* Mesh::Search(const Shape& shape, const Context* context, const cPosition& start,
                    const Agent* ignore, bool away, Vec2 target, int32_t distance,
                    iQueryCallBack* callBack) const
{
    if (!CanPathfind(shape))
    {
        engine_.ReportError("NonFatal", "Pathfinding preprocess is missing for the query shape.");
        return nullptr;
    }
    // Unlike the collision queries, a search makes no exception for an agent's own position: it
    // must pass the full check.
    if (!isValidPosition(start))
    {
        return nullptr;
    }
    SearchSpace space;
    space.ignore = ignore;
    if (context != nullptr && context->HasRegion())
    {
        space.hasRegion = true;
        space.region = context->Region();
        if (!space.region.Contains(PointOf(start)) || (!away && !space.region.Contains(target)))
        {
            return nullptr;
        }
    }
    FieldList fields;
    if (!GatherFields(shape, context, {}, true, fields) ||
        Blocked(fields, PointOf(start), ignore) || (!away && Blocked(fields, target, ignore)))
    {
        return nullptr;
    }
    // The space only views the local field list, so the search must not outlive this call.
    space.fields = fields.Span();
    space.onGround = [this](Vec2 p) { return OnGround(p); };
    // The corner graphs and the working buffers belong to the mesh, so that later searches can use
    // them again.
    PathSearch search(space, cornerGraphs_, searchScratch_);
    std::vector<Vec2> points;
    const bool found = away ? search.Away(PointOf(start), target, distance, callBack, points)
                            : search.Shortest(PointOf(start), target, callBack, points);
    return found ? MakePath(points, start) : nullptr;
}

iPath* Mesh::ShortestPath(const Shape& shape, const Context* context, const cPosition& start,
                          const cPosition& goal, iQueryCallBack* callBack,
                          const Agent* ignore) const
{
    if (!isValidPosition(goal))
    {
        return nullptr;
    }
    return Search(shape, context, start, ignore, false, PointOf(goal), 0, callBack);
}

// The place to get away from need not be on the ground, only in range. A negative distance counts
// as 0.
iPath* Mesh::PathAway(const Shape& shape, const Context* context, const cPosition& start,
                      const cPosition& awayFrom, int32_t distance, iQueryCallBack* callBack,
                      const Agent* ignore) const
{
    if (!InCoordinateRange(awayFrom.x, awayFrom.y))
    {
        return nullptr;
    }
    return Search(shape, context, start, ignore, true, PointOf(awayFrom), std::max(distance, 0),
                  callBack);
}

int32_t Mesh::CollidingAgents(const Agent& agent, const Context* context, iAgent** buffer,
                              int32_t bufferSize) const
{
    if (context == nullptr || buffer == nullptr || bufferSize <= 0)
    {
        return 0;
    }
    std::vector<Agent*> near;
    context->ForEachCollection([&](const AgentCollection& collection) {
        collection.CollectNear(agent.Footprint(), near);
    });
    // An agent can be a member of several collections and be gathered more than once; sorting
    // brings the copies together for unique. The order is that of addresses, so a buffer that is
    // too small gets an arbitrary part of the agents, not the nearest.
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    int32_t count = 0;
    for (Agent* other : near)
    {
        // The outline is relative to the other agent's point, so the difference of the two points
        // is tested. With squares reaching 5 and 3, agents at (100, 50) and (107, 50) collide, as
        // 7 is within the 8 of the grown outline.
        if (other != &agent && count < bufferSize &&
            PointInside(Expanded(other->GetShape(), agent.GetShape()),
                        agent.Point() - other->Point()))
        {
            buffer[count++] = other;
        }
    }
    return count;
}

// Moves the agent along the path and cuts off the part walked. On a collision the result is
// returned and both agent and path stay as they were. Null means that the move was made or that
// none was possible.
iCollisionResult* Mesh::Advance(Agent& agent, Path& path, float distance, const Context* context,
                                bool precise, float& fractionX, float& fractionY) const
{
    std::vector<cPosition>& positions = path.Positions();
    fractionX = path.fractionX;
    fractionY = path.fractionY;
    // Written as a negated comparison so that a distance of NaN also moves nothing.
    if (positions.size() < 2 || !(distance > 0.0f))
    {
        return nullptr;
    }
    // Walk the legs from the exact place reached so far.
    double cx = positions[0].x + (precise ? path.fractionX : 0.0f);
    double cy = positions[0].y + (precise ? path.fractionY : 0.0f);
    double remaining = distance;
    size_t reached = 0;
    // On the path (0, 0), (3, 4), (3, 14) a distance of 8 uses 5 on the first leg and 3 of the 10
    // on the second, ending at (3, 7) with reached = 1. The rest never turns negative, so a leg of
    // no length is passed over and never divided by.
    while (reached + 1 < positions.size())
    {
        const cPosition& next = positions[reached + 1];
        const double leg = std::hypot(next.x - cx, next.y - cy);
        if (remaining < leg)
        {
            cx += (next.x - cx) * remaining / leg;
            cy += (next.y - cy) * remaining / leg;
            break;
        }
        remaining -= leg;
        cx = next.x;
        cy = next.y;
        ++reached;
    }
    const bool atEnd = reached + 1 == positions.size();
    // With precise set, the place is rounded down and the remainder kept as a fraction: 3.7
    // becomes 3 and 0.7. Otherwise it is rounded to the nearest integer, here 4, and the remainder
    // is dropped.
    cPosition end =
        atEnd ? positions.back()
              : PositionAt(precise ? Vec2{int32_t(std::floor(cx)), int32_t(std::floor(cy))}
                                   : Vec2{int32_t(std::lround(cx)), int32_t(std::lround(cy))});
    // A point located on the ground needs no second check when the agent moves there.
    const bool located = !atEnd && end.cell >= 0;
    // Rounding can put the place just off the ground. The agent then stops at the last position it
    // passed, or does not move when it passed none.
    if (end.cell < 0)
    {
        if (reached == 0)
        {
            return nullptr;
        }
        end = positions[reached];
        cx = end.x;
        cy = end.y;
    }
    std::vector<Vec2>& legs = legs_;
    legs.resize(reached + 2);
    // The first leg starts where the agent stands, not at the path's first position, so the way
    // tested is the one it would really take.
    legs.front() = agent.Point();
    for (size_t i = 1; i <= reached; ++i)
    {
        legs[i] = PointOf(positions[i]);
    }
    legs.back() = PointOf(end);
    Box area;
    for (Vec2 p : legs)
    {
        area.Add(p);
    }
    FieldList fields;
    if (!GatherFields(agent.GetShape(), context, area, false, fields))
    {
        return nullptr;
    }
    // A leg that ends in an obstacle's inside enters it, so the end of a leg found free is
    // free of these fields.
    bool endChecked = false;
    for (size_t i = 1; i < legs.size(); ++i)
    {
        // Happens when the walk ends exactly on a position, which is then both the last one passed
        // and the end.
        if (legs[i] == legs[i - 1])
        {
            continue;
        }
        if (!SegmentBlocked(fields, legs[i - 1], legs[i], &agent))
        {
            endChecked = endChecked || legs[i] == legs.back();
            continue;
        }
        int32_t cell = -1;
        // The blocked leg is traced again for the edge and the agent that were hit. This gathers
        // the fields anew and may refill the scratch field, so the list above must not be used
        // afterwards.
        return FirstCollision(agent.GetShape(), context,
                              {legs[i - 1].x, legs[i - 1].y, ground_.Locate(legs[i - 1])},
                              legs[i].x, legs[i].y, cell, &agent);
    }
    // The path goes on from the end, or from the next position when the end is there.
    if (reached + 1 < positions.size() && PointOf(positions[reached + 1]) == PointOf(end))
    {
        // Rounding brought the end onto the next position, so that one becomes the first and no
        // leg of length zero is left.
        positions.erase(positions.begin(), positions.begin() + std::ptrdiff_t(reached + 1));
    }
    else
    {
        // Drops the positions before the last one passed and puts the end in its place: (0, 0),
        // (3, 4), (3, 14) walked to (3, 7) becomes (3, 7), (3, 14). At the end of the path a
        // single position remains, so the next call moves nothing.
        positions.erase(positions.begin(), positions.begin() + std::ptrdiff_t(reached));
        positions[0] = end;
    }
    path.fractionX = precise ? float(cx - end.x) : 0.0f;
    path.fractionY = precise ? float(cy - end.y) : 0.0f;
    fractionX = path.fractionX;
    fractionY = path.fractionY;
    if (located)
    {
        agent.MoveToChecked(end);
    }
    else
    {
        agent.moveTo(end);
    }
    // moveTo gives no answer that is looked at here, so the place is remembered only when the
    // agent really stands there.
    if (endChecked && agent.getPosition() == end)
    {
        RememberCleared(agent, context, end);
    }
    return nullptr;
}

// Records the place with the version of each collection it was tested against. The agent is set
// last and only when all collections fit, because KnownClear never matches while it is null,
// whatever the other fields hold.
void Mesh::RememberCleared(const Agent& agent, const Context* context,
                           const cPosition& position) const
{
    cleared_ = {};
    bool fits = true;
    if (context != nullptr)
    {
        context->ForEachCollection([&](const AgentCollection& collection) {
            if (cleared_.count == ClearedPlace::kCollections)
            {
                fits = false;
                return;
            }
            cleared_.collections[cleared_.count++] = {&collection, collection.Version()};
        });
    }
    if (fits)
    {
        cleared_.agent = &agent;
        cleared_.position = position;
    }
}

// True when an earlier test already covers this one. Each collection must be empty or be
// remembered with its present version: a place cleared against A at version 4 and B at 2 is still
// clear for a context with only A at 4, but not with A at 5. The walls need no version, since
// dropping them resets the record.
bool Mesh::KnownClear(const Shape& shape, const Context* context, const cPosition& position,
                      const Agent* ignore) const
{
    if (ignore == nullptr || ignore != cleared_.agent || &shape != &ignore->GetShape() ||
        !(position == cleared_.position))
    {
        return false;
    }
    bool known = true;
    if (context != nullptr)
    {
        const auto checked = cleared_.collections.begin();
        const auto checkedEnd = checked + std::ptrdiff_t(cleared_.count);
        context->ForEachCollection([&](const AgentCollection& collection) {
            known = known &&
                    (collection.Size() == 0 ||
                     std::find(checked, checkedEnd, std::pair{&collection, collection.Version()}) !=
                         checkedEnd);
        });
    }
    return known;
}

// Builds a new path and leaves the given one alone. Each leg is replaced by a curve if that curve
// is free, and otherwise stays straight.
iPath* Mesh::Curve(const Agent& agent, const Path& path, const Context* context, Vec2 startVector,
                   Vec2 endVector, int32_t sectionLength, float turnRatio1, float turnRatio2) const
{
    const std::vector<cPosition>& positions = path.Positions();
    const size_t n = positions.size();
    if (n < 2)
    {
        return nullptr;
    }
    // A ratio that is not finite counts as 0, which takes away that tangent instead of spoiling
    // every point computed from it.
    const double r1 = std::isfinite(turnRatio1) ? turnRatio1 : 0.0;
    const double r2 = std::isfinite(turnRatio2) ? turnRatio2 : 0.0;
    const double section = std::max(sectionLength, 1);
    // Unit directions at each position: the given vectors at the ends, else the legs' own.
    auto unit = [](double x, double y) {
        const double length = std::hypot(x, y);
        return length > 0.0 ? std::pair{x / length, y / length} : std::pair{0.0, 0.0};
    };
    // This and the other lists taken from members are buffers reused between calls to save
    // allocations; their old contents mean nothing.
    std::vector<std::pair<double, double>>& directions = curveDirections_;
    directions.resize(n);
    for (size_t i = 0; i < n; ++i)
    {
        const auto in =
            i > 0 ? unit(positions[i].x - positions[i - 1].x, positions[i].y - positions[i - 1].y)
                  : std::pair{0.0, 0.0};
        const auto out = i + 1 < n ? unit(positions[i + 1].x - positions[i].x,
                                          positions[i + 1].y - positions[i].y)
                                   : std::pair{0.0, 0.0};
        // The sum of the two unit directions halves the turn: coming in along (1, 0) and leaving
        // along (0, 1) gives about (0.71, 0.71). A path that turns straight back gives (0, 0), so
        // the curve has no tangent there.
        directions[i] = unit(in.first + out.first, in.second + out.second);
    }
    if (startVector.x != 0 || startVector.y != 0)
    {
        directions.front() = unit(startVector.x, startVector.y);
    }
    if (endVector.x != 0 || endVector.y != 0)
    {
        directions.back() = unit(endVector.x, endVector.y);
    }
    auto legLength = [&](size_t i) {
        return std::hypot(double(positions[i + 1].x) - positions[i].x,
                          double(positions[i + 1].y) - positions[i].y);
    };
    // The obstacles are gathered around the legs' curves, which may swing out far from the legs.
    std::vector<Box>& legBoxes = curveBoxes_;
    legBoxes.clear();
    Box area;
    for (size_t i = 0; i + 1 < n; ++i)
    {
        const double length = legLength(i);
        // The tangents must be the same as those used for the points below, or the box would no
        // longer hold the curve and obstacles on it would be missed.
        const Box& box = legBoxes.emplace_back(HermiteBox(
            PointOf(positions[i]), PointOf(positions[i + 1]),
            {directions[i].first * r1 * length, directions[i].second * r1 * length},
            {directions[i + 1].first * r2 * length, directions[i + 1].second * r2 * length}));
        area.Add({box.minX, box.minY});
        area.Add({box.maxX, box.maxY});
    }
    FieldList fields;
    if (!GatherFields(agent.GetShape(), context, area, false, fields))
    {
        return nullptr;
    }
    std::vector<cPosition>& curved = curved_;
    curved.assign(1, positions.front());
    for (size_t i = 0; i + 1 < n; ++i)
    {
        const cPosition& p0 = positions[i];
        const cPosition& p1 = positions[i + 1];
        const double length = legLength(i);
        // A leg of length 100 with sections of 30 gets 4 pieces. A leg of no length gets 0 steps,
        // so the loop below does not run.
        const int steps = int(std::min(std::ceil(length / section), 1024.0));
        // Only the fields with an obstacle near the curve can block a piece of it.
        std::vector<const ObstacleField*>& near = curveFields_;
        near.clear();
        std::copy_if(
            fields.begin(), fields.end(), std::back_inserter(near),
            [&](const ObstacleField* field) { return field->AnyPolygonIn(legBoxes[i], &agent); });
        // A Hermite curve between the two positions; it stays only when every piece is free.
        std::vector<cPosition>& pieces = curvePieces_;
        pieces.clear();
        Vec2 previous = PointOf(p0);
        bool free = true;
        for (int s = 1; s < steps && free; ++s)
        {
            const double t = double(s) / steps;
            // The four weights for the start, its tangent, the end and its tangent. At t = 0 only
            // the start counts and at t = 1 only the end; halfway they are 0.5, 0.125, 0.5 and
            // -0.125.
            const double h00 = 2 * t * t * t - 3 * t * t + 1;
            const double h10 = t * t * t - 2 * t * t + t;
            const double h01 = -2 * t * t * t + 3 * t * t;
            const double h11 = t * t * t - t * t;
            const double x = h00 * p0.x + h10 * directions[i].first * r1 * length + h01 * p1.x +
                             h11 * directions[i + 1].first * r2 * length;
            const double y = h00 * p0.y + h10 * directions[i].second * r1 * length + h01 * p1.y +
                             h11 * directions[i + 1].second * r2 * length;
            // Checked before the rounding, as a wide swing can leave the range in which points can
            // be located. The negated form refuses NaN as well.
            if (!(std::fabs(x) <= kMaxCoordinate && std::fabs(y) <= kMaxCoordinate))
            {
                free = false;
                break;
            }
            const cPosition piece = PositionAt({int32_t(std::lround(x)), int32_t(std::lround(y))});
            free = piece.cell >= 0 && !SegmentBlocked(near, previous, PointOf(piece), &agent);
            // Short sections can round to the same integer point, which is entered only once.
            if (PointOf(piece) != previous)
            {
                pieces.push_back(piece);
                previous = PointOf(piece);
            }
        }
        // The last piece runs to the exact position instead of a computed point. With a single
        // step it is the whole leg.
        free = free && !SegmentBlocked(near, previous, PointOf(p1), &agent);
        if (free)
        {
            curved.insert(curved.end(), pieces.begin(), pieces.end());
        }
        // The end is pushed below with its own cell, so an equal point located by x and y alone
        // gives way to it.
        if (PointOf(curved.back()) == PointOf(p1))
        {
            curved.pop_back();
        }
        curved.push_back(p1);
    }
    // Copied, not moved, so that the buffer keeps its storage for the next call.
    return new Path(std::vector<cPosition>(curved.begin(), curved.end()));
}

// Removes everything kept for shapes that are going away. The pointer to the last walls and the
// remembered clear place are reset whatever the ids, as either may rest on an erased field.
void Mesh::ForgetShapes(const std::vector<uint32_t>& ids)
{
    const std::unordered_set<uint32_t> gone(ids.begin(), ids.end());
    for (uint32_t id : ids)
    {
        preprocess_.erase(id);
        walls_.erase(id);
    }
    lastWalls_ = nullptr;
    cleared_ = {};
    // The graphs of the shapes' fields can never be asked for again.
    cornerGraphs_.Clear();
    // A shape can be either half of the key, as the obstacle or as the query, so both are looked
    // up.
    std::erase_if(expanded_, [&](const auto& entry) {
        return gone.contains(uint32_t(entry.first >> 32)) || gone.contains(uint32_t(entry.first));
    });
    for (const auto& [key, context] : contexts_)
    {
        context->ForEachCollection(
            [&](const AgentCollection& collection) { collection.ForgetShapes(ids); });
    }
    for (const auto& [key, set] : sets_)
    {
        set->Agents().ForgetShapes(ids);
    }
}

// An estimate: it adds fixed allowances per agent and per cached outline, and counts an outline by
// its capacity, which can exceed its size. The contexts are not part of the sum.
size_t Mesh::MemoryBytes() const
{
    size_t bytes = sizeof(*this) + ground_.MemoryBytes() + agents_.size() * (sizeof(Agent) + 32) +
                   cornerGraphs_.MemoryBytes();
    for (const auto& [id, field] : walls_)
    {
        bytes += field->MemoryBytes();
    }
    for (const auto& [key, polygon] : expanded_)
    {
        bytes += polygon.capacity() * sizeof(Vec2) + 48;
    }
    for (const auto& [key, set] : sets_)
    {
        bytes += set->Agents().MemoryBytes();
    }
    return bytes;
}

} // namespace pathfinding
