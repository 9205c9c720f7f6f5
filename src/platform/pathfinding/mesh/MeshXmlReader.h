#pragma once
// Reads the text form of a ground mesh:
// <mesh><mesh3D><verts><vert x=".." y=".." z=".."/>...</verts>
// <tris><tri edge0StartVert=".." edge1StartVert=".." edge2StartVert=".." .../>...</tris>
// </mesh3D></mesh>
// A "tri" may also carry "surfaceType", "edgeNConnection" and "edgeNStartZ" (N = 0..2).
#include <cstddef>
#include <string>

#include "platform/pathfinding/mesh/MeshInput.h"

namespace pathfinding {

class MeshXmlReader
{
public:
    // Fills the mesh from the text; on refusal returns false and says why in error.
    static bool Read(const char* data, size_t size, MeshInput& mesh, std::string& error);
};

} // namespace pathfinding
