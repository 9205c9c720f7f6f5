#pragma once
// Stream fields of the properties (see NiFieldList.h).

#include "engine/main/stream/NiFieldList.h"

#include <cstdint>

// A property's flags word, stored from 10.0.1.2 on. Older files keep the
// flags in the block every property starts with: the property's bits are
// those within mask, or what legacy makes of them and the file version.
// Streamed and copied; each property compares and lists what its bits mean.
template <class Owner>
struct NiPropertyFlagsValueField : NiFieldCommon<NiPropertyFlagsValueField<Owner>>
{
    using Legacy = uint16_t (*)(uint16_t flags, uint32_t version);

    uint16_t Owner::*member = nullptr;
    uint16_t mask = 0xFFFF;
    Legacy legacy = nullptr;

    void Load(Owner& object, NiSceneStream& stream) const
    {
        const uint32_t version = stream.GetFileVersion();
        const uint16_t old = stream.GetLegacyPropertyFlags();
        object.*member = version >= NiSceneStream::GetVersion(10, 0, 1, 2) ? stream.ReadU16()
                         : legacy                                          ? legacy(old, version)
                                  : static_cast<uint16_t>(old & mask);
    }
    void Save(const Owner& object, NiSceneStream& stream) const { stream.WriteU16(object.*member); }
    bool Equal(const Owner&, const Owner&) const { return true; }
    void Copy(const Owner& from, Owner& to) const { to.*member = from.*member; }
    void Debug(const Owner&, NiDebugStrings&) const {}
};

template <class Owner>
constexpr NiPropertyFlagsValueField<Owner> NiPropertyFlagsField(uint16_t Owner::*member,
                                                                uint16_t mask)
{
    NiPropertyFlagsValueField<Owner> field;
    field.member = member;
    field.mask = mask;
    return field.Only(NI_FIELD_STREAM | NI_FIELD_COPY);
}

template <class Owner>
constexpr NiPropertyFlagsValueField<Owner>
NiPropertyFlagsField(uint16_t Owner::*member,
                     typename NiPropertyFlagsValueField<Owner>::Legacy legacy)
{
    NiPropertyFlagsValueField<Owner> field;
    field.member = member;
    field.legacy = legacy;
    return field.Only(NI_FIELD_STREAM | NI_FIELD_COPY);
}

// The refusal of a file whose property holds a mode beyond the mode's names.
inline constexpr const char* NiUnknownPropertyMode = "a property holds an unknown mode";
