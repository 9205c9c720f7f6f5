/*
 * Routes each call for a work-area actor: updates go by state to the kind's own step, other events
 * to TakesOtherEvent. The result tells the caller whether the call was handled.
 */
#include "actors/staff/WorkAreaActorController.h"

#include "actors/candidates/InfluenceSearchArea.h"

bool WorkAreaActorController::HandleState(const GameObjectPtr& object, int32_t event,
                                          ActorMessage* message, int32_t state)
{
    if (!object)
    {
        return false;
    }
    if (event != kEventUpdate)
    {
        return TakesOtherEvent(event, state, message);
    }
    switch (state)
    {
    case kDefaultState:
        UpdateDefaultStep(object);
        return true;
    case kStartState:
        UpdateStartStep(object);
        return true;
    case kDecideState: {
        // The area object lives until the step has returned. The braces confine it to this case,
        // since a later case label may not jump over its initialisation.
        const InfluenceSearchArea area(*this, object);
        UpdateDecideStep(object);
        return true;
    }
    case kInteractorState: {
        const InfluenceSearchArea area(*this, object);
        UpdateInteractorStep(object);
        return true;
    }
    case kMovingState: {
        const InfluenceSearchArea area(*this, object);
        UpdateMovingStep(object);
        return true;
    }
    case kActingState:
        UpdateActingState(object);
        return true;
    case kDecayState:
        UpdateDecayStep(object);
        return true;
    // A held actor does nothing, but the update still counts as handled.
    case kOutsideHoldState:
        return true;
    default:
        return HandleOtherState(object, state);
    }
}
