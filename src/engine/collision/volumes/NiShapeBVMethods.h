/*
 * Each method casts itself to the concrete shape and hands that shape's field list to NiFields, so
 * a shape writes no loop of its own. A volume of another kind is ignored by Copy and
 * UpdateWorldData and is unequal to any shape here.
 */
#pragma once
// The stream, copy and compare methods of NiShapeBV, included by the source
// file of each shape, where its field list is defined and the methods are
// instantiated.

#include "engine/collision/volumes/NiShapeBV.h"
#include "engine/main/stream/NiFieldList.h"

template <class Derived, NiBoundingVolume::Kind KindNumber>
void NiShapeBV<Derived, KindNumber>::LoadBinary(NiSceneStream& stream)
{
    // Reads the body only, since the kind was consumed when the creator was chosen. Loading is
    // thus not the exact mirror of SaveBinary, which writes the kind too.
    NiFields::Load(static_cast<Derived&>(*this), stream, Derived::Fields());
}

template <class Derived, NiBoundingVolume::Kind KindNumber>
void NiShapeBV<Derived, KindNumber>::SaveBinary(NiSceneStream& stream) const
{
    NiBoundingVolume::SaveBinary(stream);
    NiFields::Save(static_cast<const Derived&>(*this), stream, Derived::Fields());
}

template <class Derived, NiBoundingVolume::Kind KindNumber>
void NiShapeBV<Derived, KindNumber>::Copy(const NiBoundingVolume& other)
{
    if (const Derived* shape = AsSameShape(other))
    {
        NiFields::CopyValues(*shape, static_cast<Derived&>(*this), Derived::Fields());
    }
}

template <class Derived, NiBoundingVolume::Kind KindNumber>
bool NiShapeBV<Derived, KindNumber>::IsEqual(const NiBoundingVolume& other) const
{
    const Derived* shape = AsSameShape(other);
    // Null means another kind, which answers false before any field is read.
    return shape && NiFields::Equal(static_cast<const Derived&>(*this), *shape, Derived::Fields());
}

template <class Derived, NiBoundingVolume::Kind KindNumber>
void NiShapeBV<Derived, KindNumber>::UpdateWorldData(const NiBoundingVolume& model,
                                                     const NiXform& xform)
{
    if (const Derived* shape = AsSameShape(model))
    {
        // The cast holds because Derived inherits from this very instantiation.
        static_cast<Derived&>(*this).TakeImage(*shape, xform);
    }
}
