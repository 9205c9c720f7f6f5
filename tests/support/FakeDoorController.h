#pragma once
// A door controller that records which actors' doors it opens and closes, in
// call order ("Unblock 7", "Block 7"). Register it with the AI system under
// "door" for the walks to find it.

#include "ai/controllers/AIController.h"
#include "objects/GameObject.h"
#include "park/world/DoorPassageLink.h"

#include <string>
#include <vector>

class FakeDoorController : public AIController, public DoorPassageLink
{
public:
    void UnblockDoorsFor(GameObjectPtr actor) override
    {
        calls.push_back("Unblock " + std::to_string(actor ? actor->id : 0));
    }
    void BlockDoorsFor(GameObjectPtr actor) override
    {
        calls.push_back("Block " + std::to_string(actor ? actor->id : 0));
    }

    std::vector<std::string> calls;
};
