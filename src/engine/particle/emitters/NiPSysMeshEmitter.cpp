/*
 * Places new particles on the surface of meshes held in a list. PlaceNewParticle draws one mesh,
 * finds a point in that mesh's own space by a plain or a skinned path, then maps the point into
 * particle space and sets the velocity. Both paths end in PointOnTriangle and PointOnEdge for
 * faces and edges, so the emission type acts alike on them. The mesh list and the skin partition
 * list run in parallel by index, and AppendMesh is what keeps them equal in length. A partition
 * still absent there is made the first time a particle needs it.
 */
#include "engine/particle/emitters/NiPSysMeshEmitter.h"

#include "engine/main/geometry/NiLines.h"
#include "engine/main/geometry/NiTriBasedGeom.h"
#include "engine/main/geometry/NiTriBasedGeomData.h"
#include "engine/main/geometry/skin/NiSkinData.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysLinkListField.h"
#include "engine/particle/NiPSysRandom.h"

#include <algorithm>

namespace {
constexpr float kMeshEmitterOneThird = 0.33333334f;
// The vertex and normal arrays stay readable after the renderer takes them.
constexpr uint8_t kMeshEmitterKeepFlags = 0x33;
// Bounds the search, so a mesh made up of degenerate triangles cannot hold the loop for long.
constexpr int kMeshEmitterTriangleTries = 6;

// Takes the vector by value, so the caller's own vector keeps its length.
NiPoint3 MeshEmitterUnit(NiPoint3 vector)
{
    vector.Unitize();
    return vector;
}

// A random triangle of the data, the next one taken (up to six times) while
// the one read is degenerate; false without triangles or for indices beyond
// the vertices.
bool MeshEmitterPickTriangle(const NiTriBasedGeomData& data, uint16_t (&corners)[3])
{
    const uint16_t count = data.GetActiveTriangleCount();
    if (count == 0)
    {
        return false;
    }
    // The search starts at a random triangle and wraps at the end: with 4 triangles and a start at
    // 3, the next ones tried are 0, 1 and 2.
    uint32_t triangle = NiPSysRandom::Pick(count);
    bool read = false;
    for (int tries = 0; tries < kMeshEmitterTriangleTries; ++tries)
    {
        read = data.GetTriangleIndices(static_cast<uint16_t>(triangle), corners[0], corners[1],
                                       corners[2]);
        if (read && corners[0] != corners[1] && corners[1] != corners[2] &&
            corners[0] != corners[2])
        {
            break;
        }
        triangle = (triangle + 1) % count;
    }
    // Only a failed read or an index out of range is refused here. If all six tries met degenerate
    // triangles, the last one read is still used, and its points fall on a line or a single point.
    const uint16_t vertices = data.GetVertexCount();
    return read && corners[0] < vertices && corners[1] < vertices && corners[2] < vertices;
}

// Scales the draw by count - 1 and truncates: a draw of 0.5 with 5 vertices gives index 2. The
// count must be at least 1, since 0 would wrap to a huge unsigned number; callers test for that
// first.
uint32_t MeshEmitterPickVertex(uint32_t count)
{
    return static_cast<uint32_t>(NiPSysRandom::Unit() * static_cast<float>(count - 1));
}

// The meshes emitted from: compared whole, listed by name.
struct NiPSysEmitterMeshRule : NiWholeObjectRule
{
    static void List(NiDebugStrings& strings, const char* label, const NiGeometry* mesh)
    {
        // An empty slot gets its line too, with a null name, so the listing shows the slots as
        // they are stored.
        strings.push_back(NiDebugString(label, mesh ? mesh->GetName() : nullptr));
    }
};
} // namespace

// A missing mesh keeps its slot: emission from it places nothing. A copy
// emits from the clones of the meshes that were cloned with it.
constexpr auto NiPSysMeshEmitter::Fields()
{
    // Listed by GetDebugStrings, after the meshes.
    constexpr uint8_t kListedApart = NI_FIELD_STREAM | NI_FIELD_COMPARE | NI_FIELD_COPY;
    // The mesh list is given AppendMesh along with the vector, because a mesh put into m_kMeshes
    // alone would leave m_kSkinPartitions one slot short.
    return std::tuple{
        NiPSysLinkListField<NiPSysEmitterMeshRule>(&Self::m_kMeshes, &Self::AppendMesh,
                                                   "Emitter Object"),
        NiField(&Self::m_eInitVelocityType, "").Only(kListedApart),
        NiField(&Self::m_eEmissionType, "").Only(kListedApart),
        NiField(&Self::m_kEmissionAxis, "").Only(kListedApart),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysMeshEmitter, NiPSysEmitter);

NiPSysMeshEmitter::NiPSysMeshEmitter(const char* name, uint32_t order, int32_t velocityType,
                                     int32_t emissionType, const NiPoint3& emissionAxis)
    : FieldObject(name, order), m_eInitVelocityType(velocityType), m_eEmissionType(emissionType),
      m_kEmissionAxis(emissionAxis)
{
}

// Turns a null mesh away before AppendMesh, which would otherwise store it as an empty slot.
void NiPSysMeshEmitter::AddEmitterMesh(NiGeometry* mesh)
{
    if (mesh)
    {
        AppendMesh(mesh);
    }
}

void NiPSysMeshEmitter::AppendMesh(NiGeometry* mesh)
{
    // Both lists grow on every call, null mesh or not, since PreparePartition reads
    // m_kSkinPartitions with an index drawn from m_kMeshes. A null partition is a valid entry, to
    // be filled in later.
    m_kMeshes.emplace_back(mesh);
    NiSkinInstance* skin = mesh ? mesh->GetSkinInstance() : nullptr;
    m_kSkinPartitions.emplace_back(skin ? skin->GetSkinPartition() : nullptr);
    if (NiGeometryData* data = mesh ? mesh->GetModelData() : nullptr)
    {
        // Adds to the flags already set, so whatever other users of the same data asked to keep
        // stays kept.
        data->SetKeepFlags(data->GetKeepFlags() | kMeshEmitterKeepFlags);
    }
}

// An index past the end and an empty slot both give null, so the result alone does not tell them
// apart.
NiGeometry* NiPSysMeshEmitter::GetEmitterMesh(uint32_t index) const
{
    return index < m_kMeshes.size() ? m_kMeshes[index].Get() : nullptr;
}

// The slot at index must hold a mesh with a skin instance, because both are used without a test;
// PlaceNewParticle checks them before the call. The result is owned by m_kSkinPartitions and stays
// valid while its slot does.
NiSkinPartition* NiPSysMeshEmitter::PreparePartition(uint32_t index)
{
    if (m_kSkinPartitions[index])
    {
        return m_kSkinPartitions[index];
    }
    NiGeometry* mesh = m_kMeshes[index];
    NiSkinInstance* skin = mesh->GetSkinInstance();
    const auto* triangles = NiDynamicCast<NiTriBasedGeomData>(mesh->GetModelData());
    if (!NiDynamicCast<NiTriBasedGeom>(mesh) || !triangles)
    {
        return nullptr;
    }
    // The skin is asked again because it may have gained a partition since AppendMesh looked.
    NiSkinPartitionPtr partition = skin->GetSkinPartition();
    NiSkinData* skinData = skin->GetSkinData();
    if (!partition && skinData)
    {
        // The bone limit is held to 4 to 255 before the cast, so it fits in a byte: 2 bones give
        // 4, 60 stay 60 and 300 give 255. Casting 300 directly would leave 44.
        const auto bones =
            static_cast<uint8_t>(std::clamp<uint32_t>(skinData->GetBoneCount(), 4, 255));
        partition = new NiSkinPartition;
        if (!partition->MakePartitions(*triangles, *skinData, bones, 4, false))
        {
            partition = nullptr;
        }
    }
    // A failure stores null, which the test at the top does not take as an answer, so the work is
    // tried again for the next particle that draws this mesh. A partition made here is kept by the
    // emitter and is not handed to the skin instance.
    m_kSkinPartitions[index] = partition;
    return partition;
}

// Together with IsEdgeEmission this decides whether triangles are read at all; a type that neither
// accepts, unknown values included, emits from vertices.
bool NiPSysMeshEmitter::IsFaceEmission() const
{
    return m_eEmissionType == NI_EMIT_FROM_FACE_CENTER ||
           m_eEmissionType == NI_EMIT_FROM_FACE_SURFACE;
}

bool NiPSysMeshEmitter::IsEdgeEmission() const
{
    return m_eEmissionType == NI_EMIT_FROM_EDGE_CENTER ||
           m_eEmissionType == NI_EMIT_FROM_EDGE_SURFACE;
}

// Returns early when there is no mesh, an empty slot is drawn or no point is found, and then
// leaves position and velocity just as the caller passed them. Empty slots take part in the draw,
// so one null among four slots costs about a quarter of the placements.
void NiPSysMeshEmitter::PlaceNewParticle(NiPoint3& position, NiPoint3& velocity)
{
    if (m_kMeshes.empty())
    {
        return;
    }
    const uint32_t index = NiPSysRandom::Pick(static_cast<uint32_t>(m_kMeshes.size()));
    const NiGeometry* mesh = m_kMeshes[index];
    if (!mesh)
    {
        return;
    }
    SurfacePoint point;
    bool placed = false;
    // A skinned mesh goes this way for every emission type, vertices included, because its stored
    // vertices do not show the current pose.
    if (mesh->GetSkinInstance())
    {
        const NiSkinPartition* partition = PreparePartition(index);
        placed = partition && SkinnedPoint(*mesh, *partition, point);
    }
    else if (IsFaceEmission() || IsEdgeEmission())
    {
        placed = PlainFaceOrEdge(*mesh, point);
    }
    else
    {
        placed = PlainVertex(*mesh, point);
    }
    if (!placed)
    {
        return;
    }
    // The normal replaces the direction and keeps the speed: a velocity of (0, 0, 5) and a normal
    // of (1, 0, 0) give (5, 0, 0). This comes before the turn below because the normal is still in
    // mesh space. Without normals the incoming direction is kept and turned with the mesh.
    if (m_eInitVelocityType == NI_VELOCITY_USE_NORMALS && point.m_bHasNormal)
    {
        velocity = point.m_kNormal * velocity.Length();
    }
    const NiXform frame = FrameInParticleSpace(mesh);
    position = frame * point.m_kPosition;
    switch (m_eInitVelocityType)
    {
    case NI_VELOCITY_USE_NORMALS:
        velocity = frame.m_Rotate * velocity;
        break;
    // The direction is drawn directly in particle space, so it needs no turn by the frame.
    // Normalising a point of a cube favours directions towards the cube's corners. The speed is
    // drawn anew, and the incoming velocity is dropped.
    case NI_VELOCITY_USE_RANDOM: {
        const float x = 2.0f * NiPSysRandom::Unit() - 1.0f;
        const float y = 2.0f * NiPSysRandom::Unit() - 1.0f;
        const float z = 2.0f * NiPSysRandom::Unit() - 1.0f;
        const float speed = m_kSpeed.DrawCentred();
        velocity = MeshEmitterUnit(NiPoint3(x, y, z)) * speed;
        break;
    }
    case NI_VELOCITY_USE_DIRECTION: {
        const float speed = m_kSpeed.DrawCentred();
        // The axis is given in the mesh's frame and turns with it. Normalising after the turn
        // means its length has no effect on the speed: (0, 0, 3) acts like (0, 0, 1).
        velocity = MeshEmitterUnit(frame.m_Rotate * m_kEmissionAxis) * speed;
        break;
    }
    default:
        break;
    }
}

// Reads the stored vertex as it is, which is why only meshes without a skin come here. The normal
// is taken from the same index, so it belongs to the chosen vertex.
bool NiPSysMeshEmitter::PlainVertex(const NiGeometry& mesh, SurfacePoint& point) const
{
    const NiGeometryData* data = mesh.GetModelData();
    if (!data || !data->GetVertices() || data->GetVertexCount() == 0)
    {
        return false;
    }
    const uint32_t j = MeshEmitterPickVertex(data->GetVertexCount());
    point.m_kPosition = data->GetVertices()[j];
    if (const NiPoint3* normals = data->GetNormals())
    {
        point.m_kNormal = normals[j];
        point.m_bHasNormal = true;
    }
    return true;
}

// Handles lines first and then triangle meshes; geometry of any other kind gives false, and the
// particle is not placed on it.
bool NiPSysMeshEmitter::PlainFaceOrEdge(const NiGeometry& mesh, SurfacePoint& point) const
{
    const NiGeometryData* data = mesh.GetModelData();
    if (!data || !data->GetVertices())
    {
        return false;
    }
    const NiPoint3* vertices = data->GetVertices();
    const NiPoint3* normals = data->GetNormals();
    if (NiClassRecord::IsKindOf(NiLines::ms_kClassRecord, &mesh))
    {
        // Lines have only edges: vertex j and the next.
        if (data->GetVertexCount() < 2)
        {
            return false;
        }
        // The index is also the start of an edge, so vertex a + 1 is read as well; this is why
        // fewer than two vertices are refused. A draw of 0.5 with 5 vertices gives the edge from 2
        // to 3. With a face emission type PointOnEdge returns the middle of the edge.
        const uint32_t a = MeshEmitterPickVertex(data->GetVertexCount());
        PointOnEdge(vertices[a], vertices[a + 1], normals ? &normals[a] : nullptr,
                    normals ? &normals[a + 1] : nullptr, point);
        return true;
    }
    const auto* triangles = NiDynamicCast<NiTriBasedGeomData>(const_cast<NiGeometryData*>(data));
    uint16_t corners[3];
    if (!NiClassRecord::IsKindOf(NiTriBasedGeom::ms_kClassRecord, &mesh) || !triangles ||
        !MeshEmitterPickTriangle(*triangles, corners))
    {
        return false;
    }
    NiPoint3 positions[3];
    NiPoint3 cornerNormals[3];
    for (int i = 0; i < 3; ++i)
    {
        positions[i] = vertices[corners[i]];
        // The zero normals only fill the array; the flag passed to PointOnTriangle keeps them from
        // being used.
        cornerNormals[i] = normals ? normals[corners[i]] : NiPoint3(0.0f, 0.0f, 0.0f);
    }
    PointOnTriangle(positions, cornerNormals, normals != nullptr, point);
    return true;
}

// Sets the centre and the averaged normal first, then moves only the position for surface
// emission, so each point of a triangle shares one normal.
void NiPSysMeshEmitter::PointOnTriangle(const NiPoint3* positions, const NiPoint3* normals,
                                        bool hasNormals, SurfacePoint& point) const
{
    if (IsEdgeEmission())
    {
        // Edge 0 joins corners 0 and 1, edge 1 corners 1 and 2, edge 2
        // corners 0 and 2.
        static constexpr int kTriangleEdges[3][2] = {{0, 1}, {1, 2}, {0, 2}};
        const auto* edge = kTriangleEdges[NiPSysRandom::Next() % 3];
        PointOnEdge(positions[edge[0]], positions[edge[1]],
                    hasNormals ? &normals[edge[0]] : nullptr,
                    hasNormals ? &normals[edge[1]] : nullptr, point);
        return;
    }
    point.m_kPosition = (positions[0] + positions[1] + positions[2]) * kMeshEmitterOneThird;
    if (hasNormals)
    {
        point.m_kNormal =
            MeshEmitterUnit((normals[0] + normals[1] + normals[2]) * kMeshEmitterOneThird);
        point.m_bHasNormal = true;
    }
    if (m_eEmissionType == NI_EMIT_FROM_FACE_SURFACE)
    {
        const float a = NiPSysRandom::Unit();
        // Scaling the second draw by 1 - a keeps a + b at 1 or less, and so the point inside the
        // triangle. With a = 0.6 and a second draw of 0.5, b is 0.2 and the corners weigh 0.2, 0.6
        // and 0.2. Points gather towards corner 1, where the triangle narrows.
        const float b = NiPSysRandom::Unit() * (1.0f - a);
        point.m_kPosition =
            positions[0] + (positions[1] - positions[0]) * a + (positions[2] - positions[0]) * b;
    }
}

// The middle serves every type except edge surface, which replaces it with a random point between
// a and b. The normal is the average of both ends wherever the point falls, and is set only when
// both ends have one.
void NiPSysMeshEmitter::PointOnEdge(const NiPoint3& a, const NiPoint3& b, const NiPoint3* na,
                                    const NiPoint3* nb, SurfacePoint& point) const
{
    point.m_kPosition = (a + b) * 0.5f;
    if (na && nb)
    {
        point.m_kNormal = MeshEmitterUnit((*na + *nb) * 0.5f);
        point.m_bHasNormal = true;
    }
    if (m_eEmissionType == NI_EMIT_FROM_EDGE_SURFACE)
    {
        point.m_kPosition = a + (b - a) * NiPSysRandom::Unit();
    }
}

// Draws a partition, then a triangle or a vertex within it, so a small partition is chosen as
// often as a large one. Face and edge types fall back to a vertex when the partition has no
// triangles.
bool NiPSysMeshEmitter::SkinnedPoint(const NiGeometry& mesh, const NiSkinPartition& skin,
                                     SurfacePoint& point) const
{
    if (skin.GetPartitionCount() == 0)
    {
        return false;
    }
    const auto& partition = skin.GetPartition(NiPSysRandom::Pick(skin.GetPartitionCount()));
    point.m_bHasNormal = mesh.GetModelData()->GetNormals() != nullptr;
    const bool fromTriangle = (IsFaceEmission() || IsEdgeEmission()) && partition.m_usTriangles > 0;
    if (!fromTriangle)
    {
        if (partition.m_usVertices == 0)
        {
            return false;
        }
        return SkinVertex(mesh, partition, MeshEmitterPickVertex(partition.m_usVertices),
                          point.m_kPosition, point.m_kNormal);
    }
    const uint32_t triangle = NiPSysRandom::Pick(partition.m_usTriangles);
    // In a strip each triangle starts one index after the last, in a plain list three after:
    // triangle 4 reads indices 4 to 6 of a strip but 12 to 14 of a list.
    const uint32_t first = partition.m_usStrips > 0 ? triangle : triangle * 3;
    if (first + 2 >= partition.m_pusTriList.size())
    {
        return false;
    }
    NiPoint3 positions[3];
    NiPoint3 normals[3];
    for (uint32_t i = 0; i < 3; ++i)
    {
        if (!SkinVertex(mesh, partition, partition.m_pusTriList[first + i], positions[i],
                        normals[i]))
        {
            return false;
        }
    }
    PointOnTriangle(positions, normals, point.m_bHasNormal, point);
    return true;
}

// Blends the vertex over its bones and gives the result in the mesh's own space, as the plain path
// does, so PlaceNewParticle can apply the same frame to both. A false return may leave partial
// sums in position and normal; SkinnedPoint passes the failure on and they go unused.
bool NiPSysMeshEmitter::SkinVertex(const NiGeometry& mesh,
                                   const NiSkinPartition::PartitionRecord& partition,
                                   uint32_t vertex, NiPoint3& position, NiPoint3& normal) const
{
    const NiSkinInstance* skin = mesh.GetSkinInstance();
    const NiSkinData* skinData = skin->GetSkinData();
    const NiAVObject* root = skin->GetRootParent();
    const NiGeometryData* data = mesh.GetModelData();
    if (!skinData || !root || !data->GetVertices() || vertex >= partition.m_pusVertexMap.size())
    {
        return false;
    }
    // The partition numbers its vertices from 0 on its own; the map turns such a number into an
    // index of the mesh's vertex array.
    const uint16_t meshVertex = partition.m_pusVertexMap[vertex];
    if (meshVertex >= data->GetVertexCount())
    {
        return false;
    }
    const NiPoint3& source = data->GetVertices()[meshVertex];
    const NiPoint3 sourceNormal =
        data->GetNormals() ? data->GetNormals()[meshVertex] : NiPoint3(1.0f, 0.0f, 0.0f);
    NiXform rootInverse;
    root->GetWorldTransform().Invert(rootInverse);
    // Undoes the root's world transform and goes on into skin space. Without it the bones' world
    // transforms would leave the point in world space, and the mesh's frame would be applied on
    // top.
    const NiXform toSkin = skinData->GetRootParentToSkin() * rootInverse;
    const auto& bones = skin->GetBones();
    position = NiPoint3(0.0f, 0.0f, 0.0f);
    normal = NiPoint3(0.0f, 0.0f, 0.0f);
    const bool hasPalette = !partition.m_pucBonePalette.empty();
    for (uint32_t i = 0; i < partition.m_usBonesPerVertex; ++i)
    {
        // Weights and palette entries lie vertex by vertex: with 4 bones per vertex, influence 2
        // of vertex 3 is at slot 14.
        const size_t slot = size_t{vertex} * partition.m_usBonesPerVertex + i;
        if (slot >= partition.m_pfWeights.size() ||
            (hasPalette && slot >= partition.m_pucBonePalette.size()))
        {
            return false;
        }
        // The palette names an entry of the partition's bone list, which in turn gives the bone's
        // index in the skin. Without a palette, influence i takes entry i of that list.
        const uint32_t paletteIndex = hasPalette ? partition.m_pucBonePalette[slot] : i;
        if (paletteIndex >= partition.m_pusBones.size())
        {
            return false;
        }
        const uint16_t boneIndex = partition.m_pusBones[paletteIndex];
        if (boneIndex >= bones.size() || boneIndex >= skinData->GetBoneCount() || !bones[boneIndex])
        {
            return false;
        }
        // Read from right to left: from skin to bone space, out to the world by the bone's current
        // transform, then back to skin space.
        const NiXform bone = toSkin * bones[boneIndex]->GetWorldTransform() *
                             skinData->GetBone(boneIndex).m_kSkinToBone;
        const float weight = partition.m_pfWeights[slot];
        // Each bone adds its share: weights of 0.75 and 0.25 on x positions 4 and 8 give 5.
        position += (bone * source) * weight;
        normal += (bone.m_Rotate * sourceNormal) * weight;
    }
    // A weighted sum of unit normals is generally shorter than 1, so the length is restored here.
    normal.Unitize();
    return true;
}

void NiPSysMeshEmitter::GetDebugStrings(NiDebugStrings& strings) const
{
    FieldObject::GetDebugStrings(strings);
    static constexpr const char* kVelocityNames[] = {
        "NI_VELOCITY_USE_NORMALS", "NI_VELOCITY_USE_RANDOM", "NI_VELOCITY_USE_DIRECTION"};
    static constexpr const char* kEmissionNames[] = {
        "NI_EMIT_FROM_VERTICES", "NI_EMIT_FROM_FACE_CENTER", "NI_EMIT_FROM_EDGE_CENTER",
        "NI_EMIT_FROM_FACE_SURFACE", "NI_EMIT_FROM_EDGE_SURFACE"};
    // The types are plain integers that setters take unchecked, so the range is tested before the
    // name table is indexed.
    const bool knownVelocity = m_eInitVelocityType >= 0 && m_eInitVelocityType < 3;
    strings.push_back(NiDebugString(
        "m_eInitVelocityType", knownVelocity ? kVelocityNames[m_eInitVelocityType] : "UNKNOWN!!!"));
    const bool knownEmission = m_eEmissionType >= 0 && m_eEmissionType < 5;
    strings.push_back(NiDebugString(
        "m_eEmissionType", knownEmission ? kEmissionNames[m_eEmissionType] : "UNKNOWN!!!"));
    strings.push_back(NiDebugString("m_kEmissionAxis.x", m_kEmissionAxis.x));
    strings.push_back(NiDebugString("m_kEmissionAxis.y", m_kEmissionAxis.y));
    strings.push_back(NiDebugString("m_kEmissionAxis.z", m_kEmissionAxis.z));
}
