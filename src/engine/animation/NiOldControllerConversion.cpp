/*
 * Rewrites the controllers of a loaded scene graph so that the older path, look-at and roll kinds
 * no longer animate it. ConvertOldControllers checks the stream's version and hands the object to
 * ConvertTree, which walks the controller list and then the children. A path or look-at controller
 * becomes an interpolator in slot 0 of a transform controller on the same target, while a roll
 * joins a look-at interpolator that is already there. List order therefore matters.
 */
#include "engine/animation/NiOldControllerConversion.h"

#include "engine/animation/controllers/NiLookAtController.h"
#include "engine/animation/controllers/NiPathController.h"
#include "engine/animation/controllers/NiRollController.h"
#include "engine/animation/controllers/NiTransformController.h"
#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/animation/interp/NiLookAtInterpolator.h"
#include "engine/animation/interp/NiPoint3Interpolator.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiSceneStream.h"

namespace {
// The path settings an older path controller carries besides its data.
constexpr uint16_t ConvertedPathFlags = 0x7E;

// The lookup by class record is what makes the unchecked cast valid.
NiTransformController* FirstTransformController(NiObjectNET& target)
{
    return static_cast<NiTransformController*>(
        target.GetController(NiTransformController::ms_kClassRecord));
}

// A new data object of kind Data that takes over the channel's keys without
// a copy, the channel left empty; null when the channel has no keys.
template <class Data> NiRefPtr<Data> TakeChannelKeys(NiKeyChannel& channel)
{
    if (!channel.GetNumKeys())
    {
        return nullptr;
    }
    NiRefPtr<Data> moved = new Data;
    moved->ReplaceKeys(channel.GetKeys(), channel.GetNumKeys(), channel.GetKeyKind());
    // The array now belongs to the new data, so the channel must let go of it. This comes last
    // because pointer, count and kind are read from the channel above.
    channel.AdoptKeys(nullptr, 0, KEY_NONE);
    return moved;
}
} // namespace

void NiOldControllerConversion::ConvertOldControllers(NiSceneStream& stream, NiObject* object)
{
    if (stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 1, 0, 104))
    {
        return;
    }
    if (auto* named = NiDynamicCast<NiObjectNET>(object))
    {
        ConvertTree(named);
    }
}

void NiOldControllerConversion::ConvertTree(NiObjectNET* object)
{
    if (NiDynamicCast<NiAVObject>(object))
    {
        // This reference keeps each controller alive while it is converted
        // and removed from its target.
        NiTimeControllerPtr controller = object->GetControllers();
        while (controller)
        {
            // Taken before the conversion, which unlinks the controller and may put a replacement
            // behind it; the walk goes on with the old neighbour and does not visit the
            // replacement.
            NiTimeControllerPtr next = controller->GetNext();
            if (NiObjectNET* target = controller->GetTarget())
            {
                if (auto* roll = NiDynamicCast<NiRollController>(controller.Get()))
                {
                    ConvertRollController(*roll, *target);
                }
                else if (auto* lookAt = NiDynamicCast<NiLookAtController>(controller.Get()))
                {
                    ConvertLookAtController(*lookAt, *target);
                }
                else if (auto* path = NiDynamicCast<NiPathController>(controller.Get()))
                {
                    ConvertPathController(*path, *target);
                }
            }
            controller = next;
        }
    }
    if (auto* node = NiDynamicCast<NiNode>(object))
    {
        for (uint32_t i = 0; i < node->GetArrayCount(); ++i)
        {
            if (NiAVObject* child = node->GetAt(i))
            {
                ConvertTree(child);
            }
        }
    }
}

void NiOldControllerConversion::CopySettings(const NiTimeController& from, NiTimeController& to)
{
    to.SetAnimType(from.GetAnimType());
    to.SetCycleType(from.GetCycleType());
    to.SetActive(from.GetActive());
    to.SetPlayBackwards(from.GetPlayBackwards());
    to.SetFrequency(from.GetFrequency());
    to.SetPhase(from.GetPhase());
    to.SetKeyTimes(from.GetBeginKeyTime(), from.GetEndKeyTime());
}

// Reuses the target's first transform controller if its slot 0 is empty. Otherwise a new
// controller takes the old one's place, so that an interpolator already in use is not overwritten.
void NiOldControllerConversion::ConvertPathController(NiPathController& old, NiObjectNET& target)
{
    const NiPathInterpolator& settings = old.GetPath();
    NiPathInterpolatorPtr path =
        new NiPathInterpolator(settings.GetPathData(), settings.GetPercentageData());
    const uint16_t ownFlags = path->GetFlags();
    settings.CopySettingsTo(*path);
    // Bits 1 to 6 come from the old settings, the rest from the new interpolator's own flags, read
    // before the copy. Own flags 0x0001 and old flags 0x0085 give 0x0001 | 0x0004 = 0x0005.
    path->SetFlags(
        uint16_t((ownFlags & ~ConvertedPathFlags) | (settings.GetFlags() & ConvertedPathFlags)));
    if (path->GetFlag(NiPathInterpolator::CONSTANT_VELOCITY))
    {
        path->RefreshTotalLength();
    }
    NiTransformController* found = FirstTransformController(target);
    if (!found || found->GetInterpolator(0))
    {
        NiTransformControllerPtr replacement = new NiTransformController;
        replacement->SetInterpolator(path, 0);
        replacement->SetTarget(&target);
        CopySettings(old, *replacement);
        // In the path controller's place in the list.
        target.RemoveController(replacement);
        // Linked behind the old controller, it inherits that position when the old one is removed
        // at the end: A, old, B becomes A, old, new, B and then A, new, B.
        replacement->SetNext(old.GetNext());
        old.SetNext(replacement);
    }
    else
    {
        found->SetInterpolator(path, 0);
        CopySettings(old, *found);
    }
    path->Collapse();
    target.RemoveController(&old);
}

// Takes over the first transform controller only if slot 0 holds a keyed transform interpolator,
// and then leaves that controller's settings alone. In other cases a new controller is made with
// the old one's settings. Rotation keys are not carried over.
void NiOldControllerConversion::ConvertLookAtController(NiLookAtController& old,
                                                        NiObjectNET& target)
{
    NiTransformControllerPtr controller = FirstTransformController(target);
    auto* keyed = controller
                      ? NiDynamicCast<NiTransformInterpolator>(controller->GetInterpolator(0))
                      : nullptr;
    const bool made = !keyed;
    if (made)
    {
        controller = new NiTransformController;
        CopySettings(old, *controller);
    }
    NiLookAtInterpolatorPtr lookAt =
        new NiLookAtInterpolator(old.GetLookAt(), old.GetAxis(), old.GetFlip());
    if (NiTransformData* data = keyed ? keyed->GetData() : nullptr)
    {
        // The translation and scale keys move over to the look-at
        // interpolator; the arrays change owner without a copy.
        if (NiRefPtr<NiPosData> moved = TakeChannelKeys<NiPosData>(data->GetPositions()))
        {
            lookAt->SetInterpolator(NiLookAtInterpolator::TRANSLATE,
                                    new NiPoint3Interpolator(moved));
        }
        if (NiRefPtr<NiFloatData> moved = TakeChannelKeys<NiFloatData>(data->GetScales()))
        {
            lookAt->SetInterpolator(NiLookAtInterpolator::SCALE, new NiFloatInterpolator(moved));
        }
    }
    // In a reused controller this replaces the keyed interpolator, so its keys must have been
    // taken before this point.
    controller->SetInterpolator(lookAt, 0);
    lookAt->Collapse();
    if (made)
    {
        controller->SetTarget(&target);
    }
    target.RemoveController(&old);
}

// Gives the roll's float data to the first look-at interpolator found on the target. The walk sees
// the list as converted so far, so the look-at must come earlier in it; without a match the roll
// controller is just removed.
void NiOldControllerConversion::ConvertRollController(NiRollController& old, NiObjectNET& target)
{
    for (NiTimeController* walk = target.GetControllers(); walk; walk = walk->GetNext())
    {
        auto* controller = NiDynamicCast<NiTransformController>(walk);
        auto* lookAt = controller
                           ? NiDynamicCast<NiLookAtInterpolator>(controller->GetInterpolator(0))
                           : nullptr;
        if (!lookAt)
        {
            continue;
        }
        lookAt->SetInterpolator(NiLookAtInterpolator::ROLL,
                                new NiFloatInterpolator(old.GetFloatData()));
        CopySettings(old, *controller);
        float begin = 0.0f;
        float end = 0.0f;
        // CopySettings has just put the roll's key times on the controller, so they are recomputed
        // once the interpolator's range, now with the roll in it, is settled.
        lookAt->GetActiveTimeRange(begin, end);
        lookAt->GuaranteeTimeRange(begin, end);
        controller->RecomputeKeyTimeRange();
        lookAt->Collapse();
        break;
    }
    target.RemoveController(&old);
}
