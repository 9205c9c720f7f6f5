/*
 * Keeps a controller bound to one modifier of a particle system. The name is the lasting part of
 * the binding; the raw pointer is derived from it whenever a target is set or a stream is linked.
 * A clone instead takes its pointer from the clone context. Derived controllers then read and
 * write through that pointer.
 */
#include "engine/particle/controllers/NiPSysModifierCtlr.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysHelpers.h"
#include "engine/particle/NiParticleSystem.h"

#include <cstring>

constexpr auto NiPSysModifierCtlr::Fields()
{
    return std::tuple{NiTextField(&Self::m_pcModifierName, "Modifier Name")};
}

NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(NiPSysModifierCtlr, NiSingleInterpController);

NiPSysModifierCtlr::~NiPSysModifierCtlr() = default;

void NiPSysModifierCtlr::SetModifierName(const char* name)
{
    // A null name leaves the controller unnamed, and FindModifier then returns null.
    m_pcModifierName.reset();
    if (name)
    {
        // The extra byte is the terminator: "Wind" takes 5 bytes.
        const size_t length = std::strlen(name) + 1;
        m_pcModifierName = std::make_unique<char[]>(length);
        std::memcpy(m_pcModifierName.get(), name, length);
    }
}

NiPSysModifier* NiPSysModifierCtlr::FindModifier(NiObjectNET* target) const
{
    auto* system = NiDynamicCast<NiParticleSystem>(target);
    return system && m_pcModifierName ? system->GetModifierByName(m_pcModifierName.get()) : nullptr;
}

bool NiPSysModifierCtlr::ModifierIsRequiredType(NiPSysModifier*) const
{
    return true;
}

void NiPSysModifierCtlr::SetTarget(NiObjectNET* target)
{
    // Cleared first so that the base call cannot run with a modifier of the previous target.
    m_pkModifier = nullptr;
    NiSingleInterpController::SetTarget(target);
    m_pkModifier = FindModifier(m_pkTarget);
}

bool NiPSysModifierCtlr::InterpTargetIsCorrectType(NiObjectNET* target) const
{
    // Looks up the given target without binding to it, so m_pkModifier is unchanged.
    NiPSysModifier* modifier = FindModifier(target);
    return modifier && ModifierIsRequiredType(modifier);
}

void NiPSysModifierCtlr::AfterLinkObjects(NiSceneStream& stream)
{
    // The base must link first, because the lookup needs m_pkTarget.
    NiSingleInterpController::AfterLinkObjects(stream);
    m_pkModifier = FindModifier(m_pkTarget);
}

void NiPSysModifierCtlr::FinishCopy(NiCloneContext& context)
{
    FieldObject::FinishCopy(context);
    auto* copy = NiCopyOf<NiPSysModifierCtlr>(context, this);
    // Without a target on both sides, the copy's modifier pointer is left alone.
    if (copy && m_pkTarget && copy->m_pkTarget)
    {
        copy->m_pkModifier = NiClonedOrSame(context, m_pkModifier);
    }
}
