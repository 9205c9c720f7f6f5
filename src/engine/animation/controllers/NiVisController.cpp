/*
 * Drives the app-culled flag of the target scene object from a sampled bool. The sense is inverted
 * in both directions: Update writes the negated value, and GetTargetBoolValue negates the flag to
 * read it back. For streams that hold an old key-data link, LoadBinary reads one more link after
 * the base's data, and LinkObjects calls AdoptOldData after the base has linked, so both passes
 * keep the same order.
 */
#include "engine/animation/controllers/NiVisController.h"

#include "engine/main/scene/NiAVObject.h"

NI_IMPLEMENT_CLASS(NiVisController, NiBoolInterpController);
NI_IMPLEMENT_STREAM_CREATE(NiVisController)

void NiVisController::Update(float time)
{
    bool visible = false;
    auto* object = NiDynamicCast<NiAVObject>(m_pkTarget);
    if (GetUpdateValue(time, visible) && object)
    {
        object->SetAppCulled(!visible);
    }
}

bool NiVisController::InterpTargetIsCorrectType(NiObjectNET* target) const
{
    return NiDynamicCast<NiAVObject>(target) != nullptr;
}

void NiVisController::GetTargetBoolValue(bool& value) const
{
    const auto* object = NiDynamicCast<NiAVObject>(m_pkTarget);
    // A target that is missing or is not an NiAVObject reads as false, the same as a hidden one.
    value = object && !object->GetAppCulled();
}

NiObject* NiVisController::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiVisController;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiVisController::LoadBinary(NiSceneStream& stream)
{
    NiBoolInterpController::LoadBinary(stream);
    if (HasOldDataLink(stream))
    {
        stream.ReadObjectLink();
    }
}

void NiVisController::LinkObjects(NiSceneStream& stream)
{
    NiBoolInterpController::LinkObjects(stream);
    AdoptOldData<NiBoolData, NiBoolInterpolator>(stream);
}

void NiVisController::GetDebugStrings(NiDebugStrings& strings) const
{
    NiBoolInterpController::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiVisController"));
}
