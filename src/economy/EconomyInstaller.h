#pragma once
// The park's bank, messages, marketing, inventory, trading office, market,
// statistics and ways in the park context, the market's controller kind, and
// the notices' settings read from the init folders.
class AppAI;
class Application;
class MessageSystem;
class Statistic;

class EconomyInstaller
{
public:
    // The message system, the statistics and the AI adapter belong to the composition root.
    static void Install(const Application& application, MessageSystem& messages,
                        Statistic& statistics, AppAI& appAI);
};
