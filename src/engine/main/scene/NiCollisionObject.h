#pragma once
// The link between a scene object and its collision representation. The
// scene object holds the collision object; this points back without a
// reference. The collision module derives the concrete data from it.

#include "engine/main/object/NiObject.h"
#include "engine/main/stream/NiFieldObject.h"

#include <cstdint>

class NiAVObject;

class NiCollisionObject : public NiFieldObject<NiCollisionObject, NiObject>
{
    NI_DECLARE_ABSTRACT_FIELD_CLASS;

public:
    NiAVObject* GetSceneObject() const { return m_pkSceneObject; }
    // Keeps the two pointing at each other: a scene object whose collision
    // object is another one is given this one.
    virtual void SetSceneObject(NiAVObject* object);
    // Brings the collision data in line with the scene object's world data.
    virtual void UpdateWorldData() = 0;
    // The scene object's model data was replaced: what was derived from the
    // old data is dropped.
    virtual void ModelDataChanged() = 0;
    // Maps the modes of a file older than 10.0.1.6 to the current ones.
    virtual void ConvertLegacyModes(uint32_t) {}
    // Reads the collision data that files before 5.0.0.19 keep inside the
    // scene object's block: its collision kind and whether a bounding
    // volume follows.
    virtual void InitFromLegacyData(NiSceneStream&, uint32_t, bool) {}

    void AfterLinkObjects(NiSceneStream& stream) override;

protected:
    explicit NiCollisionObject(NiAVObject* sceneObject = nullptr);

private:
    NiAVObject* m_pkSceneObject = nullptr;

    friend class NiAVObject;
};

extern template class NiFieldObject<NiCollisionObject, NiObject>;

using NiCollisionObjectPtr = NiRefPtr<NiCollisionObject>;
