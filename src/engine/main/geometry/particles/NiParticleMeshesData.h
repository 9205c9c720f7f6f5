#pragma once
// Particle data whose particles are each drawn as a small scene graph: child
// i of the container node is the mesh of particle i.

#include "engine/main/geometry/particles/NiParticlesData.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiFieldObject.h"

class NiParticleMeshesData : public NiFieldObject<NiParticleMeshesData, NiParticlesData>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiParticleMeshesData(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                         std::unique_ptr<NiPoint3[]> normal, std::unique_ptr<NiColorA[]> color,
                         std::unique_ptr<float[]> radii, std::unique_ptr<float[]> sizes,
                         std::unique_ptr<NiRotQuat[]> rotations);

    NiNode* GetContainerNode() const { return m_spParticleMeshes; }
    // Gives the data a new, empty container.
    void ResetContainerNode() { m_spParticleMeshes = new NiNode; }
    bool GetRefreshPending() const { return m_bRefreshPending; }
    void SetRefreshPending(bool on) { m_bRefreshPending = on; }

    void SetActiveVertexCount(uint16_t count) override;
    bool RemoveParticle(uint16_t i) override;

    void AfterLinkObjects(NiSceneStream& stream) override;

    // True when the object is, or has below it, a geometry drawing the data:
    // such a container would keep itself alive for ever.
    static bool IsDrawnBelow(const NiGeometryData* data, NiAVObject* object);

protected:
    NiParticleMeshesData();

    NiRefPtr<NiNode> m_spParticleMeshes;
    bool m_bRefreshPending = false;

private:
    friend FieldObject;
    static constexpr bool SharedByClones = true;
    static constexpr auto Fields();

    // The container read by the link pass, held by the stream until the
    // post-link pass takes it.
    NiNode* m_pkLinkedContainer = nullptr;
};

extern template class NiFieldObject<NiParticleMeshesData, NiParticlesData>;
