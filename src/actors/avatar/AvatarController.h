#pragma once
// The controller of the player's avatar: an actor that notices portals ahead
// of it a few times a second and announces them, does not idle while it
// carries a tool, carries out the player's actions, keeps in step with the
// animal it rides and follows the way guide. Main thread only.

#include "actors/actor/ActorController.h"

#include <cstdint>

struct EventData;

class AvatarController : public ActorController
{
public:
    static constexpr float kDefaultPortalNoticeDistance = 400.0f;

    // Timer ticks of the given length between two portal checks: a quarter
    // second, at least one tick. The tolerance keeps a float tick of 1/60 s
    // at 15 ticks.
    static uint16_t PortalCheckTicks(float tickSeconds);

    // Starts the timed portal check and reads "portalnoticedistance".
    bool OnInitialize() override;
    // The timed portal check, on timer messages outside the server role.
    bool ObjectMessage(GameObjectPtr object, const EventData& event) override;
    // Nothing under the AI guard; else the actor's update, the riding step
    // and the way-guide step.
    void Update(GameObjectPtr object) override;
    bool HandleState(const GameObjectPtr& object, int32_t event, ActorMessage* message,
                     int32_t state) override;
    // The user's own avatar blocked by a portal uses it.
    void DirectToObject(GameObjectPtr object, GameObjectPtr other, float value,
                        int32_t& code) override;
    void StartAction(GameObjectPtr object, GameObjectPtr interactor, int32_t& code) override;
    bool CheckActionEnd(GameObjectPtr object, GameObjectPtr interactor, AnimCode code) override;
    bool ShowActionFeedback(GameObjectPtr object, NeedCode need) override;
    // An avatar with a tool in its right hand does not idle.
    bool ChooseIdle(GameObjectPtr object) override;

    float GetPortalNoticeDistance() const { return m_portalNoticeDistance; }

private:
    void CheckPortal(const GameObjectPtr& avatar);
    void UpdateDecideState(const GameObjectPtr& avatar);
    void UpdateMovingState(const GameObjectPtr& avatar);

    float m_portalNoticeDistance = kDefaultPortalNoticeDistance;
};
