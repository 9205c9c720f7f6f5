#pragma once
// The controller that runs the needs of game objects. On every update of an
// object it raises the satisfaction of the needs the object's current activity
// satisfies; every decrease interval it lowers the satisfaction of every need
// on the object's NEEDLIST and moves the more urgent needs one place to the
// front. The game's need controller supplies the object rules through the
// virtual operations and calls UpdateNeeds from its Update.
//
// Per object the needs live in variables named by the need code table: the
// need rate ("need" + name), the satisfaction ("sat" + name, kept in [0, 1])
// and the rise rate ("speed" + name). The code tables must be built first.

#include "ai/controllers/AIController.h"
#include "ai/controllers/NeedCodeSet.h"
#include "objects/variables/VariableTypes.h"

#include <array>
#include <cstdint>

class BaseNeedController : public AIController
{
public:
    // The AI state that leaves an object's needs alone.
    static constexpr int32_t kFrozenAIState = 18;

    // Reads the scales, the decrease interval and the per-code factors from
    // the configuration record. A decrease interval below 1 or not a multiple
    // of the update interval is refused with a debug entry.
    bool Initialize() override;

    // The whole need work for one object on one of its update ticks.
    void UpdateNeeds(GameObjectPtr object);

    // For the game side: the needs being satisfied by the object under update.
    const NeedCodeSet& GetCurrentNeeds() const { return m_currentNeeds; }
    int32_t GetDecreaseInterval() const { return m_decreaseInterval; }
    float GetUpdateSeconds() const { return m_updateSeconds; }
    float GetDecreaseSeconds() const { return m_decreaseSeconds; }
    float GetExertionFactor(AnimCode code) const { return m_exertionFactors[code]; }
    float GetNeedFactor(NeedCode code) const { return m_needFactors[code]; }
    float GetSpeedFactor(NeedCode code) const { return m_speedFactors[code]; }

protected:
    // Raises the satisfaction by the adjusted amount, capped at 1; the result
    // of OnNeedSatisfied when it reached 1, else false.
    virtual bool IncreaseNeed(const GameObjectPtr& object, NeedCode code, float amount);
    // Lowers the satisfaction by the adjusted amount, not below 0. The caller has found the
    // object's satisfaction variable of the code (null when the object lacks it): the need
    // decrease reads it before, for the urgency order. True when the adjustment and the
    // notification may have run, and with them changes to the object's variables.
    bool DecreaseNeed(const GameObjectPtr& object, NeedCode code, float amount,
                      float* satisfaction);
    // Fills the current needs; false when nothing is to be satisfied.
    virtual bool CollectSatisfiedNeeds(const GameObjectPtr& object) = 0;
    virtual void AdjustDecrease(const GameObjectPtr& object, NeedCode code, float& amount) = 0;
    virtual void AdjustIncrease(const GameObjectPtr& object, NeedCode code, float& amount) = 0;
    // True ends the current satisfy walk.
    virtual bool OnNeedSatisfied(const GameObjectPtr& object, NeedCode code) = 0;
    virtual void OnNeedIncreased(const GameObjectPtr& object, NeedCode code, float amount) = 0;
    virtual void OnNeedDecreased(const GameObjectPtr& object, NeedCode code, float amount) = 0;

    NeedCodeSet m_currentNeeds;

private:
    void SatisfyNeeds(const GameObjectPtr& object, float seconds);
    // The decrease of a satisfaction above 0. Apart from the checks before it, which inline
    // into the need pass: many of a crowd's needs are at 0 and have nothing to lose.
    [[gnu::noinline]] void LowerNeed(const GameObjectPtr& object, NeedCode code, float amount,
                                     float& satisfaction);
    void DecreaseNeeds(const GameObjectPtr& object, float seconds);
    // How urgent the need is at the satisfaction, for an animal or another object: the lower,
    // the more urgent. Inline: the need pass asks for each need of every object.
    [[gnu::always_inline]] static inline float Urgency(bool animal, NeedCode code, float value);
    static bool IsFrozen(GameObject& object);
    // Makes the decrease phase that of the count.
    void RefreshDecreasePhase(int64_t count);

    float m_updateSeconds = 0.0f;
    float m_decreaseSeconds = 0.0f;
    int32_t m_decreaseInterval = 1;
    // The count's remainder by the decrease interval, kept for the count it was taken of; the
    // decrease interval changes only with a new phase.
    int64_t m_phaseCount = 0;
    uint32_t m_decreasePhase = 0;
    std::array<float, ANIM_CODE_COUNT> m_exertionFactors{};
    float m_needScale = 1.0f;
    float m_speedScale = 1.0f;
    std::array<float, NEED_CODE_COUNT> m_needFactors{};
    std::array<float, NEED_CODE_COUNT> m_speedFactors{};
};
