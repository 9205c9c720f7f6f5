/*
 * Streams, compares, copies and lists a pair of floats reached through a member pointer, so that
 * one field type serves any owner class. NiPSysVariedField builds the field as a constant with
 * both labels set.
 */
#pragma once
// A varied setting as a stream field: the file keeps the value, then its
// variation, and the debug text lists them as two lines under their labels.

#include "engine/main/stream/NiFieldList.h"
#include "engine/particle/NiPSysVariedValue.h"

template <class Owner>
struct NiPSysVariedValueField : NiFieldCommon<NiPSysVariedValueField<Owner>>
{
    NiPSysVariedValue Owner::*member = nullptr;
    const char* variationLabel = nullptr;

    void Load(Owner& object, NiSceneStream& stream) const
    {
        NiPSysVariedValue& varied = object.*member;
        // The order must match Save: changing one alone would swap value and variation on loading.
        varied.m_fValue = stream.ReadFloat();
        varied.m_fVariation = stream.ReadFloat();
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        const NiPSysVariedValue& varied = object.*member;
        stream.WriteFloat(varied.m_fValue);
        stream.WriteFloat(varied.m_fVariation);
    }
    bool Equal(const Owner& a, const Owner& b) const { return a.*member == b.*member; }
    void Copy(const Owner& from, Owner& to) const { to.*member = from.*member; }
    void Debug(const Owner& object, NiDebugStrings& strings) const
    {
        const NiPSysVariedValue& varied = object.*member;
        // Written with this-> because label comes from a base that depends on Owner.
        strings.push_back(NiDebugString(this->label, varied.m_fValue));
        strings.push_back(NiDebugString(variationLabel, varied.m_fVariation));
    }
};

template <class Owner>
constexpr NiPSysVariedValueField<Owner>
NiPSysVariedField(NiPSysVariedValue Owner::*member, const char* label, const char* variationLabel)
{
    auto field = NiMemberField<NiPSysVariedValueField<Owner>>(member, label);
    // The common builder is given a single label, so the second is set afterwards; it would
    // otherwise stay null.
    field.variationLabel = variationLabel;
    return field;
}
