/*
 * Runs actor objects through their state handlers and answers position and radius queries from the
 * objects' own variables. Adding and updating an object both lead to SendEvent, which calls
 * HandleState between two rounds of ProcessStateChange. State, position and radius live on the
 * object; what the controller itself holds here is the queue of delayed messages. Initialize must
 * have run before the object model can reach a controller through FindNavigator.
 */
#include "actors/ActorController.h"

#include "ai/AISystemImpl.h"
#include "objects/Keywords.h"

#include <algorithm>

ActorController::~ActorController() = default;

// Without an AI system the answer is null, so the lookup also works before it is created. The
// dynamic_cast turns a controller of another kind into null; ActorControllerOf relies on this when
// it casts the result back with static_cast.
ObjectInfluence* ActorController::FindNavigator(const String& controllerName)
{
    if (!Singleton<AISystemImpl>::Exists())
    {
        return nullptr;
    }
    return dynamic_cast<ActorController*>(AISYSTEM().GetController(controllerName));
}

bool ActorController::Initialize()
{
    // The object model asks the controller named by an object for its
    // position and radius; the lookup matters once actor controllers exist.
    ObjectInfluence::SetRegistry(&ActorController::FindNavigator);
    OnInitialize();
    return true;
}

void ActorController::Release()
{
    OnRelease();
}

bool ActorController::AddObject(GameObjectPtr object)
{
    return OnObjectAdded(std::move(object));
}

bool ActorController::RemoveObject(GameObjectPtr object)
{
    return OnObjectRemoved(std::move(object));
}

void ActorController::Update(GameObjectPtr object)
{
    OnObjectUpdate(std::move(object));
}

bool ActorController::SendEvent(GameObjectPtr object, int32_t event, ActorMessage* message)
{
    if (!object)
    {
        return false;
    }
    // Pending changes come first, so that the state read below, and compared with the filter, is
    // the one the object is now in.
    ProcessStateChange(object);
    const int32_t state = object->GetVariable<int32_t>(AISTATE);
    // A filter of 0 or less matches every state. With filter 3 and state 5 the message is dropped,
    // though the pending changes above have already been made.
    if (message && message->stateFilter > 0 && message->stateFilter != state)
    {
        return false;
    }
    const bool taken = HandleState(object, event, message, state);
    if (!taken)
    {
        // The default state gets the untaken event with its message; an update that was taken is
        // passed on below without one.
        HandleState(object, event, message, kDefaultState);
    }
    else if (event == kEventUpdate)
    {
        HandleState(object, kEventUpdate, nullptr, kDefaultState);
    }
    // A handler may have taken the object out of the controller, in which case its requested
    // changes are not performed.
    if (IsStillRegistered(object))
    {
        ProcessStateChange(object);
    }
    // True means that the handlers were called, not that one of them took the event.
    return true;
}

bool ActorController::HandleState(GameObjectPtr, int32_t, ActorMessage*, int32_t)
{
    return false;
}

bool ActorController::OnObjectAdded(GameObjectPtr object)
{
    if (!object)
    {
        return true;
    }
    // The name is set before the state is entered, so a handler that looks up the object's
    // navigator already finds this controller.
    object->controllerName = GetName();
    if (object->HasVariable<float>(MAXINFLUENCERADIUS))
    {
        // A reference into the object, so the assignment changes its variable: radius 12 with
        // maximum 8 becomes 8. Without a maximum the radius stays as it is.
        float& radius = object->GetVariable<float>(INFLUENCERADIUS);
        radius = std::min(radius, object->GetVariable<float>(MAXINFLUENCERADIUS));
    }
    return EnterCurrentState(std::move(object));
}

bool ActorController::OnObjectRemoved(GameObjectPtr object)
{
    // The object no longer answers through this controller.
    if (object && object->controllerName == GetName())
    {
        object->controllerName.clear();
    }
    return true;
}

void ActorController::OnObjectUpdate(GameObjectPtr object)
{
    UpdateCurrentState(std::move(object));
}

bool ActorController::EnterCurrentState(GameObjectPtr object)
{
    SendEvent(std::move(object), kEventEnter, nullptr);
    return true;
}

void ActorController::UpdateCurrentState(GameObjectPtr object)
{
    SendEvent(std::move(object), kEventUpdate, nullptr);
    // The whole controller's queue is served after each object's update, even when the event was
    // refused; with no object updates, nothing here delivers delayed messages.
    DispatchDelayedMessages(*this);
}

// Takes ownership of the message; null is ignored.
void ActorController::AddDelayedMessage(std::unique_ptr<ActorMessage> message)
{
    if (message)
    {
        m_delayedMessages.push_back(std::move(message));
    }
}

bool ActorController::HasInfluenceRadius(GameObjectPtr object)
{
    return object && object->HasVariable<float>(INFLUENCERADIUS);
}

cPosition ActorController::GetPosition(GameObjectPtr object)
{
    return object ? object->GetVariable<cPosition>(POSITION) : cPosition{};
}

float ActorController::GetInfluenceRadius(GameObjectPtr object)
{
    return object ? object->GetVariable<float>(INFLUENCERADIUS) : 0.0f;
}

// Stores the radius as given; the cap at the maximum is applied in OnObjectAdded, not here.
void ActorController::SetInfluenceRadius(GameObjectPtr object, float radius)
{
    if (object)
    {
        object->GetVariable<float>(INFLUENCERADIUS) = radius;
    }
}

float ActorController::GetMaxInfluenceRadius(GameObjectPtr object)
{
    return object ? object->GetVariable<float>(MAXINFLUENCERADIUS) : 0.0f;
}

bool ActorController::IsInInfluenceRange(GameObjectPtr object, const cPosition& position)
{
    return IsNearPosition(std::move(object), position.x, position.y, position.cell);
}

bool ActorController::IsNearPosition(GameObjectPtr object, int32_t x, int32_t y, int32_t)
{
    if (!object)
    {
        return false;
    }
    const cPosition centre = GetPosition(object);
    const float radius = GetInfluenceRadius(object);
    // Mesh coordinates reach tens of thousands of units, whose squares need
    // more than 32 bits; the square of any difference of two 32-bit
    // coordinates fits in 64 unsigned bits.
    const auto square = [](int32_t a, int32_t b) {
        const uint64_t d = a > b ? uint64_t(int64_t(a) - b) : uint64_t(int64_t(b) - a);
        return d * d;
    };
    // Comparing the larger axis distance makes the range a square. With radius 40, an offset of 30
    // and 40 gives 1600 against 1600 and is inside, although the straight distance is 50.
    const uint64_t largest = std::max(square(x, centre.x), square(y, centre.y));
    return radius * radius >= static_cast<float>(largest);
}

bool ActorController::IsNearObject(GameObjectPtr object, GameObjectPtr other)
{
    if (!other)
    {
        return false;
    }
    const cPosition position = other->GetVariable<cPosition>(POSITION);
    return IsNearPosition(std::move(object), position.x, position.y, position.cell);
}
