#pragma once
// The stream field of the data object an interpolator takes its keys or
// control points from (see NiFieldList.h).

#include "engine/main/stream/NiFieldList.h"

// A data object the interpolator holds: its link resolved as it is read,
// saved with the interpolator, compared whole and listed by its own debug
// text. Copies share it, or with PerClone share one copy of it made once
// per clone operation.
template <class Owner, class Target, bool PerClone>
struct NiKeyDataValueField : NiFieldCommon<NiKeyDataValueField<Owner, Target, PerClone>>
{
    NiRefPtr<Target> Owner::*member = nullptr;

    void Load(Owner& object, NiSceneStream& stream) const
    {
        object.*member = stream.ReadLinkNowAs<Target>();
    }
    void Register(const Owner& object, NiSceneStream& stream) const
    {
        if (Target* held = object.*member)
        {
            held->RegisterForStream(stream);
        }
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        stream.WriteLinkId(object.*member);
    }
    bool Equal(const Owner& a, const Owner& b) const
    {
        return NiWholeObjectRule::Same((a.*member).Get(), (b.*member).Get());
    }
    void Copy(NiCloneContext& context, const Owner& from, Owner& to) const
    {
        Target* held = from.*member;
        if constexpr (PerClone)
        {
            if (held)
            {
                to.*member = static_cast<Target*>(held->CreateSharedCopy(context));
            }
        }
        else
        {
            to.*member = held;
        }
    }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        if (const Target* held = object.*member)
        {
            held->GetDebugStrings(strings);
        }
    }
};

template <class Owner, class Target>
constexpr NiKeyDataValueField<Owner, Target, false> NiKeyDataField(NiRefPtr<Target> Owner::*member)
{
    NiKeyDataValueField<Owner, Target, false> field;
    field.member = member;
    return field;
}

// The field of a data object that each clone operation copies once.
template <class Owner, class Target>
constexpr NiKeyDataValueField<Owner, Target, true>
NiPerCloneKeyDataField(NiRefPtr<Target> Owner::*member)
{
    NiKeyDataValueField<Owner, Target, true> field;
    field.member = member;
    return field;
}
