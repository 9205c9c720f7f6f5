#pragma once
// The controller kind "need": the game's rules on the need machinery of its
// base. It says which needs an object is satisfying now, when a need must not
// drop or rise, and reports every change to the object's actor controller,
// the quest system (a full need) and, on a location-service server, to the
// clients. Attaching an object tidies its need variables. A network client or
// a replay changes no need.

#include "ai/controllers/BaseNeedController.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

class NeedController : public BaseNeedController
{
public:
    // Completes NEEDLIST from the "need" variables, then drops the codes
    // without one together with their satisfaction, lists and place; always true.
    bool AddObject(GameObjectPtr object) override;
    void Update(GameObjectPtr object) override;

protected:
    bool CollectSatisfiedNeeds(const GameObjectPtr& object) override;
    void AdjustDecrease(const GameObjectPtr& object, NeedCode code, float& amount) override;
    void AdjustIncrease(const GameObjectPtr& object, NeedCode code, float& amount) override;
    bool OnNeedSatisfied(const GameObjectPtr& object, NeedCode code) override;
    void OnNeedIncreased(const GameObjectPtr& object, NeedCode code, float amount) override;
    void OnNeedDecreased(const GameObjectPtr& object, NeedCode code, float amount) override;

private:
    void RemoveNeedVariables(GameObject& object, NeedCode code);
    void AlignListValues(GameObject& object);
    // The rider's share of a ride's speed and acceleration.
    static float AdrenalinFactor(GameObject& rider);
    // The change to the object's actor controller (through kNote) and, on a
    // location-service server, as an operation of the kind to every client. The
    // note is a template argument and the forward inline: the call resolves without a
    // member pointer or a further call, as the need decrease reports most of an
    // object's needs on each of its steps.
    template <auto kNote>
    [[gnu::always_inline]] inline void ForwardNeedChange(const GameObjectPtr& object, NeedCode code,
                                                         float amount, uint8_t kind);
    static void SendNeedChange(const GameObject& object, NeedCode code, float amount, uint8_t kind);
};
