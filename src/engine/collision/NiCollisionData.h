#pragma once
// The collision object of a scene object: how it takes part in collision
// queries (collision mode), how a result is passed up the scene graph
// (propagation mode), its bounding volume in model and world space, and for
// triangle-exact queries a world copy of its vertices and an oriented-box
// tree over its triangles.

#include "engine/collision/boxtree/NiBoxTreeRoot.h"
#include "engine/collision/contacts/NiCollisionContact.h"
#include "engine/collision/volumes/NiBoundingVolume.h"
#include "engine/main/scene/NiCollisionObject.h"

#include <memory>

class NiCollisionData : public NiCollisionObject
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    enum CollisionMode : uint32_t
    {
        USE_OBB = 0,
        USE_TRI = 1,
        USE_ABV = 2,
        NOTEST = 3,
        USE_NIBOUND = 4
    };
    enum PropagationMode : uint32_t
    {
        PROPAGATE_ON_SUCCESS = 0,
        PROPAGATE_ON_FAILURE = 1,
        PROPAGATE_ALWAYS = 2,
        PROPAGATE_NEVER = 3
    };

    explicit NiCollisionData(NiAVObject* sceneObject = nullptr);
    ~NiCollisionData() override;

    void SetSceneObject(NiAVObject* object) override;
    void UpdateWorldData() override;
    void ModelDataChanged() override;
    void InitFromLegacyData(NiSceneStream& stream, uint32_t oldPropagation,
                            bool hasVolume) override;
    void ConvertLegacyModes(uint32_t version) override;

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void LinkObjects(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

    // Replaces both volumes; the world volume follows the scene object.
    void SetModelABV(std::unique_ptr<NiBoundingVolume> volume);
    NiBoundingVolume* GetModelABV() const { return m_spModelABV.get(); }
    NiBoundingVolume* GetWorldABV() const { return m_spWorldABV.get(); }

    uint32_t GetCollisionMode() const { return m_eCollisionMode; }
    void SetCollisionMode(uint32_t mode);
    uint32_t GetPropagationMode() const { return m_ePropagationMode; }
    void SetPropagationMode(uint32_t mode) { m_ePropagationMode = mode; }
    // USE_OBB and USE_TRI keep the geometry data the triangle queries read.
    static void ApplyKeepFlags(NiAVObject* object, uint32_t mode);

    const NiPoint3& GetLocalVelocity() const { return m_kLocalVelocity; }
    void SetLocalVelocity(const NiPoint3& velocity) { m_kLocalVelocity = velocity; }
    const NiPoint3& GetWorldVelocity() const { return m_kWorldVelocity; }
    void SetWorldVelocity(const NiPoint3& velocity) { m_kWorldVelocity = velocity; }
    NiCollisionContact::Callback GetCollideCallback() const { return m_pfnCollideCallback; }
    void SetCollideCallback(NiCollisionContact::Callback callback)
    {
        m_pfnCollideCallback = callback;
    }

    void CreateWorldVertices();
    void UpdateWorldVertices();
    const NiPoint3* GetWorldVertices() const { return m_spWorldVertices.get(); }
    // Builds the tree over triangle geometry when there is none and the mesh
    // has triangles.
    void CreateOBBTree(int binSize);
    NiBoxTreeRoot* GetOBBTree() const { return m_spOBBTree.get(); }

private:
    NiPoint3 m_kLocalVelocity;
    NiPoint3 m_kWorldVelocity;
    uint32_t m_ePropagationMode = PROPAGATE_ALWAYS;
    uint32_t m_eCollisionMode = NOTEST;
    std::unique_ptr<NiBoundingVolume> m_spModelABV;
    std::unique_ptr<NiBoundingVolume> m_spWorldABV;
    std::unique_ptr<NiBoxTreeRoot> m_spOBBTree;
    NiCollisionContact::Callback m_pfnCollideCallback = nullptr;
    std::unique_ptr<NiPoint3[]> m_spWorldVertices;
    uint16_t m_usWorldVertexCount = 0;
    bool m_bWorldVerticesStale = false;
};
