#pragma once
// The one place where the later subsystems install their services for park
// objects, the AI core and the weather, and where tests install fakes. The
// pointers do not own: each service belongs to its own subsystem, which sets
// its slot when it starts and clears it when it stops. A slot left empty means
// the call is skipped.

#include "core/Singleton.h"

class ActorActions;
class AppTerrain;
class AudioSystemLink;
class BuildSystem;
class CameraSystemLink;
class ClientLocationManager;
class DialogSystem;
class EcoSim;
class FocusSystem;
class GraphicDataLink;
class GraphicSystem;
class GuiConsole;
class GuiManager;
class Inventory;
class ItemRegistry;
class Kontor;
class LightSystemLink;
class LocationServiceLocationManager;
class LocationStatesLink;
class LocationSection;
class ObjectRecordLink;
class ObjectSetManagerLink;
class ObjectSync;
class PlantSway;
class QuestSystem;
class TargetStateListener;
class TerrainSectionLink;
class TerraformSystem;
class UndoSystem;
class UserManagerLink;
class WaterQueries;
class WayManager;
class WeatherSystem;

struct ParkServices
{
    // Game application
    LocationStatesLink* locationStates = nullptr;
    ObjectSetManagerLink* objectSets = nullptr;
    UserManagerLink* users = nullptr;
    TargetStateListener* targetStateListener = nullptr;
    WaterQueries* water = nullptr;
    ObjectRecordLink* records = nullptr;
    // Actor AI
    ActorActions* actors = nullptr;
    // Object controllers
    ItemRegistry* items = nullptr;
    ObjectSync* objectSync = nullptr;
    // Park economy
    EcoSim* ecoSim = nullptr;
    Inventory* inventory = nullptr;
    Kontor* kontor = nullptr;
    WayManager* ways = nullptr;
    // Build mode
    BuildSystem* build = nullptr;
    TerraformSystem* terraform = nullptr;
    UndoSystem* undo = nullptr;
    // Quest system
    QuestSystem* quests = nullptr;
    // Graphics core
    GraphicSystem* graphics = nullptr;
    CameraSystemLink* cameras = nullptr;
    LightSystemLink* lights = nullptr;
    FocusSystem* focus = nullptr;
    PlantSway* plants = nullptr;
    // Graphic objects
    GraphicDataLink* graphicData = nullptr;
    // Terrain rendering and environment
    AppTerrain* appTerrain = nullptr;
    WeatherSystem* weather = nullptr;
    // GUI toolkit
    GuiManager* gui = nullptr;
    GuiConsole* console = nullptr;
    // Audio
    AudioSystemLink* audio = nullptr;
    // Online services
    LocationServiceLocationManager* locationService = nullptr;
    ClientLocationManager* client = nullptr;
    // Level editor
    DialogSystem* dialogs = nullptr;
    // Sections of save games and location files, in the order they are
    // written; an empty slot is neither written nor read.
    TerrainSectionLink* terrainSection = nullptr;
    LocationSection* weatherSection = nullptr;
    LocationSection* economySection = nullptr;
    LocationSection* marketingSection = nullptr;
    LocationSection* statisticsSection = nullptr;
    LocationSection* levelSettingsSection = nullptr;
    LocationSection* graphicSettingsSection = nullptr;
    LocationSection* audioSection = nullptr;
    LocationSection* messageSection = nullptr;
    LocationSection* lightSection = nullptr;
};

inline ParkServices& PARKSERVICES()
{
    return Singleton<ParkServices>::Instance();
}
