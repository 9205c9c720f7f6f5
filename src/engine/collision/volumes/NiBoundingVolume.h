#pragma once
// The shape of a scene object for collision tests: sphere, oriented box,
// capsule, union or half-space. Volumes are plain polymorphic values written
// inside their owner's stream record; the caller owns what the creators
// return.

#include "engine/collision/NiContact.h"
#include "engine/collision/volumes/NiBVRoutines.h"
#include "engine/main/object/NiDebugText.h"

#include <cstdint>
#include <memory>

class NiSceneStream;
class NiXform;

class NiBoundingVolume
{
public:
    // Kind numbers; kind 3 only exists as an old stream record read as a
    // sphere.
    enum Kind : int32_t
    {
        SPHERE_BV = 0,
        BOX_BV = 1,
        CAPSULE_BV = 2,
        UNION_BV = 4,
        HALFSPACE_BV = 5,
        KIND_COUNT = 6
    };
    // "SPHERE_BV" and so on, as the viewer text names a kind.
    static const char* KindName(int32_t kind);
    // How deep unions may nest in a stream.
    static constexpr uint32_t MAX_NESTING = 16;

    virtual ~NiBoundingVolume() = default;

    virtual void LoadBinary(NiSceneStream& stream) = 0;
    // Writes the kind; each volume then writes its body.
    virtual void SaveBinary(NiSceneStream& stream) const;
    virtual int32_t Type() const = 0;
    // The child of a union whose test last succeeded; 0 for other kinds.
    virtual int32_t GetHitChild() const { return 0; }
    // Becomes the image of a model volume of the same kind.
    virtual void UpdateWorldData(const NiBoundingVolume& model, const NiXform& xform) = 0;
    virtual std::unique_ptr<NiBoundingVolume> Create() const = 0;
    virtual std::unique_ptr<NiBoundingVolume> Clone() const = 0;
    virtual void Copy(const NiBoundingVolume& other) = 0;
    virtual bool IsEqual(const NiBoundingVolume& other) const = 0;
    bool operator!=(const NiBoundingVolume& other) const { return !IsEqual(other); }
    virtual void AddViewerStrings(const char* prefix, NiDebugStrings& strings) const = 0;

    // Reads a kind number and its body. An unknown kind or unions nested
    // deeper than MAX_NESTING damage the stream, with its log entry, and
    // give null.
    static std::unique_ptr<NiBoundingVolume> CreateFromStream(NiSceneStream& stream,
                                                              uint32_t nesting = 0);

    // Do the two volumes, each moving at its velocity, touch within dt?
    static NiPairTest Test;
    static NiTriangleTest TestTriangle;
    // The first contact within T: time, point and the normal of each side.
    // A pair the table holds only the other way round is exchanged, each
    // normal still landing in its own volume's field.
    static NiPairFind FindContact;
    static NiTriangleFind FindTriangleContact;
};
