#pragma once
// Set-up of the visitor controller's tests: the actor behaviour park with a
// visitor controller registered under "visitorai", visitors that carry the
// variables of needs, states and candidate lists, and a few facilities.

#include "actors/ActorBehaviourFixture.h"

#include "actors/visitor/VisitorAIController.h"
#include "ai/codes/AnimCodes.h"
#include "ai/codes/NeedCodes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

class VisitorControllerFixture : public ActorBehaviourFixture
{
protected:
    VisitorControllerFixture()
    {
        visitors = new VisitorAIController;
        AISYSTEM().AddController("visitorai", visitors, 0);
        // A kiosk that serves drink and sweets from any side.
        Record(u"kiosk", [](GameObject& o) {
            o.AddVariable<bool>("active", true);
            o.AddVariable<bool>("interactoranydirection", true);
            o.AddVariable<NiPoint3>("size", NiPoint3(40.0f, 40.0f, 50.0f));
            o.AddVariable<float>(MakeOfferName(NEED_DRINK), 0.8f);
            o.AddVariable<float>(MakeOfferName(NEED_RIDE), 0.8f);
        });
    }

    // A visitor at (x, y) in the state with the need levels (each need present).
    GameObjectPtr Visitor(float x, float y, std::initializer_list<std::pair<NeedCode, float>> needs,
                          int32_t state = 2)
    {
        GameObjectPtr visitor = Animal(x, y, needs, state);
        Put<bool>(visitor, "animal", false);
        Put<bool>(visitor, "visitor", true);
        Put<int64_t>(visitor, "visittime", 0);
        // A visitor sits or rides on what serves its needs with a mounted animation.
        for (const auto& [need, level] : needs)
        {
            const AnimCode code = NeedCodes::DefaultAnim[need];
            if (AnimCodes::Kind[code] == 7)
            {
                Put<NiPoint3>(visitor, "offset" + AnimCodes::Name[code], NiPoint3(0, 0, 0));
            }
        }
        visitor->controllerName = "visitorai";
        return visitor;
    }

    // A ride-like object with mount nodes: counts and names as given.
    GameObjectPtr Seats(float x, float y, const STDvector<int32_t>& counts,
                        const STDvector<String>& names)
    {
        GameObjectPtr seats = Place(u"kiosk", x, y);
        Put<STDvector<int32_t>>(seats, "mountnodecountlist", counts);
        Put<STDvector<String>>(seats, "mountnodenamelist", names);
        Put<AnimCode>(seats, "animmounted", ANIM_SIT);
        return seats;
    }

    // Equips the item in the visitor's right hand.
    void Hold(const GameObjectPtr& visitor, const GameObjectPtr& item)
    {
        Put<bool>(item, "active", true);
        Put<STDvector<String>>(item, "parentslotlist", {String("righthand")});
        m_fakes.inventory.items[visitor->id].push_back(item->id);
        m_fakes.inventory.equipped[visitor->id].push_back(item->id);
    }

    // Owned by the AI system.
    VisitorAIController* visitors = nullptr;
};
