#pragma once
// The game states' hold on the world beyond the park's links: emptying the
// world, the economy's deposit, the quest system's run flag and location,
// and the location service's location and object service.

#include "game/level/GameWorldLink.h"

class GameWorld final : public GameWorldLink
{
public:
    void ResetWorld() override;
    void SetDeposit(int64_t deposit) override;
    void SetQuestsRunning(bool running) override;
    void SetQuestLocation(const String& location) override;
    String GetServerLocationName() const override;
    void ConnectObjectService() override;
};
