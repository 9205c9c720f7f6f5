#pragma once
// What the volumes of one plain shape (sphere, box, capsule, half-space) do
// alike: their kind, their creators, reading one from a stream and the first
// line of their viewer text. Each shape streams, moves, copies and compares
// its own members.

#include "engine/collision/volumes/NiBoundingVolume.h"
#include "engine/main/object/NiDebugText.h"

#include <cstdint>
#include <memory>

template <class Derived, NiBoundingVolume::Kind KindNumber>
class NiShapeBV : public NiBoundingVolume
{
public:
    static std::unique_ptr<NiBoundingVolume> CreateFromStream(NiSceneStream& stream, uint32_t)
    {
        auto volume = std::make_unique<Derived>();
        volume->LoadBinary(stream);
        return volume;
    }

    int32_t Type() const override { return KindNumber; }
    std::unique_ptr<NiBoundingVolume> Create() const override
    {
        return std::make_unique<Derived>();
    }
    std::unique_ptr<NiBoundingVolume> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    void AddViewerStrings(const char* prefix, NiDebugStrings& strings) const override
    {
        strings.push_back(NiDebugFormat("%s = %s", prefix, KindName(KindNumber)));
    }

protected:
    // The other volume as this shape, or null when it is of another kind.
    static const Derived* AsSameShape(const NiBoundingVolume& other)
    {
        return other.Type() == KindNumber ? static_cast<const Derived*>(&other) : nullptr;
    }
};
