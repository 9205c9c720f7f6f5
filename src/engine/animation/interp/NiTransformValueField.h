#pragma once
// The stream field of an interpolator's constant transform (see
// NiFieldList.h).

#include "engine/main/math/NiQuatTransform.h"
#include "engine/main/stream/NiFieldList.h"

// Read and written in the transform's own stream form, compared and copied
// whole, listed part by part. Writing snaps the rotation, so a copy is
// written; an owner that keeps its rotation as written snaps it before
// saving.
template <class Owner> struct NiTransformValueField : NiFieldCommon<NiTransformValueField<Owner>>
{
    NiQuatTransform Owner::*member = nullptr;

    void Load(Owner& object, NiSceneStream& stream) const { (object.*member).LoadBinary(stream); }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        NiQuatTransform written = object.*member;
        written.SaveBinary(stream);
    }
    bool Equal(const Owner& a, const Owner& b) const { return a.*member == b.*member; }
    void Copy(const Owner& from, Owner& to) const { to.*member = from.*member; }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        (object.*member).AddDebugStrings(strings);
    }
};

template <class Owner>
constexpr NiTransformValueField<Owner> NiTransformField(NiQuatTransform Owner::*member)
{
    NiTransformValueField<Owner> field;
    field.member = member;
    return field;
}
