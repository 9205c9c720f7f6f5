#pragma once
// The stream, link, save-registration, compare, copy and debug methods of a
// class that lists its fields once (see NiFieldList.h). Each method runs
// Base's part first, then the walk over Derived's list, so a class reads as
//
//   class NiThing : public NiFieldObject<NiThing, NiBase>
//   {
//       NI_DECLARE_FIELD_CLASS; // Fields(), the list, is defined in NiThing.cpp
//   };
//   extern template class NiFieldObject<NiThing, NiBase>;
//
// and NiThing.cpp includes NiFieldObjectMethods.h, defines Fields and then
// registers the class with `NI_IMPLEMENT_FIELD_CLASS(NiThing, NiBase);`, which
// instantiates the methods.
// Base's constructors are inherited: NiThing's constructors call them as
// FieldObject(...). A concrete Derived is copied by its default constructor,
// unless it declares `static constexpr bool SharedByClones = true;`: then a
// clone shares it, as its base does. A layer whose debug text has no header
// line of its own declares `using UnlistedLayer = NiThing;`.
// A special case overrides the method and calls the FieldObject one for the
// listed fields.

#include "engine/main/object/NiClassRecord.h"
#include "engine/main/object/NiDebugText.h"
#include "engine/main/object/NiObject.h"

// In the body of a class that lists its fields: its class record, its create
// function and its private field list, which the methods read.
#define NI_DECLARE_FIELD_CLASS                                                                     \
    NI_DECLARE_ABSTRACT_FIELD_CLASS;                                                               \
    NI_DECLARE_STREAM_CREATE

// The same for a class the stream never creates itself.
#define NI_DECLARE_ABSTRACT_FIELD_CLASS                                                            \
private:                                                                                           \
    friend FieldObject;                                                                            \
    static constexpr auto Fields();                                                                \
    NI_DECLARE_CLASS

template <class Derived, class Base> class NiFieldObject : public Base
{
public:
    NiObject* CreateCopy(NiCloneContext& context) override;
    NI_DECLARE_STREAM_METHODS;
    void FinishCopy(NiCloneContext& context) override;

protected:
    using Base::Base;
    using FieldObject = NiFieldObject;
    // The class itself, as its field list names its members: &Self::m_member.
    using Self = Derived;

    void CopyFieldsTo(Derived* destination, NiCloneContext& context) const;

private:
    Derived& AsDerived() { return static_cast<Derived&>(*this); }
    const Derived& AsDerived() const { return static_cast<const Derived&>(*this); }
};
