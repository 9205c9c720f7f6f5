#pragma once
// The methods of NiFieldObject, included by the source file of each class
// that derives from it, where its field list is defined and the methods are
// instantiated.

#include "engine/main/object/NiClassRecord.h"
#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/stream/NiFieldList.h"
#include "engine/main/stream/NiFieldObject.h"

#include <type_traits>

// Whether clones share the object rather than copy it, as geometry data is
// shared: the class says so with `static constexpr bool SharedByClones = true;`.
template <class Derived> constexpr bool NiSharedByClones()
{
    if constexpr (requires { Derived::SharedByClones; })
    {
        return Derived::SharedByClones;
    }
    return false;
}

// Whether the debug text has a header line naming the class. A layer that
// adds fields for its subclasses but lists no header of its own says so with
// `using UnlistedLayer = NiThing;`; its subclasses inherit that name and so
// still list theirs.
template <class Derived> constexpr bool NiListsClassHeader()
{
    if constexpr (requires { typename Derived::UnlistedLayer; })
    {
        return !std::is_same_v<typename Derived::UnlistedLayer, Derived>;
    }
    return true;
}

// In the source file of a class that lists its fields, after its list: the
// class record, the create function the stream calls, and the instantiated
// field methods. The record's base is Base's record, which a layer without a
// record of its own inherits from the class it builds on.
#define NI_IMPLEMENT_FIELD_CLASS(classname, basename)                                              \
    NI_IMPLEMENT_STREAM_CREATE(classname)                                                          \
    NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(classname, basename)

// The same for a class the stream never creates itself.
#define NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(classname, basename)                                     \
    NI_IMPLEMENT_CLASS(classname, basename);                                                       \
    template class NiFieldObject<classname, basename>

template <class Derived, class Base>
NiObject* NiFieldObject<Derived, Base>::CreateCopy(NiCloneContext& context)
{
    if constexpr (std::is_abstract_v<Derived> || NiSharedByClones<Derived>())
    {
        return Base::CreateCopy(context);
    }
    else
    {
        auto* copy = new Derived;
        CopyFieldsTo(copy, context);
        return copy;
    }
}

template <class Derived, class Base>
void NiFieldObject<Derived, Base>::CopyFieldsTo(Derived* destination, NiCloneContext& context) const
{
    Base::CopyFieldsTo(destination, context);
    NiFields::Copy(context, AsDerived(), *destination, Derived::Fields());
}

template <class Derived, class Base>
void NiFieldObject<Derived, Base>::FinishCopy(NiCloneContext& context)
{
    Base::FinishCopy(context);
    if (Derived* copy = NiCopyOf<Derived>(context, this))
    {
        NiFields::Remap(context, AsDerived(), *copy, Derived::Fields());
    }
}

template <class Derived, class Base>
void NiFieldObject<Derived, Base>::LoadBinary(NiSceneStream& stream)
{
    Base::LoadBinary(stream);
    NiFields::Load(AsDerived(), stream, Derived::Fields());
}

template <class Derived, class Base>
void NiFieldObject<Derived, Base>::LinkObjects(NiSceneStream& stream)
{
    Base::LinkObjects(stream);
    NiFields::Link(AsDerived(), stream, Derived::Fields());
}

template <class Derived, class Base>
bool NiFieldObject<Derived, Base>::RegisterForStream(NiSceneStream& stream)
{
    if (!Base::RegisterForStream(stream))
    {
        return false;
    }
    NiFields::Register(AsDerived(), stream, Derived::Fields());
    return true;
}

template <class Derived, class Base>
void NiFieldObject<Derived, Base>::SaveBinary(NiSceneStream& stream)
{
    Base::SaveBinary(stream);
    NiFields::Save(AsDerived(), stream, Derived::Fields());
}

template <class Derived, class Base>
bool NiFieldObject<Derived, Base>::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<Derived>(const_cast<NiObject*>(other));
    return Base::IsEqual(other) && typed && NiFields::Equal(AsDerived(), *typed, Derived::Fields());
}

template <class Derived, class Base>
void NiFieldObject<Derived, Base>::GetDebugStrings(NiDebugStrings& strings) const
{
    Base::GetDebugStrings(strings);
    if constexpr (NiListsClassHeader<Derived>())
    {
        strings.push_back(NiDebugClassHeader(Derived::ms_kClassRecord.GetName()));
    }
    NiFields::Debug(AsDerived(), strings, Derived::Fields());
}
