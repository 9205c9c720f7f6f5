#pragma once
// A list of objects a particle object holds by link (the modifiers of a
// system, the meshes of a mesh emitter or mesh update modifier), as a stream
// field. The file keeps it as its count, then one link id an object.
//
// The link pass hands each object it resolves to the owner's take. A link
// that names no object is reported under missing and skipped; a list given
// no missing text hands it on as null, so its slot stays. Rule compares and
// lists the objects as NiLinkField's rule does; lists of different lengths
// differ. A copy of an Owned list holds shared copies of the objects,
// finished with the owner's; a copy of any other list takes the clone of
// each object when that was cloned too, or else the object itself.

#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/stream/NiFieldList.h"
#include "engine/particle/NiPSysLinkReport.h"

#include <cstdint>
#include <vector>

template <class Owner, class Target, class Rule>
struct NiPSysLinkListValueField : NiFieldCommon<NiPSysLinkListValueField<Owner, Target, Rule>>
{
    using Take = void (Owner::*)(Target*);

    // Reads, saves, compares and lists the list.
    NiLinkArrayValueField<Owner, NiRefPtr<Target>, Rule> links;
    Take take = nullptr;
    const char* missing = nullptr;
    bool owned = false;

    constexpr NiPSysLinkListValueField Owned() const
    {
        NiPSysLinkListValueField copy = *this;
        copy.owned = true;
        return copy;
    }

    void Load(Owner& object, NiSceneStream& stream) const { links.Load(object, stream); }
    void Link(Owner& object, NiSceneStream& stream) const
    {
        const uint32_t count = stream.NextLinkCount();
        for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
        {
            Target* linked = stream.LookupLinkedObjectAs<Target>();
            if (linked || !missing)
            {
                (object.*take)(linked);
            }
            else if (!stream.IsDamaged())
            {
                NiPSysReportMissingLink(stream, missing);
            }
        }
    }
    void Register(const Owner& object, NiSceneStream& stream) const
    {
        links.Register(object, stream);
    }
    void Save(const Owner& object, NiSceneStream& stream) const { links.Save(object, stream); }
    bool Equal(const Owner& a, const Owner& b) const { return links.Equal(a, b); }
    void Copy(NiCloneContext& context, const Owner& from, Owner& to) const
    {
        if (!owned)
        {
            return;
        }
        for (const NiRefPtr<Target>& held : from.*links.member)
        {
            (to.*links.member)
                .emplace_back(held ? static_cast<Target*>(held->CreateSharedCopy(context))
                                   : nullptr);
        }
    }
    void Remap(NiCloneContext& context, const Owner& from, Owner& to) const
    {
        for (const NiRefPtr<Target>& held : from.*links.member)
        {
            if (owned)
            {
                NiFinishCopyOnce(context, held);
            }
            else
            {
                (to.*take)(NiClonedOrSame(context, held.Get()));
            }
        }
    }
    void Debug(const Owner& object, NiDebugStrings& strings) const { links.Debug(object, strings); }
};

template <class Rule, class Owner, class Target>
constexpr NiPSysLinkListValueField<Owner, Target, Rule>
NiPSysLinkListField(std::vector<NiRefPtr<Target>> Owner::*member,
                    typename NiPSysLinkListValueField<Owner, Target, Rule>::Take take,
                    const char* label, const char* missing = nullptr)
{
    NiPSysLinkListValueField<Owner, Target, Rule> field;
    field.links = NiLinkArrayField<Rule>(member, label);
    field.take = take;
    field.missing = missing;
    return field;
}
