#pragma once
// A record of two parts held as one member and stored as its parts: each is
// read, written, compared and listed as a value of its own under its label,
// the record's first part first.

#include "engine/main/stream/NiFieldList.h"

template <class Owner, class Pair>
struct NiPSysPairValueField : NiFieldCommon<NiPSysPairValueField<Owner, Pair>>
{
    Pair Owner::*member = nullptr;
    const char* secondLabel = nullptr;

    void Load(Owner& object, NiSceneStream& stream) const
    {
        auto& [first, second] = object.*member;
        NiReadFieldValue(stream, first);
        NiReadFieldValue(stream, second);
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        const auto& [first, second] = object.*member;
        NiWriteFieldValue(stream, first);
        NiWriteFieldValue(stream, second);
    }
    bool Equal(const Owner& a, const Owner& b) const
    {
        const auto& [firstA, secondA] = a.*member;
        const auto& [firstB, secondB] = b.*member;
        return NiSameFieldValue(firstA, firstB) && NiSameFieldValue(secondA, secondB);
    }
    void Copy(const Owner& from, Owner& to) const { to.*member = from.*member; }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        const auto& [first, second] = object.*member;
        strings.push_back(NiFieldDebugString(this->label, first));
        strings.push_back(NiFieldDebugString(secondLabel, second));
    }
};

template <class Owner, class Pair>
constexpr NiPSysPairValueField<Owner, Pair> NiPSysPairField(Pair Owner::*member, const char* label,
                                                            const char* secondLabel)
{
    auto field = NiMemberField<NiPSysPairValueField<Owner, Pair>>(member, label);
    field.secondLabel = secondLabel;
    return field;
}
