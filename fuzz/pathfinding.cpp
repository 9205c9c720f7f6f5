// Feeds arbitrary bytes to the pathfinding library's mesh text reader. A mesh that loads must
// then answer a few queries: positions, a collision line and a shortest path across it.
#include "platform/pathfinding/PathEngine.h"

#include <cstdint>
#include <cstdlib>

namespace {

class QuietErrorHandler : public iErrorHandler
{
public:
    eAction handle(const char*, const char*, const char* const*) override { return CONTINUE; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QuietErrorHandler errors;
    pathfinding::PathEngine engine;
    engine.setErrorHandler(&errors);
    iMesh* mesh = engine.loadMeshFromBuffer("xml", reinterpret_cast<const char*>(data),
                                            uint32_t(size), nullptr);
    if (mesh == nullptr)
    {
        return 0;
    }
    const int32_t square[] = {-5, -5, -5, 5, 5, 5, 5, -5};
    iShape* shape = engine.newShape(4, square);
    mesh->preprocessPathfinding(shape, nullptr);
    // Walk a few corners of the faces: each found position must be valid.
    cPosition first;
    for (int32_t face = 0; face < mesh->getNumberOf3DFaces() && face < 8; ++face)
    {
        int32_t x = 0;
        int32_t y = 0;
        float z = 0.0f;
        mesh->get3DFaceVertex(face, 0, x, y, z);
        const cPosition p = mesh->positionFor3DPoint(x, y, 2000000000);
        if (p.cell != -1 && !mesh->isValidPosition(p))
        {
            std::abort();
        }
        if (first.cell == -1)
        {
            first = p;
        }
        else if (p.cell != -1)
        {
            int32_t cell = -1;
            mesh->testLineCollision_XY(shape, nullptr, first, p.x, p.y, cell);
            if (iPath* path = mesh->findShortestPath(shape, nullptr, first, p))
            {
                path->destroy();
            }
        }
    }
    return 0;
}
