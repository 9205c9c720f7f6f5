#pragma once
// The game's services and the links through which the lower layers reach
// the game: the game states' scene and world, the radar map's camera mode, the
// park objects' hooks, the users, level lists and settings, save games,
// recordings and screenshots, the player's camera and input, the missions, and
// the developer actions. Each step is installed where the composition root's
// order puts it.
class AppAI;
class AudioSystem;
class Game;
class GraphicSystemImpl;
class PostProcessingService;
class WaterSurface;

class GameInstaller
{
public:
    static void InstallScene();
    static void InstallRadarMap();
    static void InstallObjectCallbacks();
    // The AI adapter belongs to the composition root.
    static void Install(Game& game, AppAI& appAI);
    static void InstallBuildModeInput();
    static void InstallMissions(Game& game);
    static void InstallDeveloperActions(const Game& game, GraphicSystemImpl& graphics,
                                        PostProcessingService& post, WaterSurface& water,
                                        AudioSystem& audio);
};
