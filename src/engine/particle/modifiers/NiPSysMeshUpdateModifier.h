#pragma once
// Gives each new particle of a mesh particle system its mesh, and on every
// update places, turns, scales and animates the meshes by their particles.
// Mesh g is the template of generation g; later generations use the last.

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/modifiers/NiPSysModifier.h"

#include <cstdint>
#include <vector>

class NiPSysMeshUpdateModifier : public NiFieldObject<NiPSysMeshUpdateModifier, NiPSysModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    // After the standard modifiers, so the meshes see final positions.
    static constexpr uint32_t kOrder = 6500;

    explicit NiPSysMeshUpdateModifier(const char* name, uint32_t order = kOrder);

    void AddMesh(NiAVObject* mesh);
    uint32_t GetMeshCount() const { return static_cast<uint32_t>(m_kMeshes.size()); }
    NiAVObject* GetMeshAt(uint32_t index) const;

    void Update(float time, NiPSysData* data) override;
    void InitializeNewParticle(NiPSysData* data, uint16_t index) override;

    // The listed fields; the order is always kOrder, whatever the file says.
    void LoadBinary(NiSceneStream& stream) override;
    void AfterLinkObjects(NiSceneStream& stream) override;

protected:
    NiPSysMeshUpdateModifier() = default;
    void TakeLinkedMesh(NiAVObject* mesh) { m_kLinkedMeshes.push_back(mesh); }

    std::vector<NiAVObjectPtr> m_kMeshes;
    // The meshes a file links, held only once every link of the file is
    // resolved: a load that fails before never takes them.
    std::vector<NiAVObject*> m_kLinkedMeshes;
};

extern template class NiFieldObject<NiPSysMeshUpdateModifier, NiPSysModifier>;
