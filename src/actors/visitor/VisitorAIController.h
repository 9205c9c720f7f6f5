#pragma once
// The controller of the park's visitors (kind "visitorai"): one object serves
// every visitor, whose whole state lives in its own variables. It keeps the
// actor controller's state machine, walking and messages and replaces the
// state table, the need offers and choice, the walking reactions, the actions
// at facilities and the seat logic; the helpers of those live beside it
// (VisitorNeeds, VisitorWalking, VisitorActions, VisitorSeats).

#include "actors/actor/ActorController.h"

#include <cstdint>

// Squared distance of two path positions in mesh units, in 64 bits: the
// coordinates reach tens of thousands of units.
int64_t SquaredCellDistance(const cPosition& a, const cPosition& b);

class VisitorAIController : public ActorController
{
public:
    // States the visitor adds to the actor's.
    static constexpr int32_t kClimbState = 4;
    static constexpr int32_t kResumeState = 7;
    static constexpr int32_t kToStairsState = 10;
    static constexpr int32_t kOffStairsState = 11;

    VisitorAIController() = default;

    // Reads "usescale" and "acceptedsatisfaction" from the kind's record.
    bool OnInitialize() override;
    bool AddObject(GameObjectPtr object) override;
    // Umbrella, satisfaction, carried items, VISITTIME, then the state machine.
    void Update(GameObjectPtr object) override;
    bool HandleState(const GameObjectPtr& object, int32_t event, ActorMessage* message,
                     int32_t state) override;

    void DirectToObject(GameObjectPtr object, GameObjectPtr other, float heading,
                        int32_t& code) override;
    void StartAction(GameObjectPtr object, GameObjectPtr interactor, int32_t& code) override;
    bool CheckActionEnd(GameObjectPtr object, GameObjectPtr interactor, AnimCode code) override;
    void ChooseStandAnimation(GameObjectPtr object, int32_t& code) override;
    bool ShowActionFeedback(GameObjectPtr object, NeedCode need) override;
    void ProgressSkills(GameObjectPtr object, NeedCode need, float amount) override;
    AnimCode GetNeedOffer(GameObjectPtr object, GameObjectPtr target, NeedCode need,
                          float& value) override;
    bool ChooseNeedTarget(GameObjectPtr object, NeedCode& need, bool cellsOnly) override;
    bool ChooseIdle(GameObjectPtr object) override;
    // The mood report with the limit (0: the indication only).
    void ReportStatus(GameObjectPtr object, int32_t limit) override;
    // The other object is an animal this visitor flees.
    bool TestObjectPair(GameObjectPtr object, GameObjectPtr other) override;
    // Takes the next free seat of a mount-node vehicle or building.
    bool CanJoinObject(GameObjectPtr object, GameObjectPtr other) override;

    // An animal it flees stands within ESCAPEDISTANCE; never indoors.
    bool IsThreatened(const GameObjectPtr& object);

    float GetUseScale() const { return m_useScale; }
    float GetAcceptedSatisfaction() const { return m_acceptedSatisfaction; }
    // How many visitors left the park since this controller began: those its
    // leaving evaluation sent home.
    uint32_t GetLeftCount() const { return m_leftCount; }

private:
    // The update handlers of the visitor's states.
    void UpdateGlobalState(const GameObjectPtr& object);
    void UpdateStartState(const GameObjectPtr& object);
    void UpdateDecideState(const GameObjectPtr& object);
    bool ReturnToLastWayCell(const GameObjectPtr& object, int32_t cell);
    void UpdateInteractorState(const GameObjectPtr& object);
    void UpdateClimbState(const GameObjectPtr& object);
    void UpdateMovingState(const GameObjectPtr& object);
    void RecheckTarget(const GameObjectPtr& object);
    void UpdateStairsState(const GameObjectPtr& object, bool toStairs);
    // Starts the walk toward a chosen need, hurried for a child's pressing ride or toilet.
    void StartWalkingForNeed(const GameObjectPtr& object, NeedCode need);

    float m_useScale = 1.0f;
    float m_acceptedSatisfaction = 0.0f;
    uint32_t m_leftCount = 0;
};
