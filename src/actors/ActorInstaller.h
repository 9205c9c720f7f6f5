#pragma once
// The actors' helpers that the lower layers reach through the park context:
// the actors' actions, the objects' sync and state broadcasts, the park's
// water and the visitors' items.
class ActorInstaller
{
public:
    static void Install();
};
