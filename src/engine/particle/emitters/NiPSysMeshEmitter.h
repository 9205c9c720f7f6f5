#pragma once
// Emits from the surface of one or more meshes: from a vertex, from the
// centre or a point of a triangle, or from the middle or a point of an edge.
// Skinned meshes emit from where their bones currently put the surface, so
// particles follow an animated character. The velocity follows the surface
// normal, a random direction or a fixed axis.

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/skin/NiSkinPartition.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/emitters/NiPSysEmitter.h"

#include <cstdint>
#include <vector>

class NiPSysMeshEmitter : public NiFieldObject<NiPSysMeshEmitter, NiPSysEmitter>
{
    NI_DECLARE_FIELD_CLASS;

public:
    enum VelocityType : int32_t
    {
        NI_VELOCITY_USE_NORMALS = 0,
        NI_VELOCITY_USE_RANDOM = 1,
        NI_VELOCITY_USE_DIRECTION = 2
    };
    enum EmissionType : int32_t
    {
        NI_EMIT_FROM_VERTICES = 0,
        NI_EMIT_FROM_FACE_CENTER = 1,
        NI_EMIT_FROM_EDGE_CENTER = 2,
        NI_EMIT_FROM_FACE_SURFACE = 3,
        NI_EMIT_FROM_EDGE_SURFACE = 4
    };

    NiPSysMeshEmitter(const char* name, uint32_t order, int32_t velocityType, int32_t emissionType,
                      const NiPoint3& emissionAxis);

    // Keeps the mesh's vertices and normals readable; a missing mesh is
    // ignored.
    void AddEmitterMesh(NiGeometry* mesh);
    uint32_t GetEmitterMeshCount() const { return static_cast<uint32_t>(m_kMeshes.size()); }
    NiGeometry* GetEmitterMesh(uint32_t index) const;
    int32_t GetInitVelocityType() const { return m_eInitVelocityType; }
    void SetInitVelocityType(int32_t type) { m_eInitVelocityType = type; }
    int32_t GetEmissionType() const { return m_eEmissionType; }
    void SetEmissionType(int32_t type) { m_eEmissionType = type; }
    const NiPoint3& GetEmissionAxis() const { return m_kEmissionAxis; }
    void SetEmissionAxis(const NiPoint3& axis) { m_kEmissionAxis = axis; }

    // The listed fields, then the velocity and emission types by name and
    // the axis by component.
    void GetDebugStrings(NiDebugStrings& strings) const override;

protected:
    // A point of a surface and, where the mesh has normals, its unit normal.
    struct SurfacePoint
    {
        NiPoint3 m_kPosition{0.0f, 0.0f, 0.0f};
        NiPoint3 m_kNormal{0.0f, 0.0f, 0.0f};
        bool m_bHasNormal = false;
    };

    NiPSysMeshEmitter() = default;
    void PlaceNewParticle(NiPoint3& position, NiPoint3& velocity) override;

    // Appends the mesh (missing ones too, so the stored slots stay) and its
    // skin partition when it has one.
    void AppendMesh(NiGeometry* mesh);
    // The partition of a skinned mesh, made once from its skin data when the
    // skin has none; null when none can be had.
    NiSkinPartition* PreparePartition(uint32_t index);

    bool PlainVertex(const NiGeometry& mesh, SurfacePoint& point) const;
    // A triangle's centre or point or an edge's middle or point, by the
    // emission type; lines emit from their edges.
    bool PlainFaceOrEdge(const NiGeometry& mesh, SurfacePoint& point) const;
    bool SkinnedPoint(const NiGeometry& mesh, const NiSkinPartition& skin,
                      SurfacePoint& point) const;
    // The surface position and normal of a partition's vertex under the
    // current bone transforms.
    bool SkinVertex(const NiGeometry& mesh, const NiSkinPartition::PartitionRecord& partition,
                    uint32_t vertex, NiPoint3& position, NiPoint3& normal) const;
    // Centre, point, middle or point of an edge, by the emission type, from
    // the triangle's corners.
    void PointOnTriangle(const NiPoint3* positions, const NiPoint3* normals, bool hasNormals,
                         SurfacePoint& point) const;
    void PointOnEdge(const NiPoint3& a, const NiPoint3& b, const NiPoint3* na, const NiPoint3* nb,
                     SurfacePoint& point) const;
    bool IsFaceEmission() const;
    bool IsEdgeEmission() const;

    std::vector<NiGeometryPtr> m_kMeshes;
    std::vector<NiSkinPartitionPtr> m_kSkinPartitions;
    int32_t m_eInitVelocityType = NI_VELOCITY_USE_NORMALS;
    int32_t m_eEmissionType = NI_EMIT_FROM_VERTICES;
    NiPoint3 m_kEmissionAxis{1.0f, 0.0f, 0.0f};
};

extern template class NiFieldObject<NiPSysMeshEmitter, NiPSysEmitter>;
