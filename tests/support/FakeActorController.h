#pragma once
// An actor controller whose answers a test sets: the offer of each target
// (by id) or cell (by cell index) for a need, the objects an actor flees, and
// the answer to a met need; it records the need feedback it receives.

#include "actors/actor/ActorController.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class FakeActorController : public ActorController
{
public:
    struct Offer
    {
        AnimCode action = ANIM_NONE;
        float value = 0.0f;
    };

    AnimCode GetNeedOffer(GameObjectPtr /*object*/, GameObjectPtr target, NeedCode need,
                          float& value) override
    {
        return Answer(targetOffers, target ? target->id : 0u, need, value);
    }
    AnimCode GetCellNeedOffer(GameObjectPtr /*object*/, const WayCell& cell, NeedCode need,
                              float& value) override
    {
        return Answer(cellOffers, static_cast<uint32_t>(cell.position.cell), need, value);
    }
    bool TestObjectPair(GameObjectPtr /*object*/, GameObjectPtr other) override
    {
        return other && fleeFrom.contains(other->id);
    }
    bool ShowActionFeedback(GameObjectPtr object, NeedCode need) override
    {
        calls.push_back("feedback " + std::to_string(object->id) + " " + std::to_string(need));
        return feedbackAnswer;
    }
    void ProgressSkills(GameObjectPtr object, NeedCode need, float /*amount*/) override
    {
        calls.push_back("progress " + std::to_string(object->id) + " " + std::to_string(need));
    }
    void NoteNeedDecrease(const GameObjectPtr& object, NeedCode need, float /*amount*/) override
    {
        calls.push_back("decrease " + std::to_string(object->id) + " " + std::to_string(need));
    }

    // (target id or cell, need) -> offer; anything else offers nothing.
    std::map<std::pair<uint32_t, int32_t>, Offer> targetOffers;
    std::map<std::pair<uint32_t, int32_t>, Offer> cellOffers;
    std::set<uint32_t> fleeFrom;
    bool feedbackAnswer = false;
    std::vector<std::string> calls;

private:
    static AnimCode Answer(const std::map<std::pair<uint32_t, int32_t>, Offer>& offers,
                           uint32_t key, NeedCode need, float& value)
    {
        const auto found = offers.find({key, need});
        if (found == offers.end())
        {
            value = 0.0f;
            return ANIM_NONE;
        }
        value = found->second.value;
        return found->second.action;
    }
};
