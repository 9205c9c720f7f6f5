/*
 * Moves an object one motion step per update, advancing its move time first and applying the
 * motion second, and repeats that pair for ticks still owed by NAVIGATIONDELAY. Starting the
 * controller writes turn, animation and collision settings into the shared MOVESETTINGS. Attaching
 * an object in the middle of a jump or transition animation gives it a path interpolator set to
 * the time already played.
 */
#include "controllers/NavigationController.h"

#include "actors/actor/ActorModes.h"
#include "actors/motion/MoveSettings.h"
#include "actors/motion/NavigationDispatch.h"
#include "actors/motion/ObjectMotion.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "objects/GameObject.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "park/world/PathInterpolatorLink.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr int32_t kJumpAnimation = 404;
constexpr int32_t kFirstTransitionAnimation = 450;
constexpr int32_t kLastTransitionAnimation = 489;

ErrorImpl& NavigationLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\NavigationController", line);
}

// Reads a bool setting of the kind's record when the record has it.
void ReadSetting(DataRef& config, const char* name, bool& setting)
{
    if (config.HasVariable<bool>(name))
    {
        bool found = false;
        setting = config.Get<bool>(name, found, setting);
    }
}

// The extra motion steps a NAVIGATIONDELAY asks for, at most the cap; the
// delay afterwards is the delay minus the steps run.
int32_t DelaySteps(GameObject& object, float& delay, float tick)
{
    // Written as a negated comparison so that NaN also ends here; zero and negative delays stay as
    // they are.
    if (!(delay > 0.0f))
    {
        return 0;
    }
    // An infinite delay or an unusable tick would spoil the division below, so the delay is
    // cleared and does not come back at the next update.
    if (!std::isfinite(delay) || !(tick > 0.0f) || !std::isfinite(tick))
    {
        NavigationLog(__LINE__).Debug(u"NAVIGATIONDELAY # of \"#\" at tick length # refused", delay,
                                      object.recordName, tick);
        delay = 0.0f;
        return 0;
    }
    // Rounds up: a delay of 0.25 at tick 0.1 gives 3 steps and leaves about -0.05, which the first
    // test above ignores next time.
    const double wanted = std::ceil(static_cast<double>(delay) / static_cast<double>(tick));
    // Compared as a double, before the cast, because a huge quotient would not fit an int32_t. A
    // delay of 30 at tick 0.1 wants 300 steps, runs 250 and forgets the rest.
    if (wanted > NavigationController::kMaxDelaySteps)
    {
        NavigationLog(__LINE__).Debug(u"NAVIGATIONDELAY # of \"#\" needs # steps: # run", delay,
                                      object.recordName, wanted,
                                      NavigationController::kMaxDelaySteps);
        delay = 0.0f;
        return NavigationController::kMaxDelaySteps;
    }
    const int32_t steps = static_cast<int32_t>(wanted);
    delay = static_cast<float>(static_cast<double>(delay) - steps * static_cast<double>(tick));
    return steps;
}
} // namespace

bool NavigationController::Initialize()
{
    SetUpdatePass(1);
    MoveSettings& settings = MOVESETTINGS();
    settings.MaxTurnStep = std::numbers::pi_v<float>;
    ReadSetting(m_config, "adjustanimtargetdeviation", settings.AdjustAnimTargetDeviation);
    ReadSetting(m_config, "visitorcollision", settings.VisitorCollision);
    return true;
}

bool NavigationController::AddObject(GameObjectPtr object)
{
    if (!object || !object->HasVariable<AnimCode>(ANIMATION))
    {
        return true;
    }
    const int32_t code = object->GetVariable<AnimCode>(ANIMATION);
    // Both ends of the transition range count, so 450 and 489 pass.
    if (code != kJumpAnimation &&
        (code < kFirstTransitionAnimation || code > kLastTransitionAnimation))
    {
        return true;
    }
    const PathInterpolatorLink* path = GetAnimationPathInterpolator(object, code);
    if (!path)
    {
        return true;
    }
    // The object plays its own copy from where MOVETIME has got to.
    PathInterpolatorLinkPtr copy = path->Copy();
    if (!copy)
    {
        return true;
    }
    // Without either variable the product is 0 and the path begins at its start. MOVETIME 2 with
    // TIMESCALE 1.5 gives 3, cut to 2.5 on a path of that length.
    const float* moveTime = object->FindVariableQuiet<float>(MOVETIME);
    const float* timeScale = object->FindVariableQuiet<float>(TIMESCALE);
    const float time = (moveTime ? *moveTime : 0.0f) * (timeScale ? *timeScale : 0.0f);
    // NaN goes to the start.
    copy->SetTime(time > 0.0f ? std::min(time, copy->GetLength()) : 0.0f);
    object->pathInterpolator = NiRefPtr<NiRefObject>(copy.Get());
    return true;
}

void NavigationController::Update(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    if (float* delay = FindHot<NAVIGATIONDELAY, float>(*object))
    {
        // The remaining delay is written back before the first step, so the pointer is not used
        // again once motion has run.
        const int32_t steps = DelaySteps(*object, *delay, EVENTSYSTEM().GetTimerInterval());
        for (int32_t step = 0; step < steps; ++step)
        {
            AdvanceMoveTime(object);
            UpdateObjectMotion(object);
        }
    }
    // The regular step comes on top of the delay steps: a delay worth 3 steps makes 4 in this
    // update.
    AdvanceMoveTime(object);
    UpdateObjectMotion(object);
}
