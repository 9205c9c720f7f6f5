#pragma once
// Particle data whose particles are each drawn as a small scene graph: child
// i of the container node is the mesh of particle i. Spare meshes wait in
// one pool per generation, so that steady emission reuses meshes instead of
// cloning a scene graph for every particle.

#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/NiPSysData.h"

#include <cstdint>
#include <vector>

class NiMeshPSysData : public NiFieldObject<NiMeshPSysData, NiPSysData>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiMeshPSysData(uint16_t maxCount, bool hasColors = true, bool hasRotations = true);

    NiNode* GetContainerNode() const { return m_spParticleMeshes; }
    bool GetFillPoolsOnLoad() const { return m_bFillPoolsOnLoad; }
    uint32_t GetDefaultPoolSize() const { return m_uiDefaultPoolSize; }
    uint32_t GetPoolCount() const { return static_cast<uint32_t>(m_kPools.size()); }
    // The meshes waiting in pool g; 0 for a missing pool.
    uint32_t GetPooledMeshCount(uint32_t g) const;

    // Detaches the meshes of the particles that stop being active.
    void SetActiveVertexCount(uint16_t count) override;
    // Shows the meshes of the added particles, then activates them.
    void ActivateAddedParticles() override;
    // Moves the meshes as the particles move; the removed particle's mesh
    // goes back to its generation's pool when there is room.
    bool RemoveParticle(uint16_t i) override;
    // Appends empty pools of the default size, or drops the pools above n
    // with their meshes.
    void SetGenerationCount(uint32_t n);
    // Fills every slot of pool g with a new copy of the mesh.
    void FillPool(uint32_t g, NiAVObject* mesh);
    // A spare mesh of generation g, or null.
    NiAVObjectPtr TakePooledMesh(uint32_t g);

    // Takes the linked container once every link of the file is resolved.
    void AfterLinkObjects(NiSceneStream& stream) override;

protected:
    // A stack of spare meshes; size 0 stands for no pool at that index.
    struct MeshPool
    {
        uint32_t m_uiSize = 0;
        std::vector<NiAVObjectPtr> m_kMeshes;
    };

    NiMeshPSysData();
    // No pool holds more meshes than there can be particles.
    uint32_t ClampPoolSize(uint32_t size) const;
    void SetDefaultPoolSize(uint32_t size) { m_uiDefaultPoolSize = ClampPoolSize(size); }
    void ReturnToPool(uint32_t g, NiAVObjectPtr mesh);

    NiNodePtr m_spParticleMeshes;
    bool m_bFillPoolsOnLoad = false;
    uint32_t m_uiDefaultPoolSize = 0;
    std::vector<MeshPool> m_kPools;

private:
    friend FieldObject;
    struct PoolSizesField;
    struct ContainerField;
    static constexpr auto Fields();

    // The container read by the link pass, held by the stream until the
    // post-link pass takes it.
    NiNode* m_pkLinkedContainer = nullptr;
};

extern template class NiFieldObject<NiMeshPSysData, NiPSysData>;

using NiMeshPSysDataPtr = NiRefPtr<NiMeshPSysData>;
