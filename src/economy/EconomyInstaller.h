#pragma once
// The park's bank, messages, marketing, inventory, trading office, market,
// statistics and ways in the park context, the market's controller kind, and
// the notices' settings read from the init folders.
class Application;
class MessageSystem;

class EconomyInstaller
{
public:
    // The message system belongs to the composition root.
    static void Install(const Application& application, MessageSystem& messages);
};
