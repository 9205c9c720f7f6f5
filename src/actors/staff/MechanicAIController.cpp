/*
 * Rates worn objects for a mechanic and takes their wear down in steps. GetNeedOffer, IsJobFor and
 * DoWorkStep share two tests, IsRepairable for the object and IsSkilledFor for the pair, and both
 * are repeated at each work step, so a job stops when the object is no longer active or the skill
 * no longer suffices. DECAY on the object is the progress of the repair; the controller keeps none
 * of its own.
 */
#include "actors/staff/MechanicAIController.h"

#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectEvaluations.h"
#include "actors/messages/ObjectChangeBroadcast.h"
#include "actors/staff/StaffTools.h"
#include "actors/staff/StaffWorkReport.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

#include <algorithm>
#include <array>

namespace {
// Wear below this is not worth a repair.
constexpr float kMinRepairDecay = 0.2f;
// Wear taken off per work step.
constexpr float kRepairStep = 0.1f;

constexpr std::array<StaffTool, 2> kMechanicTools = {{
    {ANIM_GODOOR, u"toolkit", nullptr},
    {ANIM_REPAIR, u"toolkit", nullptr},
}};

// Built on the first call and static, so the reference given to the base constructor stays valid
// after the call.
const std::array<WorkReportPass, 2>& MechanicReportPasses()
{
    static const std::array<WorkReportPass, 2> passes = {{
        {{&RIDE, &ENTERTAINMENT}, 0.9f, u"blockedride", nullptr, u"badridedecay"},
        {{&SERVICE, nullptr}, 0.9f, u"blockedservice", nullptr, u"badservicedecay"},
    }};
    return passes;
}

// What a mechanic repairs: worn, active rides and entertainments (gates
// alike), decorations and services other than waste containers.
bool IsRepairable(const GameObject& object)
{
    if (!object.FindVariableQuiet<float>(DECAY) || !FlagOf(object, ACTIVE))
    {
        return false;
    }
    return FlagOf(object, RIDE) || FlagOf(object, ENTERTAINMENT) || FlagOf(object, GATE) ||
           FlagOf(object, DECORATION) ||
           (FlagOf(object, SERVICE) && !FlagOf(object, WASTECONTAINER));
}

// The member's skill level reaches the object's attractiveness.
bool IsSkilledFor(const GameObjectPtr& staff, const GameObjectPtr& object)
{
    // Only finished skills count: progress of 1, 1 and 0.5 gives level 2, enough for an
    // attractiveness of 2 but not of 2.5.
    return static_cast<float>(StaffAIController::CountSkillProgress(staff)) >=
           GetAttractiveness(object);
}
} // namespace

MechanicAIController::MechanicAIController()
    : StaffJobController(kMechanicTools, MechanicReportPasses(), u"MechanicAI")
{
}

AnimCode MechanicAIController::GetNeedOffer(GameObjectPtr object, GameObjectPtr target, NeedCode,
                                            float& value)
{
    value = 0.0f;
    if (!object || !target)
    {
        return ANIM_NONE;
    }
    // A door stands for the building it opens.
    if (FlagOf(*target, DOOR))
    {
        // Replaces only the local pointer; the caller's target stays the door. A door without a
        // building found ends at the null test below.
        target = GAMEOBJECTMANAGER().FindObject(FindLinkedObjectWithFlag(target, BUILDING, 0));
    }
    if (!target || !IsRepairable(*target))
    {
        return ANIM_NONE;
    }
    const float decay = target->GetVariable<float>(DECAY);
    // The minimum wear limits the offer's value alone. IsJobFor and DoWorkStep do not ask for it,
    // so a repair once begun can go on below 0.2.
    if (IsSkilledFor(object, target) && decay >= kMinRepairDecay)
    {
        value = decay;
    }
    return ANIM_REPAIR;
}

bool MechanicAIController::IsJobFor(const GameObjectPtr& object, const GameObjectPtr& other,
                                    AnimCode code)
{
    return code == ANIM_REPAIR && IsRepairable(*other) && IsSkilledFor(object, other);
}

bool MechanicAIController::DoWorkStep(GameObjectPtr object, GameObjectPtr target)
{
    if (!object || !target || VariableOr<AnimCode>(*object, ANIMATION, ANIM_NONE) != ANIM_REPAIR ||
        !IsRepairable(*target) || !IsSkilledFor(object, target))
    {
        return false;
    }
    const float decay = target->GetVariable<float>(DECAY);
    if (!(decay > 0.0f))
    {
        return false;
    }
    // Clamped so that wear never turns negative: 0.25 goes to 0.15, 0.05 and 0 in three steps that
    // return true, and the fourth call finds no wear and returns false.
    WriteChanged<float>(*target, DECAY, std::max(decay - kRepairStep, 0.0f));
    return true;
}
