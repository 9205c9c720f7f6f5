#include "actors/staff/GarbagemanAIController.h"

#include "actors/actor/ActorVariables.h"
#include "actors/messages/ObjectChangeBroadcast.h"
#include "actors/staff/StaffTools.h"
#include "actors/staff/StaffWorkReport.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"

#include <array>

namespace {
// Seconds of picking before a piece of litter is gone.
constexpr float kCleanSeconds = 3.0f;
// A container is worth emptying from this little room on.
constexpr float kFullContainer = 0.2f;
// Room a container regains per work step.
constexpr float kEmptyStep = 0.2f;
// Five steps of 0.2 in float land a hair beside 1.
constexpr float kEmptyTolerance = 1e-4f;

constexpr std::array<StaffTool, 2> kGarbagemanTools = {{
    {ANIM_CLEAN, u"garbagebag_blue", u"garbagegripper"},
    {ANIM_EMPTY, u"garbagebag_blue", nullptr},
}};

const std::array<WorkReportPass, 1>& GarbagemanReportPasses()
{
    static const std::array<WorkReportPass, 1> passes = {{
        {{nullptr, nullptr}, 0.75f, u"blockedwaste", u"blockedwastecontainer", u"cleanness"},
    }};
    return passes;
}

// Litter is worth 2 to a member bound to no parent, nothing to one that is;
// a member without PARENTID values it by its own wear.
float LitterValue(const GameObject& staff)
{
    if (const uint32_t* parent = staff.FindVariableQuiet<uint32_t>(PARENTID))
    {
        return *parent == 0 ? 2.0f : 0.0f;
    }
    return 1.0f - VariableOr<float>(staff, DECAY, 0.0f);
}
} // namespace

GarbagemanAIController::GarbagemanAIController()
    : StaffJobController(kGarbagemanTools, GarbagemanReportPasses(), u"GarbagemanAI")
{
}

AnimCode GarbagemanAIController::GetNeedOffer(GameObjectPtr object, GameObjectPtr target, NeedCode,
                                              float& value)
{
    value = 0.0f;
    if (!object || !target || !FlagOf(*target, ACTIVE))
    {
        return ANIM_NONE;
    }
    if (FlagOf(*target, WASTE))
    {
        value = LitterValue(*object);
        return ANIM_CLEAN;
    }
    if (FlagOf(*target, WASTECONTAINER))
    {
        const float room = VariableOr<float>(*target, DECAY, 0.0f);
        if (room <= kFullContainer)
        {
            value = 1.0f - room;
        }
        return ANIM_EMPTY;
    }
    return ANIM_NONE;
}

bool GarbagemanAIController::IsJobFor(const GameObjectPtr& /*object*/, const GameObjectPtr& other,
                                      AnimCode code)
{
    return (code == ANIM_CLEAN && FlagOf(*other, WASTE)) ||
           (code == ANIM_EMPTY && FlagOf(*other, WASTECONTAINER) &&
            VariableOr<float>(*other, DECAY, 0.0f) < 1.0f);
}

bool GarbagemanAIController::DoWorkStep(GameObjectPtr object, GameObjectPtr target)
{
    if (!object || !target)
    {
        return false;
    }
    const AnimCode action = VariableOr<AnimCode>(*object, ANIMATION, ANIM_NONE);
    if (action == ANIM_CLEAN && FlagOf(*target, WASTE))
    {
        if (VariableOr<float>(*object, MOVETIME, 0.0f) < kCleanSeconds)
        {
            return true;
        }
        AppGameObject::RemoveObject(target->id, false, 0, true);
        return false;
    }
    float* room = target->FindVariableQuiet<float>(DECAY);
    if (action != ANIM_EMPTY || !FlagOf(*target, WASTECONTAINER) || !room)
    {
        return false;
    }
    const float emptied = *room + kEmptyStep;
    if (emptied >= 1.0f - kEmptyTolerance)
    {
        WriteChanged<float>(*target, DECAY, 1.0f);
        return false;
    }
    WriteChanged<float>(*target, DECAY, emptied);
    return true;
}
