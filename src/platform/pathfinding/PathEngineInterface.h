#pragma once
// The pathfinding library's interface as the game calls it: ground mesh, agent shapes, agents,
// contexts and obstacle sets, collision tests and paths. Coordinates are 32-bit integer world
// units; x grows east, y grows north. Objects handed out by the library are freed with their
// own destroy operation.
//
// Conventions shared by every operation:
// - A position whose cell is -1, or that is not inside the face its cell names, is invalid.
//   Queries given an invalid position answer "collides", no path, or a position with cell -1.
// - An agent occupies its shape placed at its position. A point or line collides when the
//   shape, placed there or swept along it, overlaps the inside of an obstacle or leaves the
//   mesh; touching the outline of an obstacle is not a collision.
// - Shape outlines are convex, given clockwise, with the origin strictly inside.
// - Attribute lists are name/value text pairs ended by a null name; a null list is empty.
#include <bit>
#include <cstdint>

inline constexpr int32_t kPathEngineMajorVersion = 5;
inline constexpr int32_t kPathEngineMinorVersion = 3;

struct cPosition
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t cell = -1;

    bool operator==(const cPosition&) const = default;
};

class iAgent;
class iMesh;

// Receives bytes that the library writes out, e.g. a saved path.
class iOutputStream
{
public:
    virtual ~iOutputStream() = default;
    virtual void put(const char* data, uint32_t dataSize) = 0;
};

// Receives the library's error reports; the answer tells the library to go on or stop.
class iErrorHandler
{
public:
    enum eAction
    {
        CONTINUE = 0,
        BREAK = 1
    };

    virtual ~iErrorHandler() = default;
    virtual eAction handle(const char* type, const char* description,
                           const char* const* attributes) = 0;
};

// Lets a caller bound a search: abort() is asked every callBackFrequency() search steps and a
// true answer ends the search with the best partial result.
class iQueryCallBack
{
public:
    virtual ~iQueryCallBack() = default;
    virtual int32_t callBackFrequency() = 0;
    virtual bool abort() = 0;
};

// A ground mesh given as faces (triangles) over indexed vertices, e.g. the terrain.
// faceAttribute(face, 0) is the face's surface type, -1 for none.
class iFaceVertexMesh
{
public:
    virtual ~iFaceVertexMesh() = default;
    virtual int32_t faceCount() const = 0;
    virtual int32_t vertexCount() const = 0;
    virtual int32_t faceVertex(int32_t face, int32_t corner) const = 0;
    virtual int32_t vertexX(int32_t vertex) const = 0;
    virtual int32_t vertexY(int32_t vertex) const = 0;
    virtual float vertexZ(int32_t vertex) const = 0;
    virtual int32_t faceAttribute(int32_t face, int32_t attributeIndex) const = 0;
};

class iShape
{
public:
    virtual void destroy() = 0;
    virtual int32_t size() const = 0;
    virtual void vertex(int32_t index, int32_t& x, int32_t& y) const = 0;

protected:
    virtual ~iShape() = default;
};

class iCollisionResult
{
public:
    virtual void destroy() = 0;
    // Writes x0, y0, x1, y1 of the obstacle edge that was met; the blocked side is on the
    // right when walking from (x0, y0) to (x1, y1).
    virtual void getCollidingLine(int32_t* coords) const = 0;
    // The agent met, or null for the edge of the mesh.
    virtual iAgent* getCollidingAgent() const = 0;

protected:
    virtual ~iCollisionResult() = default;
};

class iPath
{
public:
    virtual void destroy() = 0;
    virtual uint32_t size() const = 0;
    // Position i; an index past the end gives a position with cell -1.
    virtual cPosition position(uint32_t index) const = 0;
    // The summed length of the legs, truncated.
    virtual uint32_t length() const = 0;

    // The heading a caller worked out from the point (x, y) towards this path's positions, kept
    // with the path because walkers ask again from the same point on their next step. A path
    // whose positions change forgets it (ForgetHeading); a point not the same to the bit misses.
    bool RecallHeading(float x, float y, float& heading) const
    {
        if (!heading_.kept || BitsOf(x) != BitsOf(heading_.x) || BitsOf(y) != BitsOf(heading_.y))
        {
            return false;
        }
        heading = heading_.heading;
        return true;
    }
    void KeepHeading(float x, float y, float heading) { heading_ = {x, y, heading, true}; }

protected:
    virtual ~iPath() = default;
    void ForgetHeading() { heading_.kept = false; }

private:
    struct KeptHeading
    {
        float x = 0.0f;
        float y = 0.0f;
        float heading = 0.0f;
        bool kept = false;
    };
    static uint32_t BitsOf(float value) { return std::bit_cast<uint32_t>(value); }

    KeptHeading heading_;
};

class iObstacleSet
{
public:
    virtual void destroy() = 0;
    virtual void addAgent(iAgent* agent) = 0;
    virtual void removeAgent(iAgent* agent) = 0;
    virtual bool includes(iAgent* agent) const = 0;
    virtual int32_t size() const = 0;
    virtual iAgent* getAgent(int32_t index) const = 0;

protected:
    virtual ~iObstacleSet() = default;
};

// The obstacles a query considers: agents of its own plus whole obstacle sets. The query
// region bounds path searches: paths stay inside it.
class iContext
{
public:
    virtual void destroy() = 0;
    virtual void addAgent(iAgent* agent) = 0;
    virtual void removeAgent(iAgent* agent) = 0;
    virtual bool includes(iAgent* agent) const = 0;
    virtual int32_t getNumberOfAgents() const = 0;
    virtual iAgent* getAgent(int32_t index) const = 0;
    virtual void addObstacleSet(iObstacleSet* set) = 0;
    virtual void removeObstacleSet(iObstacleSet* set) = 0;
    virtual int32_t obstacleSetCount() const = 0;
    virtual iObstacleSet* obstacleSetAt(int32_t index) const = 0;
    virtual void prepareCollision(iShape* shape) = 0;
    virtual void preparePathfinding(iShape* shape) = 0;
    virtual void setQueryRegion(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY) = 0;
    virtual void clearQueryRegion() = 0;

protected:
    virtual ~iContext() = default;
};

class iAgent
{
public:
    virtual void destroy() = 0;
    virtual iMesh* getMesh() const = 0;
    virtual iShape* getShape() const = 0;
    virtual void setUserData(int32_t value) = 0;
    virtual int32_t getUserData() const = 0;
    virtual cPosition getPosition() const = 0;
    virtual void moveTo(const cPosition& position) = 0;
    virtual bool collisionReady() const = 0;
    virtual bool pathfindingReady() const = 0;

    // The agent's own queries never collide with the agent itself.
    virtual bool testCollisionAt(iContext* context, const cPosition& position) const = 0;
    virtual bool testCollisionTo(iContext* context, const cPosition& target) const = 0;
    virtual bool testCollisionTo_XY(iContext* context, int32_t x, int32_t y,
                                    int32_t& cell) const = 0;
    virtual iCollisionResult* firstCollisionTo(iContext* context, int32_t x, int32_t y,
                                               int32_t& cell) const = 0;
    virtual cPosition findClosestUnobstructedPoint(iContext* context,
                                                   int32_t maximumDistance) const = 0;
    // Fills the buffer with up to bufferSize agents of the context that overlap this one and
    // returns how many it wrote.
    virtual int32_t collidingAgents(iContext* context, iAgent** buffer,
                                    int32_t bufferSize) const = 0;
    virtual bool testCollisionAgainstShape(iShape* shape, const cPosition& position) const = 0;
    virtual iPath* findShortestPathTo(iContext* context, const cPosition& target) const = 0;
    virtual iPath* findShortestPathToLimited(iContext* context, const cPosition& target,
                                             iQueryCallBack* callBack) const = 0;
    virtual iPath* findPathAway(iContext* context, const cPosition& awayFrom,
                                int32_t distance) const = 0;
    // Moves the agent along the path (whose first position is the agent's) and drops the
    // positions passed. A collision leaves agent and path unchanged and is returned.
    virtual iCollisionResult* advanceAlongPath(iPath* path, float distance, iContext* context) = 0;
    // The same keeping the fractional place: the agent stands on the integer part and the
    // fractions (each in [0, 1)) are written out.
    virtual iCollisionResult* advanceAlongPathPrecise(iPath* path, float distance,
                                                      iContext* context, float& fractionX,
                                                      float& fractionY) = 0;
    // A smoothed copy of the path; start and end vectors (0, 0 for none) give the directions
    // at its ends; curve sections that would collide stay straight.
    virtual iPath* curvePath(iPath* path, iContext* context, int32_t startVectorX,
                             int32_t startVectorY, int32_t endVectorX, int32_t endVectorY,
                             int32_t sectionLength, float turnRatio1, float turnRatio2) const = 0;

protected:
    virtual ~iAgent() = default;
};

class iMesh
{
public:
    virtual void destroy() = 0;

    virtual int32_t getNumberOf3DFaces() const = 0;
    // The face across the edge (0..2) of the face, -1 for none.
    virtual int32_t get3DFaceConnection(int32_t face, int32_t edge) const = 0;
    virtual void get3DFaceVertex(int32_t face, int32_t corner, int32_t& x, int32_t& y,
                                 float& z) const = 0;

    // The ground position below the point: the face under (x, y) whose ground is highest at
    // or below z; cell -1 when there is none.
    virtual cPosition positionFor3DPoint(int32_t x, int32_t y, int32_t z) const = 0;
    virtual cPosition positionFor3DPointF(float x, float y, float z) const = 0;
    virtual bool isValidPosition(const cPosition& position) const = 0;
    virtual int32_t getSurfaceType(const cPosition& position) const = 0;
    virtual int32_t get3DFaceIndex(const cPosition& position) const = 0;
    // The upward unit normal of the ground at the position.
    virtual void getGroundNormal(const cPosition& position, float* normal) const = 0;
    virtual float heightAtPosition(const cPosition& position) const = 0;
    virtual int32_t getCellForEndOfLine(const cPosition& start, int32_t x, int32_t y) const = 0;

    virtual void preprocessCollision(iShape* shape, const char* const* attributes) = 0;
    virtual void preprocessPathfinding(iShape* shape, const char* const* attributes) = 0;
    virtual void releasePathfindingPreprocess(iShape* shape) = 0;
    virtual void releasePreprocess(iShape* shape) = 0;
    virtual bool shapeCanCollide(iShape* shape) const = 0;
    virtual bool shapeCanPathfind(iShape* shape) const = 0;

    virtual iAgent* placeAgent(iShape* shape, const cPosition& position) = 0;
    virtual iContext* newContext() = 0;
    virtual iObstacleSet* newObstacleSet() = 0;

    virtual bool testPointCollision(iShape* shape, iContext* context,
                                    const cPosition& position) const = 0;
    virtual bool testLineCollision(iShape* shape, iContext* context, const cPosition& start,
                                   const cPosition& end) const = 0;
    virtual bool testLineCollision_XY(iShape* shape, iContext* context, const cPosition& start,
                                      int32_t x, int32_t y, int32_t& cell) const = 0;
    virtual iCollisionResult* firstCollision(iShape* shape, iContext* context,
                                             const cPosition& start, int32_t x, int32_t y,
                                             int32_t& cell) const = 0;
    // The free position nearest to the given one within the distance, cell -1 for none.
    virtual cPosition findClosestUnobstructedPoint(iShape* shape, iContext* context,
                                                   const cPosition& position,
                                                   int32_t maximumDistance) const = 0;
    virtual iPath* findShortestPath(iShape* shape, iContext* context, const cPosition& start,
                                    const cPosition& goal) const = 0;
    // The shortest path to a place whose larger axis distance from awayFrom is at least the
    // distance.
    virtual iPath* findPathAway(iShape* shape, iContext* context, const cPosition& start,
                                const cPosition& awayFrom, int32_t distance) const = 0;
    virtual iPath* findPathAwayLimited(iShape* shape, iContext* context, const cPosition& start,
                                       const cPosition& awayFrom, int32_t distance,
                                       iQueryCallBack* callBack) const = 0;

    // Writes the path's bytes through the stream, in one or more puts.
    virtual void savePath(iPath* path, iOutputStream* stream) const = 0;
    // A new path, owned by the caller, from saved bytes followed by a terminating zero that
    // dataSize counts; null with an error report when the bytes are no path of this mesh.
    virtual iPath* loadPath(const char* data, uint32_t dataSize) const = 0;

protected:
    virtual ~iMesh() = default;
};

class iPathEngine
{
public:
    virtual int32_t majorVersion() const = 0;
    virtual int32_t minorVersion() const = 0;
    virtual void setErrorHandler(iErrorHandler* handler) = 0;
    virtual bool isValidShape(int32_t vertexCount, const int32_t* coords) const = 0;
    virtual iShape* newShape(int32_t vertexCount, const int32_t* coords) = 0;
    // format "xml": the mesh text form; null with an error report when the text is refused.
    virtual iMesh* loadMeshFromBuffer(const char* format, const char* data, uint32_t size,
                                      const char* const* attributes) = 0;
    virtual iMesh* buildMesh(const iFaceVertexMesh* const* meshes, int32_t meshCount,
                             const char* const* attributes) = 0;
    // Whether meshes of the given text format version can be loaded.
    virtual bool meshFormatSupported(int32_t major, int32_t minor) const = 0;
    // Destroys every mesh and shape still alive, with everything the meshes own.
    virtual void releaseAll() = 0;

protected:
    virtual ~iPathEngine() = default;
};
