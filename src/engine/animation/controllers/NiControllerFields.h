#pragma once
// Stream fields of the controllers (see NiFieldList.h).

#include "engine/animation/controllers/NiSingleInterpController.h"
#include "engine/animation/interp/NiLookAtInterpolator.h"
#include "engine/main/stream/NiFieldList.h"

// The key data that files before 10.1.0.104 link where later files link an
// interpolator: read from those files only, turned into an interpolator of
// the controller's kind in the link pass, never written, compared, copied or
// listed.
template <class Owner, class Data, class Interpolator>
struct NiOldKeyDataLinkField : NiFieldCommon<NiOldKeyDataLinkField<Owner, Data, Interpolator>>
{
    NiInterpolatorPtr Owner::*member = nullptr;

    void Load(Owner&, NiSceneStream& stream) const { stream.ReadObjectLink(); }
    void Link(Owner& object, NiSceneStream& stream) const
    {
        object.*member =
            NiSingleInterpController::InterpolatorOfOldData<Data, Interpolator>(stream);
    }
    void Save(const Owner&, NiSceneStream&) const {}
    bool Equal(const Owner&, const Owner&) const { return true; }
    void Copy(const Owner&, Owner&) const {}
    void Debug(const Owner&, NiDebugStrings&) const {}
};

// The field for a controller whose interpolator member is member.
template <class Data, class Interpolator, class Owner>
constexpr NiOldKeyDataLinkField<Owner, Data, Interpolator>
NiOldKeyDataField(NiInterpolatorPtr Owner::*member)
{
    NiOldKeyDataLinkField<Owner, Data, Interpolator> field;
    field.member = member;
    return field.Until(NiSceneStream::GetVersion(10, 1, 0, 104)).StreamOnly();
}

// Flags of a controller's own, stored from 10.0.1.2 on; older files keep
// them in the legacy controller flags, from bit 5 on, within mask. Streamed
// and copied; each class compares what matters of them itself.
template <class Owner>
struct NiControllerFlagsValueField : NiFieldCommon<NiControllerFlagsValueField<Owner>>
{
    uint16_t Owner::*member = nullptr;
    uint16_t mask = 0xFFFF;

    void Load(Owner& object, NiSceneStream& stream) const
    {
        object.*member =
            stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 0, 1, 2)
                ? stream.ReadU16()
                : static_cast<uint16_t>((stream.GetLegacyControllerFlags() >> 5) & mask);
    }
    void Save(const Owner& object, NiSceneStream& stream) const { stream.WriteU16(object.*member); }
    bool Equal(const Owner&, const Owner&) const { return true; }
    void Copy(const Owner& from, Owner& to) const { to.*member = from.*member; }
    void Debug(const Owner&, NiDebugStrings&) const {}
};

template <class Owner>
constexpr NiControllerFlagsValueField<Owner> NiControllerFlagsField(uint16_t Owner::*member,
                                                                    uint16_t mask)
{
    NiControllerFlagsValueField<Owner> field;
    field.member = member;
    field.mask = mask;
    return field.Only(NI_FIELD_STREAM | NI_FIELD_COPY);
}

// The object a controller looks at or follows: compared as look-at targets
// are, saved with the controller, not listed.
struct NiLookAtTargetRule
{
    static constexpr bool SavesTarget = true;
    static bool Same(const NiAVObject* a, const NiAVObject* b)
    {
        return NiLookAtInterpolator::SameLookAt(a, b);
    }
    static void List(NiDebugStrings&, const char*, const NiAVObject*) {}
};
