#include "engine/particle/modifiers/NiPSysModifier.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiParticleSystem.h"
#include "engine/system/NiText.h"

namespace {
// The link to the owning system. The file keeps it, but the system that
// lists the modifier sets the pointer, so a load reads and resolves the link
// without keeping it. Neither compared nor listed; a clone points at the
// clone of the system when that was cloned too.
struct NiPSysTargetLinkField : NiFieldCommon<NiPSysTargetLinkField>
{
    void Load(NiPSysModifier&, NiSceneStream& stream) const { stream.ReadObjectLink(); }
    void Link(NiPSysModifier&, NiSceneStream& stream) const { stream.LookupLinkedObject(); }
    void Save(const NiPSysModifier& object, NiSceneStream& stream) const
    {
        stream.WriteLinkId(object.GetSystemPointer());
    }
    bool Equal(const NiPSysModifier&, const NiPSysModifier&) const { return true; }
    void Copy(const NiPSysModifier&, NiPSysModifier&) const {}
    void Remap(NiCloneContext& context, const NiPSysModifier& from, NiPSysModifier& to) const
    {
        NiParticleSystem* target = from.GetSystemPointer();
        if (NiParticleSystem* clone =
                target ? NiCopyOf<NiParticleSystem>(context, target) : nullptr)
        {
            to.SetSystemPointer(clone);
        }
    }
    void Debug(const NiPSysModifier&, NiDebugStrings&) const {}
};
} // namespace

constexpr auto NiPSysModifier::Fields()
{
    return std::tuple{
        NiTextField(&Self::m_pcName, "Name"),
        NiField(&Self::m_uiOrder, "Order"),
        NiPSysTargetLinkField{}.Only(NI_FIELD_STREAM | NI_FIELD_COPY),
        NiField(&Self::m_bActive, "Active"),
    };
}

NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(NiPSysModifier, NiObject);

NiPSysModifier::NiPSysModifier(const char* name, uint32_t order)
    : m_pcName(NiStrdup(name)), m_uiOrder(order)
{
}

NiPSysModifier::~NiPSysModifier() = default;

void NiPSysModifier::InitializeNewParticle(NiPSysData*, uint16_t) {}

void NiPSysModifier::OnSystemReset() {}

void NiPSysModifier::SetActive(bool active)
{
    m_bActive = active;
}

void NiPSysModifier::SetName(const char* name)
{
    m_pcName = NiStrdup(name);
}
