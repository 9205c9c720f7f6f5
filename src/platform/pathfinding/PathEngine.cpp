/*
 * Owns every shape and mesh behind the raw pointers handed to callers, and looks those pointers up
 * again when they come back. Both ways of making a mesh fill a MeshInput and end in AddMesh, which
 * builds the ground or reports the error. A shape's destruction drops only the engine's share, so
 * agents may keep it alive; known_ still finds it then. Ids of ended shapes gather in goneShapes_
 * until the meshes are told to drop what they cached.
 */
#include "platform/pathfinding/PathEngine.h"

#include <cmath>
#include <cstring>
#include <string>

#include "platform/pathfinding/Attributes.h"
#include "platform/pathfinding/Shape.h"
#include "platform/pathfinding/mesh/GroundMesh.h"
#include "platform/pathfinding/mesh/Mesh.h"
#include "platform/pathfinding/mesh/MeshXmlReader.h"

namespace pathfinding {

namespace {

// The text form this reader understands; older minor versions read the same way.
constexpr int32_t kMeshFormatMajor = 2;
constexpr int32_t kMeshFormatMinor = 2;

// Appends one source to the input, which may already hold others. On failure the error text is set
// and the input may be left partly filled.
bool ReadFaceVertexMesh(const iFaceVertexMesh& source, MeshInput& mesh, std::string& error)
{
    const int32_t vertexCount = source.vertexCount();
    const int32_t faceCount = source.faceCount();
    // The limits apply to the merged total, summed in 64 bits so that large counts cannot
    // overflow.
    if (vertexCount < 0 || faceCount < 0 ||
        int64_t(mesh.vertices.size()) + vertexCount > kMaxMeshVertices ||
        int64_t(mesh.faces.size()) + faceCount > kMaxMeshFaces)
    {
        error = "too many faces or vertices";
        return false;
    }
    // Shifts this source's indices past the earlier ones: with 100 vertices already present, its
    // vertex 3 becomes 103.
    const int32_t base = int32_t(mesh.vertices.size());
    std::vector<float> heights;
    for (int32_t v = 0; v < vertexCount; ++v)
    {
        const int32_t x = source.vertexX(v);
        const int32_t y = source.vertexY(v);
        const float z = source.vertexZ(v);
        if (!InCoordinateRange(x, y) || !std::isfinite(z))
        {
            error = "a vertex lies out of range";
            return false;
        }
        mesh.vertices.push_back({x, y});
        heights.push_back(z);
    }
    for (int32_t f = 0; f < faceCount; ++f)
    {
        MeshInputFace face;
        for (int32_t c = 0; c < 3; ++c)
        {
            const int32_t v = source.faceVertex(f, c);
            // Checked before the shift, so a face cannot reach into another source's vertices.
            if (v < 0 || v >= vertexCount)
            {
                error = "a face names a missing vertex";
                return false;
            }
            face.vertex[c] = base + v;
            face.z[c] = heights[size_t(v)];
        }
        // A face without a surface type answers -1 and is stored as 0, the same as type 0.
        face.surfaceType = std::max(source.faceAttribute(f, 0), 0);
        mesh.faces.push_back(face);
    }
    return true;
}

} // namespace

PathEngine::PathEngine() = default;

PathEngine::~PathEngine()
{
    releaseAll();
}

PathEngine& PathEngine::Instance()
{
    static PathEngine engine;
    return engine;
}

bool PathEngine::isValidShape(int32_t vertexCount, const int32_t* coords) const
{
    return Shape::IsValid(vertexCount, coords);
}

iShape* PathEngine::newShape(int32_t vertexCount, const int32_t* coords)
{
    if (!Shape::IsValid(vertexCount, coords))
    {
        ReportError("NonFatal", "newShape: the outline is not a valid shape.");
        return nullptr;
    }
    // Once 64 ids have gathered, the next new shape clears them from all meshes in one pass.
    if (goneShapes_.size() >= 64)
    {
        ForgetGoneShapes();
    }
    auto shape = std::make_shared<Shape>(*this, nextShapeId_++, vertexCount, coords);
    Shape* raw = shape.get();
    // This weak entry is made first because the next line moves the only share into shapes_.
    known_.insert_or_assign(raw, shape);
    shapes_.emplace(raw, std::move(shape));
    return raw;
}

iMesh* PathEngine::loadMeshFromBuffer(const char* format, const char* data, uint32_t size,
                                      const char* const* attributes)
{
    if (format == nullptr || std::strcmp(format, "xml") != 0)
    {
        ReportError("NonFatal", "loadMeshFromBuffer: unsupported mesh format.");
        return nullptr;
    }
    if (size > kMaxMeshText)
    {
        ReportError("NonFatal", "loadMeshFromBuffer: mesh text too large.");
        return nullptr;
    }
    MeshInput input;
    std::string error;
    const bool read = MeshXmlReader::Read(data, size, input, error);
    return AddMesh("loadMeshFromBuffer", read, std::move(input), error, attributes);
}

iMesh* PathEngine::buildMesh(const iFaceVertexMesh* const* meshes, int32_t meshCount,
                             const char* const* attributes)
{
    MeshInput input;
    input.connectSharedEdges = true;
    // The error text doubles as the state: the loop stops at the first source that sets it, which
    // is why the result of ReadFaceVertexMesh is not needed.
    std::string error = meshes == nullptr || meshCount <= 0 ? "no face-vertex meshes" : "";
    for (int32_t i = 0; error.empty() && i < meshCount; ++i)
    {
        if (meshes[i] == nullptr)
        {
            error = "no face-vertex mesh";
        }
        else
        {
            ReadFaceVertexMesh(*meshes[i], input, error);
        }
    }
    return AddMesh("buildMesh", error.empty(), std::move(input), error, attributes);
}

iMesh* PathEngine::AddMesh(const char* call, bool read, MeshInput input, std::string& error,
                           const char* const* attributes)
{
    GroundMesh ground;
    // Build runs only when reading succeeded, so the first error is the one reported, for example
    // "buildMesh: no face-vertex mesh."
    if (!read || !ground.Build(std::move(input), error))
    {
        ReportError("NonFatal", (call + (": " + error) + ".").c_str());
        return nullptr;
    }
    auto mesh = std::make_unique<Mesh>(
        *this, std::move(ground), AttributeIsTrue(attributes, "allowCollisionWithoutPreprocess"));
    Mesh* raw = mesh.get();
    meshes_.emplace(raw, std::move(mesh));
    return raw;
}

bool PathEngine::meshFormatSupported(int32_t major, int32_t minor) const
{
    // Accepts 2.0 to 2.2; 2.3 and any other major version are refused.
    return major == kMeshFormatMajor && minor >= 0 && minor <= kMeshFormatMinor;
}

void PathEngine::releaseAll()
{
    // Meshes first: their agents hold on to shapes.
    meshes_.clear();
    shapes_.clear();
    lastShapeKey_ = nullptr;
    lastShape_ = nullptr;
    known_.clear();
    // Comes last, as shapes ending in the steps above may still add their ids. The id counter is
    // not reset, so later shapes get fresh ids.
    goneShapes_.clear();
}

const Shape* PathEngine::FindShape(const iShape* shape) const
{
    if (shape != nullptr && shape == lastShapeKey_)
    {
        return lastShape_;
    }
    auto it = shapes_.find(shape);
    if (it != shapes_.end())
    {
        lastShapeKey_ = shape;
        lastShape_ = it->second.get();
        return lastShape_;
    }
    // A destroyed shape stays alive through the agents that use it, if any.
    auto known = known_.find(shape);
    // Not remembered as the last shape, because it ends with the last agent that holds it. The
    // pointer carries no share, and an expired entry gives null.
    return known != known_.end() ? known->second.lock().get() : nullptr;
}

std::shared_ptr<Shape> PathEngine::LiveShape(const iShape* shape) const
{
    auto it = shapes_.find(shape);
    // A destroyed shape gives null here even while agents still use it.
    return it != shapes_.end() ? it->second : nullptr;
}

void PathEngine::ReleaseShape(Shape* shape)
{
    // Cleared before the erase, which may free the shape that the remembered pointer refers to.
    lastShapeKey_ = nullptr;
    lastShape_ = nullptr;
    shapes_.erase(shape);
    auto known = known_.find(shape);
    // Expired means that no agent held the shape. Otherwise the entry stays so that FindShape can
    // still answer. After the erase the shape pointer serves only as a key.
    if (known != known_.end() && known->second.expired())
    {
        known_.erase(known);
    }
}

void PathEngine::ForgetGoneShapes()
{
    for (auto& [key, mesh] : meshes_)
    {
        mesh->ForgetShapes(goneShapes_);
    }
    goneShapes_.clear();
}

void PathEngine::DestroyMesh(Mesh* mesh)
{
    // The map holds the only owner, so the mesh is destroyed here and its pointer is dead
    // afterwards.
    meshes_.erase(mesh);
}

void PathEngine::ReportError(const char* type, const char* description) const
{
    // Without a handler the report is dropped, and callers learn of the failure only from the null
    // they get.
    if (handler_ != nullptr)
    {
        const char* const noAttributes[] = {nullptr};
        handler_->handle(type, description, noAttributes);
    }
}

} // namespace pathfinding

extern "C" iPathEngine* PathEngine_Entry(iErrorHandler* handler)
{
    pathfinding::PathEngine& engine = pathfinding::PathEngine::Instance();
    // Every call returns the same engine and replaces the handler for all users. The pointer is
    // kept as given, so the handler must outlive its use here.
    engine.setErrorHandler(handler);
    return &engine;
}
