#pragma once
// The library's root object: shapes, meshes and error reports.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/pathfinding/PathEngineInterface.h"

namespace pathfinding {

class Mesh;
struct MeshInput;
class Shape;

class PathEngine final : public iPathEngine
{
public:
    PathEngine();
    ~PathEngine() override;

    // The process-wide instance that the entry point hands out.
    static PathEngine& Instance();

    int32_t majorVersion() const override { return kPathEngineMajorVersion; }
    int32_t minorVersion() const override { return kPathEngineMinorVersion; }
    void setErrorHandler(iErrorHandler* handler) override { handler_ = handler; }
    bool isValidShape(int32_t vertexCount, const int32_t* coords) const override;
    iShape* newShape(int32_t vertexCount, const int32_t* coords) override;
    iMesh* loadMeshFromBuffer(const char* format, const char* data, uint32_t size,
                              const char* const* attributes) override;
    iMesh* buildMesh(const iFaceVertexMesh* const* meshes, int32_t meshCount,
                     const char* const* attributes) override;
    bool meshFormatSupported(int32_t major, int32_t minor) const override;
    void releaseAll() override;

    // A shape of this library. Agents keep their shape alive after its destroy(); such a shape
    // still answers queries. FindShape takes no share of the shape, as most lookups use it only
    // within one call; only a shape not yet destroyed is found by LiveShape, with a share.
    const Shape* FindShape(const iShape* shape) const;
    std::shared_ptr<Shape> LiveShape(const iShape* shape) const;
    void ReleaseShape(Shape* shape);
    // Called as a shape ends; what meshes cached for it goes a little later, in batches.
    void NoteShapeGone(uint32_t id) { goneShapes_.push_back(id); }
    void DestroyMesh(Mesh* mesh);
    void ReportError(const char* type, const char* description) const;

    // Text meshes larger than this are refused.
    static constexpr uint32_t kMaxMeshText = 64u << 20;

private:
    void ForgetGoneShapes();
    // The mesh built from the input when it was read; otherwise, or when it
    // does not build, reports the error for the call and answers null.
    iMesh* AddMesh(const char* call, bool read, MeshInput input, std::string& error,
                   const char* const* attributes);

    iErrorHandler* handler_ = nullptr;
    std::vector<uint32_t> goneShapes_;
    uint32_t nextShapeId_ = 1;
    std::unordered_map<const iShape*, std::shared_ptr<Shape>> shapes_;
    // The shape not yet destroyed that FindShape found last: every move of an actor asks for
    // its shape, and most actors share a few. Forgotten when a shape is destroyed.
    mutable const iShape* lastShapeKey_ = nullptr;
    mutable const Shape* lastShape_ = nullptr;
    // Every shape made, including destroyed ones that agents still use.
    std::unordered_map<const iShape*, std::weak_ptr<Shape>> known_;
    std::unordered_map<const iMesh*, std::unique_ptr<Mesh>> meshes_;
};

} // namespace pathfinding

// The library's entry point (export ordinal 1): sets the error handler and returns the root.
extern "C" iPathEngine* PathEngine_Entry(iErrorHandler* handler);
