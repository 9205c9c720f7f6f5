#pragma once
// The fields a streamable class declares once, in file order, and the walks
// over them. A field knows how it is read, linked, written, compared, copied,
// remapped after a clone and listed as debug text; NiFieldObject runs these
// walks after the base class's part.
//
// A field list is a std::tuple of the descriptors below, made with NiField,
// NiAccessorField, NiEnumField, NiCheckedEnumField, NiLegacyFlagsField,
// NiViewField, NiTextField, NiLinkField, NiOwnedObjectField and NiArrayField.
// A field that appeared in a later file version is marked with Since: older
// files leave it untouched, and it is always written. One that later files
// dropped is marked with Until: only older files are read for it, and it is never written.
// StreamOnly, CopyOnly and DebugOnly limit a field to one walk, Only to some.
// NiVectorField and NiLinkArrayField hold counted lists of values and of links.

#include "engine/main/geometry/CopyOfArray.h"
#include "engine/main/geometry/SameArrays.h"
#include "engine/main/math/NiPlaneEq.h"
#include "engine/main/math/NiRotMatrix.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiDebugText.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/system/NiText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// How one value is read and written: the stream's own calls for numbers,
// the value's LoadBinary and SaveBinary for maths types.
inline void NiReadFieldValue(NiSceneStream& stream, uint8_t& value)
{
    value = stream.ReadU8();
}
inline void NiReadFieldValue(NiSceneStream& stream, float& value)
{
    value = stream.ReadFloat();
}
inline void NiReadFieldValue(NiSceneStream& stream, bool& value)
{
    value = stream.ReadBool();
}
inline void NiReadFieldValue(NiSceneStream& stream, uint16_t& value)
{
    value = stream.ReadU16();
}
inline void NiReadFieldValue(NiSceneStream& stream, int16_t& value)
{
    value = static_cast<int16_t>(stream.ReadU16());
}
inline void NiReadFieldValue(NiSceneStream& stream, uint32_t& value)
{
    value = stream.ReadU32();
}
inline void NiReadFieldValue(NiSceneStream& stream, int32_t& value)
{
    value = stream.ReadS32();
}
// An enumeration of 32 bits as its number.
template <class T>
requires(std::is_enum_v<T> &&
         sizeof(T) == sizeof(uint32_t)) void NiReadFieldValue(NiSceneStream& stream, T& value)
{
    value = static_cast<T>(stream.ReadU32());
}
template <class T>
requires requires(T& value, NiSceneStream& stream)
{
    value.LoadBinary(stream);
}
void NiReadFieldValue(NiSceneStream& stream, T& value)
{
    value.LoadBinary(stream);
}

inline void NiWriteFieldValue(NiSceneStream& stream, uint8_t value)
{
    stream.WriteU8(value);
}
inline void NiWriteFieldValue(NiSceneStream& stream, float value)
{
    stream.WriteFloat(value);
}
inline void NiWriteFieldValue(NiSceneStream& stream, bool value)
{
    stream.WriteBool(value);
}
inline void NiWriteFieldValue(NiSceneStream& stream, uint16_t value)
{
    stream.WriteU16(value);
}
inline void NiWriteFieldValue(NiSceneStream& stream, int16_t value)
{
    stream.WriteU16(static_cast<uint16_t>(value));
}
inline void NiWriteFieldValue(NiSceneStream& stream, uint32_t value)
{
    stream.WriteU32(value);
}
inline void NiWriteFieldValue(NiSceneStream& stream, int32_t value)
{
    stream.WriteS32(value);
}
template <class T>
requires(std::is_enum_v<T> &&
         sizeof(T) == sizeof(uint32_t)) void NiWriteFieldValue(NiSceneStream& stream, T value)
{
    stream.WriteU32(static_cast<uint32_t>(value));
}
template <class T>
requires requires(const T& value, NiSceneStream& stream)
{
    value.SaveBinary(stream);
}
void NiWriteFieldValue(NiSceneStream& stream, const T& value)
{
    value.SaveBinary(stream);
}

// How two values compare and how one is listed: with == and its debug
// line, but a plane, which has neither, by its normal and constant.
template <class T> bool NiSameFieldValue(const T& a, const T& b)
{
    return a == b;
}
inline bool NiSameFieldValue(const NiPlaneEq& a, const NiPlaneEq& b)
{
    return a.m_kNormal == b.m_kNormal && a.m_fConstant == b.m_fConstant;
}
template <class T> std::string NiFieldDebugString(const char* label, const T& value)
{
    return NiDebugString(label, value);
}
inline std::string NiFieldDebugString(const char* label, const NiPlaneEq& value)
{
    return std::string(label) + " = " + NiDebugString(value);
}

// The walks a field takes part in. Most take part in all; a member that is
// state rather than file content may be only copied, a value worked out from
// others only listed, and a base class's member that the file keeps in this
// class's block only streamed.
enum NiFieldUse : uint8_t
{
    NI_FIELD_STREAM = 1, // load, link and save
    NI_FIELD_COMPARE = 2,
    NI_FIELD_COPY = 4, // copy and the remap after a clone
    NI_FIELD_DEBUG = 8,
    NI_FIELD_ALL = 15
};

// What every descriptor shares: its debug label, the first file version that
// holds it and the walks it takes part in. The markers return copies, so a
// list stays constexpr.
template <class Self> struct NiFieldCommon
{
    const char* label = nullptr;
    uint32_t since = 0;
    // Files from this version on no longer hold the field; 0 for none.
    uint32_t until = 0;
    uint8_t uses = NI_FIELD_ALL;

    constexpr Self Since(uint32_t version) const { return With(&NiFieldCommon::since, version); }
    constexpr Self Until(uint32_t version) const { return With(&NiFieldCommon::until, version); }
    constexpr Self Only(uint8_t walks) const { return With(&NiFieldCommon::uses, walks); }
    constexpr Self StreamOnly() const { return Only(NI_FIELD_STREAM); }
    constexpr Self CopyOnly() const { return Only(NI_FIELD_COPY); }
    constexpr Self DebugOnly() const { return Only(NI_FIELD_DEBUG); }
    bool Has(NiFieldUse use) const { return (uses & use) != 0; }
    bool IsIn(const NiSceneStream& stream) const
    {
        return Has(NI_FIELD_STREAM) && stream.GetFileVersion() >= since &&
               (until == 0 || stream.GetFileVersion() < until);
    }
    // Files are written in the current version.
    bool IsWritten() const
    {
        return Has(NI_FIELD_STREAM) && (until == 0 || NiSceneStream::CurrentVersion < until);
    }

    // Most fields hold no link.
    template <class Owner> void Link(Owner&, NiSceneStream&) const {}
    template <class Owner> void Register(const Owner&, NiSceneStream&) const {}
    template <class Owner> void Remap(NiCloneContext&, const Owner&, Owner&) const {}

private:
    template <class Setting>
    constexpr Self With(Setting NiFieldCommon::*setting, Setting value) const
    {
        Self copy = static_cast<const Self&>(*this);
        copy.*setting = value;
        return copy;
    }
};

// A descriptor of kind Field for member, listed as label.
template <class Field, class Member> constexpr Field NiMemberField(Member member, const char* label)
{
    Field field;
    field.label = label;
    field.member = member;
    return field;
}

// A member streamed as its own value.
template <class Owner, class Value> struct NiValueField : NiFieldCommon<NiValueField<Owner, Value>>
{
    Value Owner::*member = nullptr;

    void Load(Owner& object, NiSceneStream& stream) const
    {
        NiReadFieldValue(stream, object.*member);
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        NiWriteFieldValue(stream, object.*member);
    }
    bool Equal(const Owner& a, const Owner& b) const
    {
        return NiSameFieldValue(a.*member, b.*member);
    }
    void Copy(const Owner& from, Owner& to) const { to.*member = from.*member; }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        strings.push_back(NiFieldDebugString(this->label, object.*member));
    }
};

template <class Owner, class Value>
constexpr NiValueField<Owner, Value> NiField(Value Owner::*member, const char* label)
{
    return NiMemberField<NiValueField<Owner, Value>>(member, label);
}

// A value reached through its accessors, for a member whose setter keeps
// another member in step with it.
template <class Owner, class Get, class Set>
struct NiAccessorValueField : NiFieldCommon<NiAccessorValueField<Owner, Get, Set>>
{
    Get (Owner::*get)() const = nullptr;
    void (Owner::*set)(Set) = nullptr;

    void Load(Owner& object, NiSceneStream& stream) const
    {
        std::remove_cvref_t<Get> value{};
        NiReadFieldValue(stream, value);
        (object.*set)(value);
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        NiWriteFieldValue(stream, (object.*get)());
    }
    bool Equal(const Owner& a, const Owner& b) const { return (a.*get)() == (b.*get)(); }
    void Copy(const Owner& from, Owner& to) const { (to.*set)((from.*get)()); }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        strings.push_back(NiDebugString(this->label, (object.*get)()));
    }
};

template <class Owner, class Get, class Set>
constexpr NiAccessorValueField<Owner, Get, Set>
NiAccessorField(Get (Owner::*get)() const, void (Owner::*set)(Set), const char* label)
{
    NiAccessorValueField<Owner, Get, Set> field;
    field.label = label;
    field.get = get;
    field.set = set;
    return field;
}

// A 32-bit enumeration; its debug text names the value, "Unknown" beyond the
// names.
template <class Owner> struct NiEnumValueField : NiFieldCommon<NiEnumValueField<Owner>>
{
    int32_t Owner::*member = nullptr;
    const char* const* names = nullptr;
    int32_t count = 0;

    void Load(Owner& object, NiSceneStream& stream) const { object.*member = stream.ReadS32(); }
    void Save(const Owner& object, NiSceneStream& stream) const { stream.WriteS32(object.*member); }
    bool Equal(const Owner& a, const Owner& b) const { return a.*member == b.*member; }
    void Copy(const Owner& from, Owner& to) const { to.*member = from.*member; }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        const int32_t value = object.*member;
        strings.push_back(
            NiDebugString(this->label, value >= 0 && value < count ? names[value] : "Unknown"));
    }
};

template <class Owner, int32_t Count>
constexpr NiEnumValueField<Owner> NiEnumField(int32_t Owner::*member, const char* label,
                                              const char* const (&names)[Count])
{
    auto field = NiMemberField<NiEnumValueField<Owner>>(member, label);
    field.names = names;
    field.count = Count;
    return field;
}

// A mode stored as 32 bits that must be one of its names: a file holding a
// value beyond them is marked damaged with refusal and the mode stays as it
// was. Its debug text names the value, or gives its number beyond the names.
template <class Owner, class Mode>
struct NiCheckedEnumValueField : NiFieldCommon<NiCheckedEnumValueField<Owner, Mode>>
{
    Mode Owner::*member = nullptr;
    const char* const* names = nullptr;
    uint32_t count = 0;
    const char* refusal = nullptr;

    void Load(Owner& object, NiSceneStream& stream) const
    {
        const uint32_t value = stream.ReadU32();
        if (value >= count)
        {
            stream.SetDamaged(refusal);
            return;
        }
        object.*member = static_cast<Mode>(value);
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        stream.WriteU32(static_cast<uint32_t>(object.*member));
    }
    bool Equal(const Owner& a, const Owner& b) const { return a.*member == b.*member; }
    void Copy(const Owner& from, Owner& to) const { to.*member = from.*member; }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        strings.push_back(
            NiEnumDebugString(this->label, static_cast<uint32_t>(object.*member), names, count));
    }
};

template <class Owner, class Mode, uint32_t Count>
constexpr NiCheckedEnumValueField<Owner, Mode>
NiCheckedEnumField(Mode Owner::*member, const char* label, const char* const (&names)[Count],
                   const char* refusal)
{
    auto field = NiMemberField<NiCheckedEnumValueField<Owner, Mode>>(member, label);
    field.names = names;
    field.count = Count;
    field.refusal = refusal;
    return field;
}

// A flags word stored from 10.0.1.2 on. Older files keep the flags in a word
// the base class reads first; legacy makes this word of it, given the
// stream. Streamed and copied: each class compares and lists what its bits
// mean.
template <class Owner>
struct NiLegacyFlagsValueField : NiFieldCommon<NiLegacyFlagsValueField<Owner>>
{
    using Legacy = uint16_t (*)(const NiSceneStream& stream);

    uint16_t Owner::*member = nullptr;
    Legacy legacy = nullptr;

    void Load(Owner& object, NiSceneStream& stream) const
    {
        object.*member = stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 0, 1, 2)
                             ? stream.ReadU16()
                             : legacy(stream);
    }
    void Save(const Owner& object, NiSceneStream& stream) const { stream.WriteU16(object.*member); }
    bool Equal(const Owner&, const Owner&) const { return true; }
    void Copy(const Owner& from, Owner& to) const { to.*member = from.*member; }
    void Debug(const Owner&, NiDebugStrings&) const {}
};

template <class Owner>
constexpr NiLegacyFlagsValueField<Owner>
NiLegacyFlagsField(uint16_t Owner::*member, typename NiLegacyFlagsValueField<Owner>::Legacy legacy)
{
    auto field = NiMemberField<NiLegacyFlagsValueField<Owner>>(member, nullptr);
    field.legacy = legacy;
    return field.Only(NI_FIELD_STREAM | NI_FIELD_COPY);
}

// A value worked out from other members, read through its getter: compared
// and listed, never streamed or copied (the members it comes from are). A
// mode given names is listed by name, or by its number beyond the names.
template <class Owner, class Value>
struct NiViewValueField : NiFieldCommon<NiViewValueField<Owner, Value>>
{
    Value (Owner::*get)() const = nullptr;
    const char* const* names = nullptr;
    uint32_t count = 0;

    void Load(Owner&, NiSceneStream&) const {}
    void Save(const Owner&, NiSceneStream&) const {}
    bool Equal(const Owner& a, const Owner& b) const { return (a.*get)() == (b.*get)(); }
    void Copy(const Owner&, Owner&) const {}
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        if constexpr (std::is_enum_v<Value> || std::is_integral_v<Value>)
        {
            if (names)
            {
                strings.push_back(NiEnumDebugString(
                    this->label, static_cast<uint32_t>((object.*get)()), names, count));
                return;
            }
        }
        strings.push_back(NiDebugString(this->label, (object.*get)()));
    }
};

template <class Owner, class Value>
requires(!std::is_enum_v<Value>) constexpr NiViewValueField<Owner, Value> NiViewField(
    Value (Owner::*get)() const, const char* label)
{
    NiViewValueField<Owner, Value> field;
    field.label = label;
    field.get = get;
    return field.Only(NI_FIELD_COMPARE | NI_FIELD_DEBUG);
}

template <class Owner, class Value, uint32_t Count>
requires(std::is_enum_v<Value> || std::is_integral_v<Value>) constexpr NiViewValueField<
    Owner, Value> NiViewField(Value (Owner::*get)() const, const char* label,
                              const char* const (&names)[Count])
{
    NiViewValueField<Owner, Value> field;
    field.label = label;
    field.get = get;
    field.names = names;
    field.count = Count;
    return field.Only(NI_FIELD_COMPARE | NI_FIELD_DEBUG);
}

// An owned text: a counted string in the file, null for length 0. Two nulls
// compare equal; a copy gets its own text.
template <class Owner> struct NiTextValueField : NiFieldCommon<NiTextValueField<Owner>>
{
    std::unique_ptr<char[]> Owner::*member = nullptr;

    void Load(Owner& object, NiSceneStream& stream) const { object.*member = stream.ReadCString(); }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        stream.WriteCString((object.*member).get());
    }
    bool Equal(const Owner& a, const Owner& b) const
    {
        return NiSameText((a.*member).get(), (b.*member).get());
    }
    void Copy(const Owner& from, Owner& to) const { to.*member = NiStrdup((from.*member).get()); }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        strings.push_back(NiDebugString(this->label, (object.*member).get()));
    }
};

template <class Owner>
constexpr NiTextValueField<Owner> NiTextField(std::unique_ptr<char[]> Owner::*member,
                                              const char* label)
{
    return NiMemberField<NiTextValueField<Owner>>(member, label);
}

// The object a link member points to, whether it holds the object or not.
template <class T> T* NiLinkedObject(T* pointer)
{
    return pointer;
}
template <class T> T* NiLinkedObject(const NiRefPtr<T>& pointer)
{
    return pointer.Get();
}

// A link to another object: read as a link id, resolved in the link pass,
// and after a clone pointed at the clone of its object when that was cloned
// too. A member that holds its object (NiRefPtr) also saves it. Rule says how
// two links compare and what debug lines one adds:
//   static bool Same(const Target* a, const Target* b);
//   static void List(NiDebugStrings& strings, const char* label, const Target* object);
// and may ask for an object the member does not hold to be saved too, or for
// one it holds to be left to whatever else saves it:
//   static constexpr bool SavesTarget = true; // or false
template <class Rule, class Pointer> constexpr bool NiRuleSavesTarget()
{
    if constexpr (requires { Rule::SavesTarget; })
    {
        return Rule::SavesTarget;
    }
    return !std::is_pointer_v<Pointer>;
}

template <class Owner, class Pointer, class Rule>
struct NiLinkValueField : NiFieldCommon<NiLinkValueField<Owner, Pointer, Rule>>
{
    using Target = std::remove_pointer_t<decltype(NiLinkedObject(std::declval<Pointer>()))>;

    Pointer Owner::*member = nullptr;

    void Load(Owner&, NiSceneStream& stream) const { stream.ReadObjectLink(); }
    void Link(Owner& object, NiSceneStream& stream) const
    {
        object.*member = stream.LookupLinkedObjectAs<Target>();
    }
    void Register(const Owner& object, NiSceneStream& stream) const
    {
        if constexpr (NiRuleSavesTarget<Rule, Pointer>())
        {
            if (Target* held = NiLinkedObject(object.*member))
            {
                held->RegisterForStream(stream);
            }
        }
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        stream.WriteLinkId(NiLinkedObject(object.*member));
    }
    bool Equal(const Owner& a, const Owner& b) const
    {
        return Rule::Same(NiLinkedObject(a.*member), NiLinkedObject(b.*member));
    }
    void Copy(const Owner& from, Owner& to) const { to.*member = from.*member; }
    void Remap(NiCloneContext& context, const Owner& from, Owner& to) const
    {
        to.*member = NiClonedOrSame(context, NiLinkedObject(from.*member));
    }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        Rule::List(strings, this->label, NiLinkedObject(object.*member));
    }
};

template <class Rule, class Owner, class Pointer>
constexpr NiLinkValueField<Owner, Pointer, Rule> NiLinkField(Pointer Owner::*member,
                                                             const char* label)
{
    return NiMemberField<NiLinkValueField<Owner, Pointer, Rule>>(member, label);
}

// The rule of a link to an object that is compared whole (both absent, or
// equal objects) and not listed.
struct NiWholeObjectRule
{
    template <class T> static bool Same(const T* a, const T* b)
    {
        return !a == !b && (!a || a->IsEqual(b));
    }
    template <class T> static void List(NiDebugStrings&, const char*, const T*) {}
};

// The stream and compare part of an object a field holds by reference: its
// link is resolved as it is read, it is registered and saved with its holder
// and compared whole. Field adds how it is copied and listed.
template <class Field, class Owner, class Target> struct NiHeldObjectField : NiFieldCommon<Field>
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
};

// An object its owner holds alone: linked and saved with it, compared whole,
// listed by its own debug text, and copied when its owner is, the copy
// finished with the owner's. The link is resolved as it is read. A Shared
// object may be held by others too: a clone that copied it already hands
// that copy over instead of making another.
template <class Owner, class Target>
struct NiOwnedObjectValueField
    : NiHeldObjectField<NiOwnedObjectValueField<Owner, Target>, Owner, Target>
{
    using NiHeldObjectField<NiOwnedObjectValueField, Owner, Target>::member;
    bool shared = false;

    constexpr NiOwnedObjectValueField Shared() const
    {
        NiOwnedObjectValueField copy = *this;
        copy.shared = true;
        return copy;
    }

    void Copy(NiCloneContext& context, const Owner& from, Owner& to) const
    {
        if (Target* owned = from.*member)
        {
            to.*member = static_cast<Target*>(shared ? owned->CreateSharedCopy(context)
                                                     : owned->CreateCopy(context));
        }
    }
    void Remap(NiCloneContext& context, const Owner& from, Owner&) const
    {
        if (Target* owned = from.*member)
        {
            owned->FinishCopy(context);
        }
    }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        if (const Target* owned = object.*member)
        {
            owned->GetDebugStrings(strings);
        }
    }
};

template <class Owner, class Target>
constexpr NiOwnedObjectValueField<Owner, Target> NiOwnedObjectField(NiRefPtr<Target> Owner::*member)
{
    return NiMemberField<NiOwnedObjectValueField<Owner, Target>>(member, nullptr);
}

// An owned array of plain elements whose length is another member, listed
// before it: read and written as the raw little-endian elements the file
// holds, a null array written as zeros. A Flagged array may be absent: a presence flag stands
// before it and a missing one reads as null. Two nulls compare equal; a copy gets its own elements;
// the debug text shows where the array is. Counts are 16-bit, so no file can ask for more than
// 65535 elements.
template <class Owner, class Element, class Count, class CountOwner>
struct NiArrayValueField : NiFieldCommon<NiArrayValueField<Owner, Element, Count, CountOwner>>
{
    static_assert(std::is_trivially_copyable_v<Element> && sizeof(Count) <= 2);

    std::unique_ptr<Element[]> Owner::*member = nullptr;
    // The count may be a base class's member.
    Count CountOwner::*count = nullptr;
    bool flagged = false;

    constexpr NiArrayValueField Flagged() const
    {
        NiArrayValueField copy = *this;
        copy.flagged = true;
        return copy;
    }

    void Load(Owner& object, NiSceneStream& stream) const
    {
        std::unique_ptr<Element[]>& array = object.*member;
        array.reset();
        if (flagged && !stream.ReadPresence())
        {
            return;
        }
        array = std::make_unique<Element[]>(object.*count);
        stream.ReadBytes(array.get(), Bytes(object));
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        const Element* array = (object.*member).get();
        if (flagged)
        {
            stream.WriteBool(array != nullptr);
        }
        if (array)
        {
            stream.WriteBytes(array, Bytes(object));
        }
        else if (!flagged)
        {
            for (uint32_t i = 0; i < Bytes(object); ++i)
            {
                stream.WriteU8(0);
            }
        }
    }
    bool Equal(const Owner& a, const Owner& b) const
    {
        return SameArrays((a.*member).get(), (b.*member).get(), a.*count);
    }
    void Copy(const Owner& from, Owner& to) const
    {
        to.*member = CopyOfArray((from.*member).get(), from.*count);
    }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        strings.push_back(
            NiDebugString(this->label, static_cast<const void*>((object.*member).get())));
    }

private:
    uint32_t Bytes(const Owner& object) const
    {
        return static_cast<uint32_t>(sizeof(Element)) * (object.*count);
    }
};

template <class Owner, class Element, class Count, class CountOwner>
requires std::is_base_of_v<CountOwner, Owner>
constexpr NiArrayValueField<Owner, Element, Count, CountOwner>
NiArrayField(std::unique_ptr<Element[]> Owner::*member, Count CountOwner::*count, const char* label)
{
    auto field = NiMemberField<NiArrayValueField<Owner, Element, Count, CountOwner>>(member, label);
    field.count = count;
    return field;
}

// An owned array of plain elements whose 32-bit count the file holds just
// before them, and the object keeps in another member: read and written as the
// raw little-endian elements. A count above max marks the file damaged with
// refusal before anything is allocated, and leaves count and array as they
// were. An empty array is null; a copy gets its own elements; the debug text
// gives the count.
template <class Owner, class Element>
struct NiCountedArrayValueField : NiFieldCommon<NiCountedArrayValueField<Owner, Element>>
{
    static_assert(std::is_trivially_copyable_v<Element>);

    std::unique_ptr<Element[]> Owner::*member = nullptr;
    uint32_t Owner::*count = nullptr;
    uint32_t max = 0;
    const char* refusal = nullptr;

    void Load(Owner& object, NiSceneStream& stream) const
    {
        const uint32_t length = stream.ReadU32();
        if (length > max)
        {
            stream.SetDamaged(refusal);
            return;
        }
        object.*count = length;
        object.*member = length ? std::make_unique<Element[]>(length) : nullptr;
        stream.ReadBytes((object.*member).get(), Bytes(length));
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        stream.WriteU32(object.*count);
        stream.WriteBytes((object.*member).get(), Bytes(object.*count));
    }
    bool Equal(const Owner& a, const Owner& b) const
    {
        return a.*count == b.*count && SameArrays((a.*member).get(), (b.*member).get(), a.*count);
    }
    void Copy(const Owner& from, Owner& to) const
    {
        to.*count = from.*count;
        to.*member = from.*count ? std::make_unique<Element[]>(from.*count) : nullptr;
        std::copy_n((from.*member).get(), from.*count, (to.*member).get());
    }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        strings.push_back(NiDebugString(this->label, object.*count));
    }

private:
    static uint32_t Bytes(uint32_t length)
    {
        return static_cast<uint32_t>(sizeof(Element)) * length;
    }
};

template <class Owner, class Element>
constexpr NiCountedArrayValueField<Owner, Element>
NiCountedArrayField(std::unique_ptr<Element[]> Owner::*member, uint32_t Owner::*count,
                    const char* label, uint32_t max, const char* refusal)
{
    auto field = NiMemberField<NiCountedArrayValueField<Owner, Element>>(member, label);
    field.count = count;
    field.max = max;
    field.refusal = refusal;
    return field;
}

// A rotation writes itself with its near-zero entries snapped to zero, which
// changes it: a copy is written, and an owner that keeps its rotation snapped
// snaps it before saving.
inline void NiWriteFieldValue(NiSceneStream& stream, const NiRotMatrix& rotation)
{
    NiRotMatrix written = rotation;
    written.SaveBinary(stream);
}

// An owned text as an element of a list: a counted string in the file, null
// for length 0; two nulls are the same, and a copy gets its own text.
inline void NiReadFieldValue(NiSceneStream& stream, std::unique_ptr<char[]>& text)
{
    text = stream.ReadCString();
}
inline void NiWriteFieldValue(NiSceneStream& stream, const std::unique_ptr<char[]>& text)
{
    stream.WriteCString(text.get());
}
inline bool NiSameFieldValue(const std::unique_ptr<char[]>& a, const std::unique_ptr<char[]>& b)
{
    return NiSameText(a.get(), b.get());
}
template <class T> T NiCopyFieldValue(const T& value)
{
    return value;
}
inline std::unique_ptr<char[]> NiCopyFieldValue(const std::unique_ptr<char[]>& text)
{
    return NiStrdup(text.get());
}

// A growable list of values (NiVectorField): a 32-bit count, then the
// elements, each read and written as a field value. The list grows as
// elements arrive, so a count from a damaged file reserves nothing. Two lists
// compare element by element. The debug text lists the count under the
// label, when there is one, then, when a line maker is given, one line an
// element, made by line from its index. AtMost refuses a file whose count is beyond a limit,
// marking it damaged and leaving the list as it was.
template <class Owner, class Element>
struct NiVectorValueField : NiFieldCommon<NiVectorValueField<Owner, Element>>
{
    using Line = std::string (*)(uint32_t index, const Element& element);

    std::vector<Element> Owner::*member = nullptr;
    Line line = nullptr;
    uint32_t most = UINT32_MAX;
    const char* refusal = nullptr;

    constexpr NiVectorValueField AtMost(uint32_t count, const char* why) const
    {
        NiVectorValueField copy = *this;
        copy.most = count;
        copy.refusal = why;
        return copy;
    }

    void Load(Owner& object, NiSceneStream& stream) const
    {
        const uint32_t count = stream.ReadU32();
        if (count > most)
        {
            stream.SetDamaged(refusal);
            return;
        }
        std::vector<Element>& elements = object.*member;
        elements.clear();
        for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
        {
            NiReadFieldValue(stream, elements.emplace_back());
        }
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        const std::vector<Element>& elements = object.*member;
        stream.WriteU32(static_cast<uint32_t>(elements.size()));
        for (const Element& element : elements)
        {
            NiWriteFieldValue(stream, element);
        }
    }
    bool Equal(const Owner& a, const Owner& b) const
    {
        return std::equal(
            (a.*member).begin(), (a.*member).end(), (b.*member).begin(), (b.*member).end(),
            [](const Element& x, const Element& y) { return NiSameFieldValue(x, y); });
    }
    void Copy(const Owner& from, Owner& to) const
    {
        std::vector<Element>& copy = to.*member;
        copy.clear();
        for (const Element& element : from.*member)
        {
            copy.push_back(NiCopyFieldValue(element));
        }
    }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        const std::vector<Element>& elements = object.*member;
        if (this->label)
        {
            strings.push_back(NiDebugString(this->label, static_cast<uint32_t>(elements.size())));
        }
        for (size_t i = 0; line && i < elements.size(); ++i)
        {
            strings.push_back(line(static_cast<uint32_t>(i), elements[i]));
        }
    }
};

template <class Owner, class Element>
constexpr NiVectorValueField<Owner, Element>
NiVectorField(std::vector<Element> Owner::*member,
              typename NiVectorValueField<Owner, Element>::Line line,
              const char* countLabel = nullptr)
{
    auto field = NiMemberField<NiVectorValueField<Owner, Element>>(member, countLabel);
    field.line = line;
    return field;
}

// A list of values whose debug text gives only its count.
template <class Owner, class Element>
constexpr NiVectorValueField<Owner, Element> NiVectorField(std::vector<Element> Owner::*member,
                                                           const char* countLabel)
{
    return NiMemberField<NiVectorValueField<Owner, Element>>(member, countLabel);
}

// A list of links, stored as a link array: its count, then one link id
// each. The links are resolved in the link pass, a missing object keeping its
// place as null, so the list grows only as far as the file's links go. The
// objects of a list that holds them (NiRefPtr) are saved with the owner, as
// NiLinkField's are; after a clone each link points at the clone of its
// object when that was cloned too. Rule compares and lists each link as
// NiLinkField's rule does.
template <class Owner, class Pointer, class Rule>
struct NiLinkArrayValueField : NiFieldCommon<NiLinkArrayValueField<Owner, Pointer, Rule>>
{
    using Target = std::remove_pointer_t<decltype(NiLinkedObject(std::declval<Pointer>()))>;

    std::vector<Pointer> Owner::*member = nullptr;

    void Load(Owner&, NiSceneStream& stream) const { stream.ReadLinkArray(); }
    void Link(Owner& object, NiSceneStream& stream) const
    {
        std::vector<Pointer>& links = object.*member;
        links.clear();
        const uint32_t count = stream.NextLinkCount();
        for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
        {
            links.emplace_back(stream.LookupLinkedObjectAs<Target>());
        }
    }
    void Register(const Owner& object, NiSceneStream& stream) const
    {
        if constexpr (NiRuleSavesTarget<Rule, Pointer>())
        {
            for (const Pointer& held : object.*member)
            {
                if (Target* target = NiLinkedObject(held))
                {
                    target->RegisterForStream(stream);
                }
            }
        }
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        stream.WriteU32(static_cast<uint32_t>((object.*member).size()));
        for (const Pointer& held : object.*member)
        {
            stream.WriteLinkId(NiLinkedObject(held));
        }
    }
    bool Equal(const Owner& a, const Owner& b) const
    {
        return std::equal((a.*member).begin(), (a.*member).end(), (b.*member).begin(),
                          (b.*member).end(), [](const Pointer& x, const Pointer& y) {
                              return Rule::Same(NiLinkedObject(x), NiLinkedObject(y));
                          });
    }
    void Copy(const Owner& from, Owner& to) const { to.*member = from.*member; }
    void Remap(NiCloneContext& context, const Owner& from, Owner& to) const
    {
        std::vector<Pointer>& links = to.*member;
        links.clear();
        for (const Pointer& held : from.*member)
        {
            links.emplace_back(NiClonedOrSame(context, NiLinkedObject(held)));
        }
    }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        for (const Pointer& held : object.*member)
        {
            Rule::List(strings, this->label, NiLinkedObject(held));
        }
    }
};

template <class Rule, class Owner, class Pointer>
constexpr NiLinkArrayValueField<Owner, Pointer, Rule>
NiLinkArrayField(std::vector<Pointer> Owner::*member, const char* label)
{
    return NiMemberField<NiLinkArrayValueField<Owner, Pointer, Rule>>(member, label);
}

// A held link reached through its accessors, for a link whose setter works
// out other members from the object: linked, copied and remapped through the
// setter, otherwise as NiLinkField with Rule.
template <class Owner, class Target, class Rule>
struct NiLinkAccessorValueField : NiFieldCommon<NiLinkAccessorValueField<Owner, Target, Rule>>
{
    Target* (Owner::*get)() const = nullptr;
    void (Owner::*set)(Target*) = nullptr;

    void Load(Owner&, NiSceneStream& stream) const { stream.ReadObjectLink(); }
    void Link(Owner& object, NiSceneStream& stream) const
    {
        (object.*set)(stream.LookupLinkedObjectAs<Target>());
    }
    void Register(const Owner& object, NiSceneStream& stream) const
    {
        if (Target* held = (object.*get)())
        {
            held->RegisterForStream(stream);
        }
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        stream.WriteLinkId((object.*get)());
    }
    bool Equal(const Owner& a, const Owner& b) const { return Rule::Same((a.*get)(), (b.*get)()); }
    void Copy(const Owner& from, Owner& to) const { (to.*set)((from.*get)()); }
    void Remap(NiCloneContext& context, const Owner& from, Owner& to) const
    {
        if (Target* held = (from.*get)())
        {
            (to.*set)(NiClonedOrSame(context, held));
        }
    }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        Rule::List(strings, this->label, (object.*get)());
    }
};

template <class Rule, class Owner, class Target>
constexpr NiLinkAccessorValueField<Owner, Target, Rule>
NiLinkAccessorField(Target* (Owner::*get)() const, void (Owner::*set)(Target*), const char* label)
{
    NiLinkAccessorValueField<Owner, Target, Rule> field;
    field.label = label;
    field.get = get;
    field.set = set;
    return field;
}

// The rule of a link to an object that is compared whole and listed by its
// own debug text.
struct NiListedWholeObjectRule : NiWholeObjectRule
{
    template <class T> static void List(NiDebugStrings& strings, const char*, const T* object)
    {
        if (object)
        {
            object->GetDebugStrings(strings);
        }
    }
};

// A value some files hold that nothing keeps: read and dropped, never
// written, compared, copied or listed. Mark it with the versions that hold it.
template <class Owner, class Value>
struct NiSkippedValueField : NiFieldCommon<NiSkippedValueField<Owner, Value>>
{
    void Load(Owner&, NiSceneStream& stream) const
    {
        Value dropped{};
        NiReadFieldValue(stream, dropped);
    }
    void Save(const Owner&, NiSceneStream&) const {}
    bool Equal(const Owner&, const Owner&) const { return true; }
    void Copy(const Owner&, Owner&) const {}
    void Debug(const Owner&, NiDebugStrings&) const {}
};

template <class Value, class Owner> constexpr NiSkippedValueField<Owner, Value> NiSkippedField()
{
    return NiSkippedValueField<Owner, Value>{}.Only(NI_FIELD_STREAM);
}

// An object its owner holds alone, as NiOwnedObjectField, but linked in the
// link pass, so the file may store it after its owner. Rule compares and
// lists it as NiLinkField's rule does; saving and copying are the owned
// field's.
template <class Owner, class Target, class Rule>
struct NiOwnedLinkValueField : NiFieldCommon<NiOwnedLinkValueField<Owner, Target, Rule>>
{
    NiOwnedObjectValueField<Owner, Target> owned;

    void Load(Owner&, NiSceneStream& stream) const { stream.ReadObjectLink(); }
    void Link(Owner& object, NiSceneStream& stream) const
    {
        object.*owned.member = stream.LookupLinkedObjectAs<Target>();
    }
    void Register(const Owner& object, NiSceneStream& stream) const
    {
        owned.Register(object, stream);
    }
    void Save(const Owner& object, NiSceneStream& stream) const { owned.Save(object, stream); }
    bool Equal(const Owner& a, const Owner& b) const
    {
        return Rule::Same((a.*owned.member).Get(), (b.*owned.member).Get());
    }
    void Copy(NiCloneContext& context, const Owner& from, Owner& to) const
    {
        owned.Copy(context, from, to);
    }
    void Remap(NiCloneContext& context, const Owner& from, Owner& to) const
    {
        owned.Remap(context, from, to);
    }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        Rule::List(strings, this->label, (object.*owned.member).Get());
    }
};

template <class Rule, class Owner, class Target>
constexpr NiOwnedLinkValueField<Owner, Target, Rule>
NiOwnedLinkField(NiRefPtr<Target> Owner::*member, const char* label = nullptr)
{
    NiOwnedLinkValueField<Owner, Target, Rule> field;
    field.label = label;
    field.owned = NiOwnedObjectField(member);
    return field;
}

// A record's name: an owned text as NiTextField's, but an unnamed record
// matches no record, not even another unnamed one, and a copy of an empty
// name is unnamed.
template <class Owner> struct NiNameValueField : NiFieldCommon<NiNameValueField<Owner>>
{
    NiTextValueField<Owner> text;

    void Load(Owner& object, NiSceneStream& stream) const { text.Load(object, stream); }
    void Save(const Owner& object, NiSceneStream& stream) const { text.Save(object, stream); }
    bool Equal(const Owner& a, const Owner& b) const
    {
        const char* mine = (a.*text.member).get();
        const char* theirs = (b.*text.member).get();
        return mine && theirs && std::strcmp(mine, theirs) == 0;
    }
    void Copy(const Owner& from, Owner& to) const
    {
        const char* name = (from.*text.member).get();
        to.*text.member = name && *name ? NiStrdup(name) : nullptr;
    }
    void Debug(const Owner& object, NiDebugStrings& strings) const { text.Debug(object, strings); }
};

template <class Owner>
constexpr NiNameValueField<Owner> NiNameField(std::unique_ptr<char[]> Owner::*member,
                                              const char* label)
{
    NiNameValueField<Owner> field;
    field.label = label;
    field.text = NiTextField(member, label);
    return field;
}

// A held link that the link pass only stages: the object read goes to a
// plain pointer, and the owner's post-link pass takes it into the held member
// once it has checked it (a container must not hold its owner, say). The held
// member is registered and saved as NiOwnedObjectField's and compared by Rule
// as NiLinkField's; neither member is copied or listed.
template <class Owner, class Target, class Rule>
struct NiStagedLinkValueField : NiFieldCommon<NiStagedLinkValueField<Owner, Target, Rule>>
{
    NiOwnedObjectValueField<Owner, Target> held;
    Target* Owner::*staged = nullptr;

    void Load(Owner&, NiSceneStream& stream) const { stream.ReadObjectLink(); }
    void Link(Owner& object, NiSceneStream& stream) const
    {
        object.*staged = stream.LookupLinkedObjectAs<Target>();
    }
    void Register(const Owner& object, NiSceneStream& stream) const
    {
        held.Register(object, stream);
    }
    void Save(const Owner& object, NiSceneStream& stream) const { held.Save(object, stream); }
    bool Equal(const Owner& a, const Owner& b) const
    {
        return Rule::Same((a.*held.member).Get(), (b.*held.member).Get());
    }
    void Copy(const Owner&, Owner&) const {}
    void Debug(const Owner&, NiDebugStrings&) const {}
};

template <class Rule, class Owner, class Target>
constexpr NiStagedLinkValueField<Owner, Target, Rule>
NiStagedLinkField(NiRefPtr<Target> Owner::*member, Target* Owner::*staged)
{
    NiStagedLinkValueField<Owner, Target, Rule> field;
    field.held = NiOwnedObjectField(member);
    field.staged = staged;
    return field.Only(NI_FIELD_STREAM | NI_FIELD_COMPARE);
}

// A block of raw bytes: its 32-bit size, then the bytes. They are read in
// pieces, so a size from a cut-off file allocates no more than the data that
// is really there, and a block the file cuts off reads as empty. Its debug
// text gives the size.
template <class Owner> struct NiByteBlockValueField : NiFieldCommon<NiByteBlockValueField<Owner>>
{
    static constexpr uint32_t Piece = 64 * 1024;

    std::vector<char> Owner::*member = nullptr;

    void Load(Owner& object, NiSceneStream& stream) const
    {
        std::vector<char>& bytes = object.*member;
        const uint32_t size = stream.ReadU32();
        bytes.clear();
        while (bytes.size() < size && !stream.IsDamaged())
        {
            const size_t start = bytes.size();
            const uint32_t piece = std::min<uint32_t>(Piece, size - static_cast<uint32_t>(start));
            bytes.resize(start + piece);
            stream.ReadBytes(bytes.data() + start, piece);
        }
        if (stream.IsDamaged())
        {
            bytes.clear();
        }
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        const std::vector<char>& bytes = object.*member;
        stream.WriteU32(static_cast<uint32_t>(bytes.size()));
        stream.WriteBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
    }
    bool Equal(const Owner& a, const Owner& b) const { return a.*member == b.*member; }
    void Copy(const Owner& from, Owner& to) const { to.*member = from.*member; }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        strings.push_back(
            NiDebugString(this->label, static_cast<uint32_t>((object.*member).size())));
    }
};

template <class Owner>
constexpr NiByteBlockValueField<Owner> NiByteBlockField(std::vector<char> Owner::*member,
                                                        const char* sizeLabel)
{
    return NiMemberField<NiByteBlockValueField<Owner>>(member, sizeLabel);
}

// The walks over a list, in its order. Object is the class the list belongs
// to; a field may name a member of one of its bases.
namespace NiFields {
// Calls visit(field) for every field of the list, in order.
template <class List, class Visit> void ForEach(const List& list, Visit visit)
{
    std::apply([&](const auto&... field) { (visit(field), ...); }, list);
}

template <class Object, class List>
void Load(Object& object, NiSceneStream& stream, const List& list)
{
    ForEach(list, [&](const auto& field) {
        if (field.IsIn(stream))
        {
            field.Load(object, stream);
        }
    });
}

template <class Object, class List>
void Link(Object& object, NiSceneStream& stream, const List& list)
{
    ForEach(list, [&](const auto& field) {
        if (field.IsIn(stream))
        {
            field.Link(object, stream);
        }
    });
}

// Adds the objects the held links point to, for saving.
template <class Object, class List>
void Register(const Object& object, NiSceneStream& stream, const List& list)
{
    ForEach(list, [&](const auto& field) {
        if (field.IsWritten())
        {
            field.Register(object, stream);
        }
    });
}

template <class Object, class List>
void Save(const Object& object, NiSceneStream& stream, const List& list)
{
    ForEach(list, [&](const auto& field) {
        if (field.IsWritten())
        {
            field.Save(object, stream);
        }
    });
}

template <class Object, class List> bool Equal(const Object& a, const Object& b, const List& list)
{
    return std::apply(
        [&](const auto&... field) {
            return ((!field.Has(NI_FIELD_COMPARE) || field.Equal(a, b)) && ...);
        },
        list);
}

// A field that makes copies of its own takes the clone in progress.
template <class Object, class List>
void Copy(NiCloneContext& context, const Object& from, Object& to, const List& list)
{
    ForEach(list, [&](const auto& field) {
        if (!field.Has(NI_FIELD_COPY))
        {
            return;
        }
        if constexpr (requires { field.Copy(context, from, to); })
        {
            field.Copy(context, from, to);
        }
        else
        {
            field.Copy(from, to);
        }
    });
}

// The copy walk outside a clone, for a plain value whose list holds no
// owned objects.
template <class Object, class List>
void CopyValues(const Object& from, Object& to, const List& list)
{
    ForEach(list, [&](const auto& field) {
        if (field.Has(NI_FIELD_COPY))
        {
            field.Copy(from, to);
        }
    });
}

template <class Object, class List>
void Remap(NiCloneContext& context, const Object& from, Object& to, const List& list)
{
    ForEach(list, [&](const auto& field) {
        if (field.Has(NI_FIELD_COPY))
        {
            field.Remap(context, from, to);
        }
    });
}

template <class Object, class List>
void Debug(const Object& object, NiDebugStrings& strings, const List& list)
{
    ForEach(list, [&](const auto& field) {
        if (field.Has(NI_FIELD_DEBUG))
        {
            field.Debug(object, strings);
        }
    });
}
} // namespace NiFields
