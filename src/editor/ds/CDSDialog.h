#pragma once
// Prepares a location for the handheld ("DS") edition: loads and saves DS
// location files, switches the park view into DS mode, edits the
// location-wide DS settings and the DS attributes of the selected object
// (portal or spawn point, target location, world flag, scale, rotation,
// camera names and flags). While it is open the keys T, F, G and H move the
// selected object over the ground.

#include "core/Strings.h"
#include "editor/ResourceDialog.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

class GameObject;
struct EventData;

class CDSDialog final : public ResourceDialog<CDSDialog>
{
public:
    static constexpr WORD kResource = 121;
    static constexpr int kLoad = 1021;
    static constexpr int kSave = 1035;
    static constexpr int kDSMode = 1177;
    static constexpr int kDescription = 1180;
    static constexpr int kFolder = 1179;
    static constexpr int kNone = 1229;
    static constexpr int kPortal = 1226;
    static constexpr int kSpawnFrom = 1227;
    static constexpr int kSpawnAny = 1228;
    static constexpr int kTarget = 1172;
    static constexpr int kSwitchTo = 1170;
    static constexpr int kMountedOnly = 1232;
    static constexpr int kAnimalSpawn = 1189;
    static constexpr int kAttachToAvatar = 1233;
    static constexpr int kNoCollision = 1280;
    static constexpr int kWorld = 1216;
    static constexpr int kPaddockAnimal = 1281;
    static constexpr int kScale = 1184;
    static constexpr int kScaleDS = 1185;
    static constexpr int kScaleFactor = 1186;
    static constexpr int kRotation = 1193;
    static constexpr int kResetRotation = 1194;
    static constexpr int kTurnLeft = 1210;
    static constexpr int kTurnRight = 1211;
    static constexpr int kItemView = 1191;
    static constexpr int kGamemode = 1244;
    static constexpr int kSaveOnLeave = 1238;
    static constexpr int kAmbient = 1225;
    static constexpr int kSunColor = 1224;
    static constexpr int kSunX = 1215;
    static constexpr int kSunY = 1218;
    static constexpr int kSunZ = 1219;
    static constexpr int kFogEnable = 1245;
    static constexpr int kFogColor = 1223;
    static constexpr int kFogAlpha = 1222;
    static constexpr int kFogStart = 1220;
    static constexpr int kFogDensity = 1221;
    static constexpr int kFogBlend = 1230;
    static constexpr int kMusic = 1270;
    static constexpr int kShopList = 1240;
    static constexpr int kShopFolder = 1239;
    static constexpr int kShopAdd = 1242;
    static constexpr int kShopRemove = 1243;
    static constexpr int kWorldOrigin = 1246;
    static constexpr int kCameraNames = 1248;
    static constexpr int kDefaultCamera = 1247;
    static constexpr int kFollowMainActor = 1279;
    static constexpr UINT_PTR kTimer = 8;
    static constexpr int kAllControls = -1;

    // The folder of the last loaded DS file, with a trailing backslash.
    WString GetLocationFolder() const { return m_locationFolder; }
    uint32_t GetSelectedId() const { return m_selectedId; }
    // The timer's work: master camera, colours and the selection.
    void Refresh();
    bool OnKeyDown(const EventData& event);

protected:
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int OnDestroy(WPARAM wParam, LPARAM lParam) override;
    int OnTimer(WPARAM wParam, LPARAM lParam) override;
    int OnNotify(WPARAM wParam, LPARAM lParam) override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void LoadOrSaveLocation(bool load);
    void FillLocationList(const WString& folder);
    void FillCombos();
    void ReadScaleFactor();
    void RefreshControls(int id);
    void ApplySunDirection();
    void ReadSunDirection();
    void PaintColorSwatch(int id, const uint8_t* bytes) const;
    void PickSwatchColor(int id);
    void ReadSunColours();
    void FollowMasterCamera();
    void ShowSelection(uint32_t id);
    void ShowPortalAndSpawn(GameObject& object);
    void ShowCamera(GameObject* camera);
    // The scale factor and its DS value in their fields.
    void ShowScale(float scale);
    void AssignPortalOrSpawn(int control);
    void SwitchToTarget();
    void Turn(float radians);
    void SetObjectFlag(int control, const char* name);
    void SetCameraNames();
    // The selected object; null while none is selected or it has gone.
    GameObjectPtr Selected() const;

    WString m_locationFolder;
    uint32_t m_selectedId = 0;
    uint32_t m_masterCameraId = 0;
    uint32_t m_defaultCameraId = 0;
    float m_baseYaw = 0.0F;
    // While a selection is shown the trackbars' notifications fill the fields only.
    bool m_showingSelection = false;
    bool m_colourPickLock = false;
};
