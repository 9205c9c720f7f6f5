#pragma once
// What the volumes of one plain shape (sphere, box, capsule, half-space) do
// alike: their kind, their creators, the first line of their viewer text, and
// streaming, copying and comparing the fields each shape lists once:
//
//   class NiThingBV : public NiShapeBV<NiThingBV, NiBoundingVolume::THING_BV>
//   {
//       friend ShapeBV;
//       static constexpr auto Fields(); // the list, defined in NiThingBV.cpp
//   };
//   extern template class NiShapeBV<NiThingBV, NiBoundingVolume::THING_BV>;
//
// NiThingBV.cpp includes NiShapeBVMethods.h, defines Fields and instantiates
// the methods. Each shape moves itself, given a model of its own shape:
//
//       void TakeImage(const NiThingBV& model, const NiXform& xform);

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

    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) const override;
    // Takes the other volume's copied fields when it is of this shape.
    void Copy(const NiBoundingVolume& other) override;
    bool IsEqual(const NiBoundingVolume& other) const override;
    // A model of another kind leaves the volume as it was.
    void UpdateWorldData(const NiBoundingVolume& model, const NiXform& xform) override;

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
    using ShapeBV = NiShapeBV;

    // The other volume as this shape, or null when it is of another kind.
    static const Derived* AsSameShape(const NiBoundingVolume& other)
    {
        return other.Type() == KindNumber ? static_cast<const Derived*>(&other) : nullptr;
    }
};
