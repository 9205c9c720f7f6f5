#pragma once
// The one place where the later subsystems install their services for park
// objects, the AI core and the weather, and where tests install fakes. The
// pointers do not own: each service belongs to its own subsystem, which sets
// its slot when it starts and clears it when it stops. A slot left empty means
// the call is skipped.

#include "core/Singleton.h"

class ActorActions;
class AfterLoadLink;
class AppTerrainLink;
class AudioSystemLink;
class BuildSystemLink;
class CameraControllerLink;
class CameraSystemLink;
class ClientLocationManagerLink;
class DialogSystemLink;
class EcoSimLink;
class FacilityRatingLink;
class FocusSystem;
class GameLevelLink;
class GraphicDataLink;
class GraphicSettingsLink;
class GraphicSystem;
class GuiConsole;
class GuiDepositLink;
class GuiInventoryLink;
class GuiManager;
class GuiMouseGesturesLink;
class InventoryLink;
class ItemRegistry;
class ItemTableLink;
class KontorLink;
class LevelSettingsLink;
class LightSystemLink;
class LocationServiceLocationManagerLink;
class LocationStatesLink;
class MarketLink;
class MarketingLink;
class MessageSystemLink;
class ObjectRatingLink;
class LocationSection;
class NoticeLink;
class ObjectRecordLink;
class ObjectSetManagerLink;
class ObjectSync;
class PortalLink;
class PlantSway;
class QuestSystemLink;
class StatisticLink;
class TargetStateListener;
class TerrainSectionLink;
class TerraformSystemLink;
class UndoSystemLink;
class UserManagerLink;
class VisitorItemsLink;
class WaterQueries;
class WayManagerLink;
class WeatherSystemLink;

struct ParkServices
{
    // Game application
    LocationStatesLink* locationStates = nullptr;
    ObjectSetManagerLink* objectSets = nullptr;
    UserManagerLink* users = nullptr;
    TargetStateListener* targetStateListener = nullptr;
    WaterQueries* water = nullptr;
    CameraControllerLink* cameraController = nullptr;
    LevelSettingsLink* levelSettings = nullptr;
    GameLevelLink* level = nullptr;
    ObjectRecordLink* records = nullptr;
    PortalLink* portals = nullptr;
    // Actor AI
    ActorActions* actors = nullptr;
    // Park object data
    ObjectRatingLink* rating = nullptr;
    // Object controllers
    ItemRegistry* items = nullptr;
    ItemTableLink* itemTable = nullptr;
    FacilityRatingLink* facilityRating = nullptr;
    VisitorItemsLink* visitorItems = nullptr;
    ObjectSync* objectSync = nullptr;
    AfterLoadLink* afterLoad = nullptr;
    // Park economy
    EcoSimLink* ecoSim = nullptr;
    InventoryLink* inventory = nullptr;
    KontorLink* kontor = nullptr;
    WayManagerLink* ways = nullptr;
    StatisticLink* statistics = nullptr;
    MessageSystemLink* messages = nullptr;
    MarketLink* market = nullptr;
    MarketingLink* marketing = nullptr;
    // Build mode
    BuildSystemLink* build = nullptr;
    TerraformSystemLink* terraform = nullptr;
    UndoSystemLink* undo = nullptr;
    // Quest system
    QuestSystemLink* quests = nullptr;
    // Graphics core
    GraphicSystem* graphics = nullptr;
    CameraSystemLink* cameras = nullptr;
    LightSystemLink* lights = nullptr;
    FocusSystem* focus = nullptr;
    PlantSway* plants = nullptr;
    // Graphic objects
    GraphicDataLink* graphicData = nullptr;
    // Terrain rendering and environment
    AppTerrainLink* appTerrain = nullptr;
    WeatherSystemLink* weather = nullptr;
    // Front-end screens and in-game panels
    NoticeLink* notices = nullptr;
    GuiDepositLink* deposit = nullptr;
    GuiMouseGesturesLink* mouseGestures = nullptr;
    // Build and trade screens
    GuiInventoryLink* inventoryScreen = nullptr;
    // GUI toolkit
    GuiManager* gui = nullptr;
    GuiConsole* console = nullptr;
    // Audio
    AudioSystemLink* audio = nullptr;
    // Online services
    LocationServiceLocationManagerLink* locationService = nullptr;
    ClientLocationManagerLink* client = nullptr;
    // Level editor
    DialogSystemLink* dialogs = nullptr;
    // Sections of save games and location files, in the order they are
    // written; an empty slot is neither written nor read.
    TerrainSectionLink* terrainSection = nullptr;
    LocationSection* weatherSection = nullptr;
    LocationSection* economySection = nullptr;
    LocationSection* marketingSection = nullptr;
    LocationSection* statisticsSection = nullptr;
    LocationSection* levelSettingsSection = nullptr;
    GraphicSettingsLink* graphicSettingsSection = nullptr;
    LocationSection* audioSection = nullptr;
    LocationSection* messageSection = nullptr;
    LocationSection* lightSection = nullptr;
};

inline ParkServices& PARKSERVICES()
{
    return Singleton<ParkServices>::Instance();
}
