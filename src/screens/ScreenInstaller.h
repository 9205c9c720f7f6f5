#pragma once
// The screens as the park, the game, the quests and the online managers reach
// them: the notice pop-up, the instruction panel, the login screen's fields,
// the game's screens and input GUI, the application's quit, and the chat.
class Game;

class ScreenInstaller
{
public:
    static void Install(Game& game);
    // The notice pop-up in its park slot, once the GUI manager runs.
    static void InstallNotices();
    // The game's states, its selection, the login screen and the active user as the
    // online managers reach them, and the online scenery.
    static void InstallOnlineLinks(Game& game);
};
