#pragma once
// Stream fields of the look-at interpolator (see NiFieldList.h).

#include "engine/animation/interp/NiLookAtInterpolator.h"
#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/object/NiSameObjects.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldList.h"

#include <algorithm>
#include <iterator>

// The object looked at, which the scene owns: its link resolved as it is
// read and written, but not saved with the owner; compared as look-at
// targets are; after a clone pointed at the clone of the object when that
// was cloned too; listed by its address.
template <class Owner>
struct NiLookAtTargetValueField : NiFieldCommon<NiLookAtTargetValueField<Owner>>
{
    NiAVObject* Owner::*member = nullptr;

    void Load(Owner& object, NiSceneStream& stream) const
    {
        object.*member = stream.ReadLinkNowAs<NiAVObject>();
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        stream.WriteLinkId(object.*member);
    }
    bool Equal(const Owner& a, const Owner& b) const
    {
        return NiLookAtInterpolator::SameLookAt(a.*member, b.*member);
    }
    void Copy(const Owner& from, Owner& to) const { to.*member = from.*member; }
    void Remap(NiCloneContext& context, const Owner& from, Owner& to) const
    {
        to.*member = NiClonedOrSame(context, from.*member);
    }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        strings.push_back(NiDebugString(this->label, static_cast<const void*>(object.*member)));
    }
};

template <class Owner>
constexpr NiLookAtTargetValueField<Owner> NiLookAtTargetField(NiAVObject* Owner::*member,
                                                              const char* label)
{
    return NiMemberField<NiLookAtTargetValueField<Owner>>(member, label);
}

// A fixed number of objects the owner holds alone, each possibly absent:
// their links resolved as they are read, saved with the owner, compared
// whole, cloned with it and listed by their own debug text.
template <class Owner, class Target, size_t Count>
struct NiClonedObjectsValueField : NiFieldCommon<NiClonedObjectsValueField<Owner, Target, Count>>
{
    NiRefPtr<Target> (Owner::*member)[Count] = nullptr;

    void Load(Owner& object, NiSceneStream& stream) const
    {
        for (NiRefPtr<Target>& held : object.*member)
        {
            held = stream.ReadLinkNowAs<Target>();
        }
    }
    void Register(const Owner& object, NiSceneStream& stream) const
    {
        for (Target* held : object.*member)
        {
            if (held)
            {
                held->RegisterForStream(stream);
            }
        }
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        for (const NiRefPtr<Target>& held : object.*member)
        {
            stream.WriteLinkId(held);
        }
    }
    bool Equal(const Owner& a, const Owner& b) const
    {
        return std::equal(std::begin(a.*member), std::end(a.*member), std::begin(b.*member),
                          [](const NiRefPtr<Target>& x, const NiRefPtr<Target>& y) {
                              return NiSameObject(x, y);
                          });
    }
    void Copy(NiCloneContext& context, const Owner& from, Owner& to) const
    {
        for (size_t i = 0; i < Count; ++i)
        {
            if (Target* held = (from.*member)[i])
            {
                (to.*member)[i] = static_cast<Target*>(held->Clone(context));
            }
        }
    }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        for (const Target* held : object.*member)
        {
            if (held)
            {
                held->GetDebugStrings(strings);
            }
        }
    }
};

template <class Owner, class Target, size_t Count>
constexpr NiClonedObjectsValueField<Owner, Target, Count>
NiClonedObjectsField(NiRefPtr<Target> (Owner::*member)[Count])
{
    NiClonedObjectsValueField<Owner, Target, Count> field;
    field.member = member;
    return field;
}
