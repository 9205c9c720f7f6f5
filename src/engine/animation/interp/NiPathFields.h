#pragma once
// Stream fields of the path interpolator, and of the older path controller,
// which holds one and keeps its settings in its own block (see
// NiFieldList.h).

#include "engine/animation/controllers/NiControllerFields.h"
#include "engine/animation/interp/NiPathInterpolator.h"
#include "engine/main/object/NiSameObjects.h"
#include "engine/main/stream/NiFieldList.h"

#include <tuple>

// The path and percentage data: two links, resolved in the link pass through
// the setters, which restart the searches and work out the path's derived
// values, the percentage first. A copy gets data of its own, or with Shared
// shares the data through the setters.
template <bool Shared> struct NiPathDataValueField : NiFieldCommon<NiPathDataValueField<Shared>>
{
    NiPosDataPtr NiPathInterpolator::*path = nullptr;
    NiFloatDataPtr NiPathInterpolator::*percentage = nullptr;

    void Load(NiPathInterpolator&, NiSceneStream& stream) const
    {
        stream.ReadObjectLink();
        stream.ReadObjectLink();
    }
    void Link(NiPathInterpolator& object, NiSceneStream& stream) const
    {
        NiPosData* linkedPath = stream.LookupLinkedObjectAs<NiPosData>();
        object.SetPercentageData(stream.LookupLinkedObjectAs<NiFloatData>());
        object.SetPathData(linkedPath);
    }
    void Register(const NiPathInterpolator& object, NiSceneStream& stream) const
    {
        NiObject::RegisterHeld(stream, {object.*path, object.*percentage});
    }
    void Save(const NiPathInterpolator& object, NiSceneStream& stream) const
    {
        stream.WriteLinkId(object.*path);
        stream.WriteLinkId(object.*percentage);
    }
    bool Equal(const NiPathInterpolator& a, const NiPathInterpolator& b) const
    {
        return NiSameObject(a.*path, b.*path) && NiSameObject(a.*percentage, b.*percentage);
    }
    void Copy(const NiPathInterpolator& from, NiPathInterpolator& to) const
    {
        if constexpr (Shared)
        {
            to.SetPercentageData(from.*percentage);
            to.SetPathData(from.*path);
        }
        else
        {
            to.*path = DeepCopy((from.*path).Get());
            to.*percentage = DeepCopy((from.*percentage).Get());
        }
    }
    void Debug(const NiPathInterpolator&, NiDebugStrings&) const {}

private:
    template <class Data> static NiRefPtr<Data> DeepCopy(Data* data)
    {
        if (!data)
        {
            return nullptr;
        }
        NiRefPtr<NiObject> copy = data->CreateDeepCopy();
        return NiDynamicCast<Data>(copy.Get());
    }
};

// The fields of an object the owner holds and keeps in its own block of the
// file: the walks of the list run on the held object. Compared whole; a copy
// takes the listed values into its own held object.
template <class Owner, class Held, class List>
struct NiHeldFieldsValueField : NiFieldCommon<NiHeldFieldsValueField<Owner, Held, List>>
{
    NiRefPtr<Held> Owner::*member = nullptr;
    List list;

    void Load(Owner& object, NiSceneStream& stream) const
    {
        NiFields::Load(*(object.*member), stream, list);
    }
    void Link(Owner& object, NiSceneStream& stream) const
    {
        NiFields::Link(*(object.*member), stream, list);
    }
    void Register(const Owner& object, NiSceneStream& stream) const
    {
        NiFields::Register(*(object.*member), stream, list);
    }
    void Save(const Owner& object, NiSceneStream& stream) const
    {
        NiFields::Save(*(object.*member), stream, list);
    }
    bool Equal(const Owner& a, const Owner& b) const { return (a.*member)->IsEqual(b.*member); }
    void Copy(const Owner& from, Owner& to) const
    {
        NiFields::CopyValues(*(from.*member), *(to.*member), list);
    }
    void Debug(const Owner&, NiDebugStrings&) const {}
};

template <class Owner, class Held, class List>
constexpr NiHeldFieldsValueField<Owner, Held, List> NiHeldFields(NiRefPtr<Held> Owner::*member,
                                                                 List list)
{
    NiHeldFieldsValueField<Owner, Held, List> field;
    field.member = member;
    field.list = list;
    return field;
}

constexpr auto NiPathInterpolator::SettingFields()
{
    using Self = NiPathInterpolator;
    constexpr uint8_t walks = NI_FIELD_STREAM | NI_FIELD_COMPARE | NI_FIELD_COPY;
    return std::tuple{
        NiField(&Self::m_iBankDir, nullptr).Only(walks),
        NiField(&Self::m_fMaxBankAngle, nullptr).Only(walks),
        NiField(&Self::m_fSmoothing, nullptr).Only(walks),
        NiField(&Self::m_usFollowAxis, nullptr).Only(walks),
    };
}

template <bool Shared> constexpr auto NiPathInterpolator::DataField()
{
    NiPathDataValueField<Shared> field;
    field.path = &NiPathInterpolator::m_spPathData;
    field.percentage = &NiPathInterpolator::m_spPctData;
    return field;
}

constexpr auto NiPathInterpolator::ControllerFields()
{
    return std::tuple_cat(
        std::tuple{NiControllerFlagsField(&NiPathInterpolator::m_usFlags, 0xFFFF)}, SettingFields(),
        std::tuple{DataField<true>()});
}
