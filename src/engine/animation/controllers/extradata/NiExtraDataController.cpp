/*
 * Keeps a pointer to the extra data that the current target holds under a given name. SetTarget
 * and AfterLinkObjects look the name up through ResolveExtraData, whereas FinishCopy maps the
 * source's extra data to its copy through the clone context. Setting a name looks nothing up by
 * itself, so the pointer stays as it was until one of these steps runs.
 */
#include "engine/animation/controllers/extradata/NiExtraDataController.h"

#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/object/NiObjectNET.h"
#include "engine/main/object/NiOwnedText.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

// The extra data found by name is compared, not stored: it is found again
// after a load and a copy.
constexpr auto NiExtraDataController::Fields()
{
    return std::tuple{
        NiTextField(&Self::m_pcExtraDataName, "Extra Data Name"),
        NiLinkField<NiWholeObjectRule>(&Self::m_spExtraData, "Extra Data").Only(NI_FIELD_COMPARE),
    };
}

NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(NiExtraDataController, NiSingleInterpController);

void NiExtraDataController::SetExtraDataName(const char* name)
{
    m_pcExtraDataName = NiCopyText(name);
}

void NiExtraDataController::ResolveExtraData()
{
    m_spExtraData = (m_pkTarget && m_pcExtraDataName)
                        ? m_pkTarget->GetExtraData(m_pcExtraDataName.get())
                        : nullptr;
}

void NiExtraDataController::SetTarget(NiObjectNET* target)
{
    // Dropped first, so that the former target's extra data is not held while the base switches
    // targets, nor left behind when the new target is null.
    m_spExtraData = nullptr;
    NiSingleInterpController::SetTarget(target);
    if (m_pkTarget)
    {
        ResolveExtraData();
    }
}

bool NiExtraDataController::InterpTargetIsCorrectType(NiObjectNET* target) const
{
    // The name has to be set before a target is tested: without one, each target is refused.
    return target && m_pcExtraDataName && target->GetExtraData(m_pcExtraDataName.get());
}

void NiExtraDataController::FinishCopy(NiCloneContext& context)
{
    FieldObject::FinishCopy(context);
    auto* copy = NiCopyOf<NiExtraDataController>(context, this);
    NiExtraData* extraCopy =
        m_spExtraData ? NiCopyOf<NiExtraData>(context, m_spExtraData) : nullptr;
    // The copy gets the pointer only if both controllers have a target and the extra data has a
    // counterpart in this clone.
    if (copy && m_pkTarget && copy->m_pkTarget && extraCopy)
    {
        copy->m_spExtraData = extraCopy;
    }
}

void NiExtraDataController::AfterLinkObjects(NiSceneStream& stream)
{
    NiSingleInterpController::AfterLinkObjects(stream);
    if (m_pkTarget)
    {
        ResolveExtraData();
    }
}
