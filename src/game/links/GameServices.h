#pragma once
// The services above the game that it reaches through links: the GUI, the
// screens, audio, the graphics core, the world and the online connections.
// The composition root installs them; a link left empty is a subsystem not
// built yet, and the calls to it are skipped.

#include "core/Singleton.h"
#include "core/Strings.h"

#include <cstdint>
#include <functional>
#include <string_view>

class BuildToolsLink;
class ClientConnectionLink;
class DeveloperGraphicsLink;
class DeveloperStatesLink;
class DeveloperWorldLink;
class GameAudioLink;
class GameWorldLink;
class InputGuiLink;
class LevelShotLink;
class MusicLink;
class ObjectBrowserLink;
class ObjectInfoLink;
class ObjectSelectionLink;
class PickingLink;
class NiCamera;
class SceneLink;
class ScreensLink;

struct GameServices
{
    ScreensLink* screens = nullptr;
    GameAudioLink* audio = nullptr;
    SceneLink* scene = nullptr;
    GameWorldLink* world = nullptr;
    LevelShotLink* levelShot = nullptr;
    DeveloperStatesLink* developer = nullptr;
    // The input actions' services.
    PickingLink* picking = nullptr;
    BuildToolsLink* buildTools = nullptr;
    ObjectSelectionLink* selection = nullptr;
    InputGuiLink* inputGui = nullptr;
    DeveloperGraphicsLink* developerGraphics = nullptr;
    ClientConnectionLink* clientConnection = nullptr;
    DeveloperWorldLink* developerWorld = nullptr;
    MusicLink* music = nullptr;
    // The object information panel of the selection.
    ObjectInfoLink* objectInfo = nullptr;
    // The developer tools' object browser, which follows the selection.
    ObjectBrowserLink* objectBrowser = nullptr;
    // The GUI's part of the frame, drawn after the scene and the overlay.
    std::function<void()> drawGui;
    // Places the 3D pie menu at its object while the GUI is shown.
    std::function<void(NiCamera& camera)> placePieMenu;
    // The login screen's fields, from the settings file.
    std::function<void(const WString& name)> setLoginUserName;
    std::function<void(const WString& password)> setLoginPassword;
    // The network recording of the connection: its file, for replay or record.
    std::function<void(const WString& path, bool replay)> openNetRecording;
    // The screen that shows the user's animals redraws its list.
    std::function<void()> refreshAnimalList;
    // The build menu's shown items as input scripts read them ("buildmenu.items").
    std::function<String()> buildMenuItems;
    // A location state was entered or is left: the panels that follow the
    // avatar in a location start and stop.
    std::function<void()> locationStateEntered;
    std::function<void()> locationStateLeft;
    // Shows the notice of that key.
    std::function<void(std::string_view key)> showNotice;
    // Shows the notice of that key with texts for its placeholders, in order.
    std::function<void(std::string_view key, const WStringList& arguments)> showNoticeWith;
    // The park name the front end shows, which a save game is named after.
    std::function<WString()> parkName;
    // The build menu lists its items again (the hidden build categories changed).
    std::function<void()> refreshBuildMenu;
    // The radar map marks the selected object; 0 marks none.
    std::function<void(uint32_t id)> markOnRadarMap;
};

inline GameServices& GAMESERVICES()
{
    return Singleton<GameServices>::Instance();
}
