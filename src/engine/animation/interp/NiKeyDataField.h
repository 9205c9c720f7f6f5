#pragma once
// Stream fields of the key-based interpolators: the data object they take
// their keys or control points from, and a value their traits stream (see
// NiFieldList.h).

#include "engine/main/stream/NiFieldList.h"

#include <algorithm>
#include <iterator>

// A data object the interpolator holds: its link resolved as it is read,
// saved with the interpolator, compared whole and listed by its own debug
// text, or by its address when the field has a label. Copies share it, or
// with PerClone share one copy of it made once per clone operation.
template <class Owner, class Target, bool PerClone>
struct NiKeyDataValueField
    : NiHeldObjectField<NiKeyDataValueField<Owner, Target, PerClone>, Owner, Target>
{
    using NiHeldObjectField<NiKeyDataValueField, Owner, Target>::member;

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
        const Target* held = object.*member;
        if (this->label)
        {
            strings.push_back(NiDebugString(this->label, static_cast<const void*>(held)));
        }
        else if (held)
        {
            held->GetDebugStrings(strings);
        }
    }
};

template <class Owner, class Target>
constexpr NiKeyDataValueField<Owner, Target, false>
NiKeyDataField(NiRefPtr<Target> Owner::*member, const char* addressLabel = nullptr)
{
    return NiMemberField<NiKeyDataValueField<Owner, Target, false>>(member, addressLabel);
}

// A value that Traits reads, writes, compares (Same) and lists
// (DebugValue).
template <class Owner, class Traits>
struct NiTraitsValueField : NiFieldCommon<NiTraitsValueField<Owner, Traits>>
{
    typename Traits::Stored Owner::*member = nullptr;

    void Load(Owner& object, NiSceneStream& stream) const { Traits::Read(stream, object.*member); }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        Traits::Write(stream, object.*member);
    }
    bool Equal(const Owner& a, const Owner& b) const { return Traits::Same(a.*member, b.*member); }
    void Copy(const Owner& from, Owner& to) const { to.*member = from.*member; }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        strings.push_back(Traits::DebugValue(object.*member));
    }
};

template <class Traits, class Owner>
constexpr NiTraitsValueField<Owner, Traits> NiTraitsField(typename Traits::Stored Owner::*member)
{
    return NiMemberField<NiTraitsValueField<Owner, Traits>>(member, nullptr);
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

// A fixed array of values, one stream value each, listed one line an
// element under the element's own label.
template <class Owner, class Value, size_t Count>
struct NiLabelledArrayValueField : NiFieldCommon<NiLabelledArrayValueField<Owner, Value, Count>>
{
    Value (Owner::*member)[Count] = nullptr;
    const char* const* labels = nullptr;

    void Load(Owner& object, NiSceneStream& stream) const
    {
        for (Value& value : object.*member)
        {
            NiReadFieldValue(stream, value);
        }
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        for (const Value& value : object.*member)
        {
            NiWriteFieldValue(stream, value);
        }
    }
    bool Equal(const Owner& a, const Owner& b) const
    {
        return std::equal(std::begin(a.*member), std::end(a.*member), std::begin(b.*member));
    }
    void Copy(const Owner& from, Owner& to) const
    {
        std::copy(std::begin(from.*member), std::end(from.*member), std::begin(to.*member));
    }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        for (size_t i = 0; i < Count; ++i)
        {
            strings.push_back(NiDebugString(labels[i], (object.*member)[i]));
        }
    }
};

template <class Owner, class Value, size_t Count>
constexpr NiLabelledArrayValueField<Owner, Value, Count>
NiLabelledArrayField(Value (Owner::*member)[Count], const char* const (&labels)[Count])
{
    NiLabelledArrayValueField<Owner, Value, Count> field;
    field.member = member;
    field.labels = labels;
    return field;
}
