/*
 * Runs an editor dialog that edits the current location's settings and the selected game object. A
 * window timer drives Refresh, which polls the master camera, the sun's colours and the selection,
 * while OnCommand and OnNotify carry the user's input back to the settings or to the object's
 * variables. The location settings are shared state: RefreshControls copies them to the controls
 * and the sun object, and the ReadSun methods copy the sun back into them. The selection is held
 * as an id, 0 for none, and is looked up again for each use. Object flags are bool variables that
 * are added or removed.
 */
#include "editor/ds/CDSDialog.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventCallback.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/IniFile.h"
#include "editor/DialogFields.h"
#include "editor/EditorSelection.h"
#include "editor/ds/DSLocationSettings.h"
#include "editor/ds/DSManager.h"
#include "editor/ds/DSObjectTable.h"
#include "editor/ds/DSUnits.h"
#include "editor/ds/DSVariable.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "park/ParkServices.h"
#include "park/ui/CameraControllerLink.h"
#include "park/ui/CameraSystemLink.h"
#include "park/ui/ParkCamera.h"
#include "park/world/LightSystemLink.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/MessageBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <utility>

using namespace DialogFields;

namespace {
// OnInitDialog registers the callbacks under this name and OnDestroy removes them by it, so both
// must use the same text.
constexpr char kDSKeyCallback[] = "CDSDialog::OnKeyDown";
// This is 1/255, the way back from DSColourByte: a byte of 255 becomes about 1.0 and 128 becomes
// about 0.502.
constexpr float kDSColourScale = 0.003921569F;
constexpr int32_t kDSFastModifier = 16;
constexpr std::array<int32_t, 4> kDSMoveKeys = {'F', 'G', 'H', 'T'};
// Keep this in lower case: AssignPortalOrSpawn lower-cases the chosen entry before comparing it
// with this text.
constexpr const char16_t* kDSNoTarget = u"<none>";
constexpr std::array<const char16_t*, 9> kDSGamemodes = {u"camp",      u"carestation", u"dressing",
                                                         u"medicroom", u"new",         u"paddock",
                                                         u"shop",      u"training",    u"village"};

// The sun's game object; none without a light system.
GameObjectPtr SunObject()
{
    const LightSystemLink* lights = PARKSERVICES().lights;
    return lights ? lights->GetMasterObject() : GameObjectPtr();
}

// The colour picker's custom colours, kept for the whole run.
std::array<COLORREF, 16>& DSCustomColours()
{
    // Sixteen is the number of custom colour slots that the Windows colour dialog reads and writes
    // back.
    static std::array<COLORREF, 16> colours{};
    return colours;
}

// Rounded and held to a byte (a channel above 1 is full, NaN is 0).
uint8_t DSColourByte(float channel)
{
    // Adding a half before the cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and
    // 1.0 gives 255.5, which the next line cuts to 255.
    const float scaled = channel * 255.0F + 0.5F;
    // The range is settled before the cast, because casting a float outside the byte's range is
    // undefined. NaN fails the comparison and so takes the 0 branch.
    return scaled > 0.0F ? static_cast<uint8_t>(std::min(scaled, 255.0F)) : 0;
}

// Adds the bool with true when the object lacks it, else sets it true.
void SetDSDialogBool(GameObject& object, std::string_view name)
{
    DSVariable<bool>(object, name) = true;
}

// Switching a flag off removes the variable instead of storing false, so a test for mere presence,
// such as HasVariable in SwitchToTarget, sees it as gone too.
void RemoveDSDialogBool(GameObject& object, std::string_view name)
{
    object.RemoveVariable<bool>(HashKeyCache::LookupOrAdd(name));
}

// The object's portal and spawn flags: each one on is set, each one off is removed.
void SetDSRoleFlags(GameObject& object, bool portal, bool spawn, bool spawnAny)
{
    // The three flags are written together, so a change of role leaves none of the old ones
    // behind: (true, false, false) sets "portal" and strips "spawn" and "spawnany".
    const std::pair<const char*, bool> flags[] = {
        {"portal", portal}, {"spawn", spawn}, {"spawnany", spawnAny}};
    for (const auto& [name, on] : flags)
    {
        if (on)
        {
            SetDSDialogBool(object, name);
        }
        else
        {
            RemoveDSDialogBool(object, name);
        }
    }
}

// The engine's quick angle of (y, x) in [0, 2pi).
float DSQuickAtan2(float y, float x)
{
    // The standard function returns -pi to pi, so one added turn is enough for the negative half:
    // (-1, 0) gives -pi/2 and becomes 3pi/2.
    float angle = std::atan2(y, x);
    if (angle < 0.0F)
    {
        angle += TwoPi;
    }
    return angle;
}

// The angle of a unit vector's components: a right angle when the first is near 0.
float DSDirectionAngle(float along, float across)
{
    // With both components 0 there is no direction and the angle is 0. With (0, 1) the result is
    // -pi/2.
    if (along > -1e-4F && along < 1e-4F)
    {
        return across > 0.0F ? -HalfPi : (across < 0.0F ? HalfPi : 0.0F);
    }
    // The result lies above -2pi and at most at 0, so a caller can bring it into [0, 2pi) by
    // adding one turn. For example (-1, 0) gives -pi.
    return -DSQuickAtan2(across, along);
}

// A target location is a plain name: it must not lead out of the location folder.
bool IsPlainDSLocationName(const WString& name)
{
    // Dots inside a name are allowed, so "shop.v2" passes; just the two exact names "." and ".."
    // are refused. Separators and the colon are refused anywhere in the name.
    return !name.empty() && name.find_first_of(u"\\/:") == WString::npos && name != u"." &&
           name != u"..";
}

// The position as a DS file holds it, relative to the terrain centre.
WString DSPositionText(const NiPoint3& translation)
{
    const auto ds = DSUnits::PositionToDS(translation, TERRAIN().GetWorldSize(),
                                          NiPoint3(0.0F, 0.0F, 0.0F), DSSCALE().GetFactor());
    return NarrowToWide(ToString(ds[0]) + "," + ToString(ds[1]) + "," + ToString(ds[2]));
}
} // namespace

int CDSDialog::OnInitDialog(WPARAM, LPARAM)
{
    const HWND window = GetWindow();
    // An id of 0 stands for no object here, so the first tick that finds a selection sees a
    // changed id and fills the controls.
    m_selectedId = 0;
    m_masterCameraId = 0;
    m_defaultCameraId = 0;
    // The dialog polls: each tick, about five a second, runs Refresh, which picks up changes of
    // selection, camera and sun colours.
    SetTimer(window, kTimer, 199, nullptr);
    // Scale positions are hundredths, so the trackbar covers 0.1 to 10.0. Rotation positions are
    // degrees added to m_baseYaw, with 0 in the middle.
    SetTrackbarRange(window, kScale, 10, 1000);
    SetTrackbarRange(window, kRotation, -90, 90);
    SetTrackbarPos(window, kRotation, 0);
    // The folder is shown only; the target waits for a selected object.
    EnableWindow(GetDlgItem(window, kFolder), false);
    EnableWindow(GetDlgItem(window, kTarget), false);
    // The modifier is part of a registration, so the four keys are registered once plain and once
    // with the fast modifier, eight callbacks in all. OnKeyDown then picks the step from the
    // event's modifier.
    for (const int32_t modifier : {0, kDSFastModifier})
    {
        for (const int32_t key : kDSMoveKeys)
        {
            EVENTSYSTEM().AddCallback(
                kDSKeyCallback,
                std::make_unique<MethodEventCallback<CDSDialog>>(this, &CDSDialog::OnKeyDown),
                evtKeyRepeat, key, modifier, 0, 0);
        }
    }
    // The sun must be read before RefreshControls runs, because that method writes the settings'
    // direction and colours to the sun object. In the other order, opening the dialog would
    // overwrite the sun with whatever the settings held.
    ReadSunColours();
    ReadSunDirection();
    ReadScaleFactor();
    RefreshControls(kAllControls);
    FillCombos();
    return 1;
}

int CDSDialog::OnDestroy(WPARAM, LPARAM)
{
    // The callbacks hold a plain pointer to this dialog, so they have to go before the dialog
    // object does.
    EVENTSYSTEM().RemoveCallback(evtKeyRepeat, kDSKeyCallback);
    return 1;
}

int CDSDialog::OnTimer(WPARAM wParam, LPARAM)
{
    if (wParam == kTimer)
    {
        Refresh();
    }
    return 0;
}

void CDSDialog::Refresh()
{
    // ReadSunColours has to come before the painting, since the swatches show the settings it
    // fills. A sun colour changed elsewhere therefore appears at the next tick. ShowSelection
    // returns at once while the id is unchanged, so text being typed is not overwritten on every
    // tick.
    FollowMasterCamera();
    ReadSunColours();
    const DSLocationSettings& settings = DSLOCATIONSETTINGS();
    PaintColorSwatch(kAmbient, settings.ambient.data());
    PaintColorSwatch(kSunColor, settings.light0color.data());
    PaintColorSwatch(kFogColor, settings.fogcolor.data());
    ShowSelection(SelectedObjectId());
}

// Moves the selected object by one step per key repeat. It returns false on every path, also after
// a move.
bool CDSDialog::OnKeyDown(const EventData& event)
{
    if (std::find(kDSMoveKeys.begin(), kDSMoveKeys.end(), event.key) == kDSMoveKeys.end())
    {
        return false;
    }
    const GameObjectPtr object = Selected();
    const CameraSystemLink* cameras = PARKSERVICES().cameras;
    if (!object || !cameras)
    {
        return false;
    }
    const float step = event.modifier == kDSFastModifier ? 8.0F : 2.0F;
    // The object moves along the view, turned by the master camera.
    NiPoint3 d = cameras->GetMasterRotation() * NiPoint3(1.0F, 0.0F, 0.0F);
    // The vertical part is dropped and the rest is not stretched back to full length, so a steep
    // view gives a shorter step: a view of (0.5, 0, -0.87) with step 2 moves the object by (1, 0).
    d = NiPoint3(d.x * step, d.y * step, 0.0F);
    switch (event.key)
    {
    case 'G':
        d = NiPoint3(-d.x, -d.y, 0.0F);
        break;
    case 'F': // a quarter turn clockwise about the vertical
        d = NiPoint3(d.y, -d.x, 0.0F);
        break;
    // The opposite quarter turn to 'F': a step of (2, 0) becomes (0, 2), where 'F' makes it (0,
    // -2).
    case 'H':
        d = NiPoint3(-d.y, d.x, 0.0F);
        break;
    // 'T' ends up here and keeps the step along the view; other keys were turned away at the top.
    default:
        break;
    }
    const NiPoint3 to = object->GetVariable<NiPoint3>(TRANSLATION) + d;
    // Just x and y are handed over, so the object's height after the move is up to the collision
    // system.
    COLLISIONSYSTEM().PlaceObjectAtXY(object, to.x, to.y);
    return false;
}

GameObjectPtr CDSDialog::Selected() const
{
    // The object is looked up on each call instead of being kept, so the dialog does not hold on
    // to it between messages. The result can be empty even for an id other than 0, and callers
    // have to test it.
    return m_selectedId == 0 ? GameObjectPtr() : GAMEOBJECTMANAGER().FindObject(m_selectedId);
}

void CDSDialog::FollowMasterCamera()
{
    // Comparing ids first means the invisible flags are written when the master camera changes and
    // not on each tick, so a value set in between stays.
    const uint32_t master = MasterCameraId();
    if (master == m_masterCameraId)
    {
        return;
    }
    // The camera being looked through is hidden; the one left is shown again.
    for (const auto& [id, invisible] : {std::pair{m_masterCameraId, false}, {master, true}})
    {
        // Either id may find no object, for instance when there was no camera before. A camera
        // must already have the invisible variable and carry both flags below; others are left as
        // they are.
        const GameObjectPtr camera = GAMEOBJECTMANAGER().FindObject(id);
        bool* hidden = camera ? camera->FindVariableQuiet<bool>(INVISIBLE) : nullptr;
        if (hidden && camera->GetFlag(CAMERA) &&
            camera->GetFlag(HashKeyCache::LookupOrAdd("exporttods")))
        {
            *hidden = invisible;
        }
    }
    m_masterCameraId = master;
}

void CDSDialog::ReadSunColours()
{
    const GameObjectPtr sun = SunObject();
    if (!sun)
    {
        return;
    }
    DSLocationSettings& settings = DSLOCATIONSETTINGS();
    // This runs on each tick, so reading back must not drift. RefreshControls stores byte 128 as
    // about 0.50196, which times 255 plus a half is about 128.5 and gives 128 again. A colour the
    // sun lacks leaves the settings' value in place.
    for (const auto& [key, bytes] :
         {std::pair{AMBIENT, &settings.ambient}, {DIFFUSE, &settings.light0color}})
    {
        if (const NiPoint3* colour = sun->FindVariableQuiet<NiPoint3>(key))
        {
            *bytes = {DSColourByte(colour->x), DSColourByte(colour->y), DSColourByte(colour->z)};
        }
    }
}

void CDSDialog::ShowSelection(uint32_t id)
{
    if (id == m_selectedId)
    {
        return;
    }
    const HWND window = GetWindow();
    EnableWindow(GetDlgItem(window, kTarget), id != 0);
    // The id is stored before any control is filled, because Selected and the handlers that react
    // to the controls work from it.
    m_selectedId = id;
    m_baseYaw = 0.0F;
    if (id == 0)
    {
        for (const int control : {kDescription, kFolder, kScaleDS, kScaleFactor, kPaddockAnimal})
        {
            SetText(window, control, WString());
        }
        SetChecked(window, kPortal, true);
        for (const int control :
             {kSpawnAny, kSpawnFrom, kNone, kAnimalSpawn, kMountedOnly, kNoCollision})
        {
            SetChecked(window, control, false);
        }
        ShowCamera(nullptr);
        return;
    }
    const GameObjectPtr object = Selected();
    if (!object)
    {
        return;
    }
    DSObjectInfo info;
    // An object that the table does not know yet is entered with its own folder and without the
    // world mark. The kWorld box changes that mark later.
    if (!DSOBJECTTABLE().GetDSObjectInfo(id, info))
    {
        info = {object->folderName, false};
        DSOBJECTTABLE().SetDSObjectInfo(id, info);
    }
    const NiPoint3* rotation = object->FindVariableQuiet<NiPoint3>(ROTATION);
    // This is the yaw that position 0 of the rotation trackbar stands for; OnNotify adds the
    // trackbar's degrees to it.
    m_baseYaw = rotation ? rotation->z : 0.0F;
    const NiPoint3* translation = object->FindVariableQuiet<NiPoint3>(TRANSLATION);
    WString description = object->folderName + u"\\" + object->recordName + u"\n(id: " +
                          NarrowToWide(ToString(id)) + u")";
    if (info.world)
    {
        description += u"\n(world)";
    }
    description += u"\nDS Position: " +
                   DSPositionText(translation ? *translation : NiPoint3(0.0F, 0.0F, 0.0F)) + u"\n";
    SetText(window, kDescription, description);
    SetChecked(window, kWorld, info.world);
    ShowPortalAndSpawn(*object);
    SetText(window, kFolder, info.folder);
    SetChecked(window, kAttachToAvatar,
               object->GetFlag(HashKeyCache::LookupOrAdd("attachtoavatar")));
    SetChecked(window, kNoCollision, object->GetFlag(HashKeyCache::LookupOrAdd("nocollision")));
    const String* paddock =
        object->FindVariableQuiet<String>(HashKeyCache::LookupOrAdd("paddockanimal"));
    SetText(window, kPaddockAnimal, paddock ? NarrowToWide(*paddock) : WString());
    // A null camera makes ShowCamera clear and disable the camera controls, so an object without
    // the camera flag cannot be given camera settings here.
    ShowCamera(object->GetFlag(CAMERA) ? object.Get() : nullptr);

    const auto* scales = object->FindVariableQuiet<STDvector<float>>(GRAPHICSCALE);
    // The first entry of the list is the one shown and edited. A missing or empty list counts as
    // 1.0, which is position 100; a scale of 1.25 is position 125.
    const LONG scale =
        scales && !scales->empty() ? DSUnits::TruncateToInt(scales->front() * 100.0F) : 100;
    // Two positions, so the trackbar notifies whatever its position was. The object
    // keeps its own scale and yaw: the trackbar's range would clamp them.
    m_showingSelection = true;
    SetTrackbarPos(window, kScale, -scale);
    SetTrackbarPos(window, kScale, scale);
    SetTrackbarPos(window, kRotation, 10);
    SetTrackbarPos(window, kRotation, 0);
    // OnNotify ignores the trackbars while this is set, so it may be cleared only after the last
    // position has been set.
    m_showingSelection = false;
    // The true scale is shown here because OnNotify was held off. A scale of 12.5 reads as 12.5
    // although the trackbar stops at 1000, which is 10.0.
    ShowScale(scales && !scales->empty() ? scales->front() : 1.0F);
}

void CDSDialog::ShowScale(float scale)
{
    const HWND window = GetWindow();
    SetNumber(window, kScaleFactor, scale, kDefaultForm);
    // The scale factor divides the value and the fraction is cut off: with a factor of 2, a scale
    // of 0.5 gives 0.5 * 4096 / 2 = 1024.
    SetText(window, kScaleDS,
            NarrowToWide(ToString(static_cast<uint32_t>(
                DSUnits::TruncateToInt(scale * 4096.0F / DSSCALE().GetFactor())))));
}

void CDSDialog::ShowPortalAndSpawn(GameObject& object)
{
    const HWND window = GetWindow();
    const String* target = object.FindVariableQuiet<String>(TARGETLOCATION);
    WString shown = kDSNoTarget;
    int checked = kNone;
    // Portal wins over spawn when an object carries both flags, and "spawnany" wins over a target.
    // A spawn with neither "spawnany" nor a target is shown as kNone, though its animal box is
    // still enabled.
    const bool portal = object.GetFlag(PORTAL);
    const bool spawn = !portal && object.GetFlag(HashKeyCache::LookupOrAdd("spawn"));
    if (portal)
    {
        shown = target ? NarrowToWide(*target) : WString();
        checked = kPortal;
    }
    else if (spawn && object.GetFlag(HashKeyCache::LookupOrAdd("spawnany")))
    {
        checked = kSpawnAny;
    }
    else if (spawn && target)
    {
        shown = NarrowToWide(*target);
        checked = kSpawnFrom;
    }
    for (const int control : {kPortal, kSpawnAny, kSpawnFrom, kNone})
    {
        SetChecked(window, control, control == checked);
    }
    SetChecked(window, kMountedOnly,
               portal && object.GetFlag(HashKeyCache::LookupOrAdd("usemountedonly")));
    SetChecked(window, kAnimalSpawn,
               spawn && object.GetFlag(HashKeyCache::LookupOrAdd("spawnanimal")));
    EnableWindow(GetDlgItem(window, kMountedOnly), portal);
    EnableWindow(GetDlgItem(window, kAnimalSpawn), spawn);
    // A combo box sends no CBN_SELCHANGE for a selection made by message, so showing the target
    // does not run AssignPortalOrSpawn and write to the object.
    SendDlgItemMessageW(window, kTarget, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>(shown.c_str()));
}

void CDSDialog::ShowCamera(GameObject* camera)
{
    const HWND window = GetWindow();
    for (const int control : {kDefaultCamera, kCameraNames, kFollowMainActor})
    {
        EnableWindow(GetDlgItem(window, control), camera != nullptr);
    }
    WString names;
    if (camera)
    {
        if (const auto* list = camera->FindVariableQuiet<STDvector<WString>>(
                HashKeyCache::LookupOrAdd("cameraname")))
        {
            // The names are joined by commas without spaces, the form that SetCameraNames splits
            // again: "a" and "b" become "a,b".
            for (size_t index = 0; index < list->size(); ++index)
            {
                names += (index == 0 ? u"" : u",") + (*list)[index];
            }
        }
    }
    SetText(window, kCameraNames, names);
    SetChecked(window, kDefaultCamera,
               camera && camera->GetFlag(HashKeyCache::LookupOrAdd("defaultcamera")));
    SetChecked(window, kFollowMainActor,
               camera && camera->GetFlag(HashKeyCache::LookupOrAdd("fokusmainactor")));
}

int CDSDialog::OnNotify(WPARAM, LPARAM lParam)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    const GameObjectPtr object = Selected();
    if (!header || !object)
    {
        return 1;
    }
    const HWND window = GetWindow();
    const LONG position = GetTrackbarPos(window, static_cast<int>(header->idFrom));
    // ShowSelection is moving the trackbars itself, and letting that through would write a clamped
    // scale and a changed yaw to the object.
    if (m_showingSelection)
    {
        return 1;
    }
    if (header->idFrom == kScale)
    {
        // The variable may have just been added and then be empty, hence the push_back. Entries
        // after the first are left alone.
        auto& scales = DSVariable<STDvector<float>>(*object, "graphicscale");
        const float scale = static_cast<float>(position) * 0.01F;
        if (scales.empty())
        {
            scales.push_back(scale);
        }
        else
        {
            scales.front() = scale;
        }
        ShowScale(scale);
        object->ApplyMorphState();
    }
    else if (header->idFrom == kRotation)
    {
        // The angle is worked out from m_baseYaw and not from the present yaw, so a drag does not
        // add up: position 30 followed by 40 ends at the base plus 40 degrees, not 70.
        COLLISIONSYSTEM().SetObstacleRotation(object,
                                              m_baseYaw + static_cast<float>(position) * DegToRad);
    }
    return 1;
}

int CDSDialog::OnCommand(WPARAM wParam, LPARAM)
{
    const int control = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    const HWND window = GetWindow();
    DSLocationSettings& settings = DSLOCATIONSETTINGS();
    // May be empty: the location settings can be edited without a selection, so the cases that
    // touch the object test it themselves.
    const GameObjectPtr object = Selected();
    // The check boxes that stand for a bool of the selected object.
    static constexpr std::array<std::pair<int, const char*>, 5> kFlagBoxes = {
        {{kAnimalSpawn, "spawnanimal"},
         {kMountedOnly, "usemountedonly"},
         {kAttachToAvatar, "attachtoavatar"},
         {kFollowMainActor, "fokusmainactor"},
         {kNoCollision, "nocollision"}}};
    // These boxes differ just in the variable they stand for, so they are dealt with here and do
    // not reach the switch below.
    for (const auto& [box, name] : kFlagBoxes)
    {
        if (box == control)
        {
            SetObjectFlag(control, name);
            return 0;
        }
    }
    switch (control)
    {
    case kLoad:
    case kSave:
        LoadOrSaveLocation(control == kLoad);
        break;
    case kDSMode:
        DSMANAGER().SetDSMode(!DSMANAGER().IsDSMode());
        break;
    case kSwitchTo:
        SwitchToTarget();
        break;
    case kTarget:
        if (code == CBN_SELCHANGE)
        {
            AssignPortalOrSpawn(control);
        }
        break;
    case kPortal:
    case kSpawnFrom:
    case kSpawnAny:
        AssignPortalOrSpawn(control);
        break;
    case kWorld:
        if (object)
        {
            // The world mark lives in the object table under the object's id, unlike the flag
            // boxes, which become variables on the object.
            DSOBJECTTABLE().SetDSWorldObject(object->id, IsChecked(window, kWorld));
        }
        break;
    case kItemView:
        if (!object)
        {
            // With nothing to look at, the tick is taken back, so the box does not claim an item
            // view that was not entered.
            SetChecked(window, kItemView, false);
        }
        else if (IsChecked(window, kItemView))
        {
            // The item view chases the object with the game's camera, so the
            // free DS camera is left.
            CameraControllerLink& controller = *PARKSERVICES().cameraController;
            controller.SetEditMode(false);
            controller.ResetView();
            controller.SetCameraInteractor(object->id, "");
            controller.SetLookAt(object->id, "");
        }
        else
        {
            // Back to the free DS camera, which chases nothing.
            CameraControllerLink& controller = *PARKSERVICES().cameraController;
            controller.SetCameraInteractor(0, "");
            controller.SetLookAt(0, "");
            controller.SetEditMode(true);
        }
        break;
    case kResetRotation:
        if (object)
        {
            COLLISIONSYSTEM().SetObstacleRotation(object, 0.0F);
        }
        break;
    case kTurnLeft:
    case kTurnRight:
        Turn(control == kTurnLeft ? HalfPi : -HalfPi);
        break;
    case kSunX:
    case kSunY:
    case kSunZ:
        if (code == EN_CHANGE)
        {
            // The three numbers need not form a unit vector, since ApplySunDirection divides by
            // the length: 2, 0, 0 gives the same sun as 1, 0, 0.
            const size_t axis = control == kSunX ? 0 : (control == kSunY ? 1 : 2);
            float value = 0.0F;
            GetNumber(window, control, value);
            settings.light0direction[axis] = value;
            ApplySunDirection();
        }
        break;
    case kFogStart:
    case kFogDensity:
        if (code == EN_CHANGE)
        {
            const int32_t limit = control == kFogStart ? 10000 : 10;
            int32_t typed = 0;
            GetWholeNumber(window, control, typed);
            // Clamping comes before the narrowing casts below, so they lose nothing. A typed fog
            // start of 12000 is stored as 10000, and -5 as 0.
            const int32_t value = std::clamp(typed, 0, limit);
            if (control == kFogStart)
            {
                settings.fogstart = static_cast<uint16_t>(value);
            }
            else
            {
                settings.fogdensity = static_cast<uint8_t>(value);
            }
            // The text is rewritten only when it was out of range, so normal typing is not
            // disturbed. If the rewrite raises EN_CHANGE again, the number is in range by then and
            // the loop ends.
            if (value != typed)
            {
                RefreshControls(control);
            }
        }
        break;
    case kFogAlpha:
        if (code == EN_CHANGE)
        {
            uint32_t alpha = 0;
            GetWholeNumber(window, control, alpha);
            // Just the low byte is kept, so 300 is stored as 300 - 256 = 44. The first three
            // bytes, the colour itself, are not touched.
            settings.fogcolor[3] = static_cast<uint8_t>(alpha & 0xFF);
        }
        break;
    case kFogColor:
    case kSunColor:
    case kAmbient:
        PickSwatchColor(control);
        break;
    case kFogBlend:
    case kGamemode:
        if (code != EN_CHANGE)
        {
            const WString text = GetSelectedText(window, control, true);
            // An empty text means that nothing is chosen, and the setting keeps its earlier value.
            if (!text.empty())
            {
                (control == kFogBlend ? settings.fogblend : settings.gamemode) = WideToNarrow(text);
            }
        }
        break;
    case kSaveOnLeave:
        settings.saveonleave = IsChecked(window, control);
        RefreshControls(control);
        break;
    case kFogEnable:
        settings.fogenable = IsChecked(window, control);
        // Besides the box itself, this enables or greys the other fog controls to match.
        RefreshControls(control);
        break;
    case kWorldOrigin:
        DSMANAGER().SetUseWorldOrigin(IsChecked(window, control));
        break;
    case kShopAdd: {
        const WString folder = GetText(window, kShopFolder, 255);
        if (!folder.empty())
        {
            settings.shop.push_back(WideToNarrow(folder));
        }
        // The list box is rebuilt from the settings after each change, so its entries and the
        // stored folders stay in step. The same folder can be added twice.
        RefreshControls(kShopList);
        break;
    }
    case kShopRemove: {
        const String selected = WideToNarrow(GetSelectedText(window, kShopList));
        const auto found = std::find(settings.shop.begin(), settings.shop.end(), selected);
        // One entry goes per click: of two equal folders the first is erased. Without a match the
        // list stays as it is.
        if (found != settings.shop.end())
        {
            settings.shop.erase(found);
        }
        RefreshControls(kShopList);
        break;
    }
    case kDefaultCamera:
        // Ticking the box takes the flag from the camera that had it before. This must come before
        // SetObjectFlag: if both are the same object, the flag is removed and then set again,
        // while the other order would lose it.
        if (m_defaultCameraId != 0 && IsChecked(window, kDefaultCamera))
        {
            if (const GameObjectPtr previous = GAMEOBJECTMANAGER().FindObject(m_defaultCameraId))
            {
                RemoveDSDialogBool(*previous, "defaultcamera");
            }
        }
        if (object)
        {
            SetObjectFlag(control, "defaultcamera");
            m_defaultCameraId = m_selectedId;
        }
        break;
    case kCameraNames:
        if (code == EN_CHANGE)
        {
            SetCameraNames();
        }
        break;
    case kMusic:
        if (code == EN_CHANGE)
        {
            settings.stagemusic = WideToNarrow(GetText(window, kMusic, 511));
        }
        break;
    case kPaddockAnimal:
        if (code == EN_CHANGE && object)
        {
            DSVariable<String>(*object, "paddockanimal") =
                WideToNarrow(GetText(window, kPaddockAnimal));
        }
        break;
    default:
        break;
    }
    return 0;
}

// The box has already changed when its command arrives, so its present state is the wanted one.
// Without a selected object nothing is written.
void CDSDialog::SetObjectFlag(int control, const char* name)
{
    if (const GameObjectPtr object = Selected())
    {
        if (IsChecked(GetWindow(), control))
        {
            SetDSDialogBool(*object, name);
        }
        else
        {
            RemoveDSDialogBool(*object, name);
        }
    }
}

void CDSDialog::SetCameraNames()
{
    const GameObjectPtr object = Selected();
    if (!object)
    {
        return;
    }
    // Every piece between commas counts, an empty one too, but not an empty last one.
    WString work = GetText(GetWindow(), kCameraNames, 255);
    WString piece;
    STDvector<WString> names;
    // With the text "a,,b," the list becomes "a", an empty name and "b".
    while (NextToken(work, piece, u','))
    {
        names.push_back(piece);
    }
    // The whole list is replaced, so names deleted from the text disappear from the object too.
    DSVariable<STDvector<WString>>(*object, "cameraname") = std::move(names);
}

void CDSDialog::Turn(float radians)
{
    const GameObjectPtr object = Selected();
    if (!object)
    {
        return;
    }
    // The sum is brought back by one turn at most, which is enough for a yaw within a turn and the
    // quarter turns passed in: 6.0 + 1.571 = 7.571 becomes 1.288, and 0.5 - 1.571 = -1.071 becomes
    // 5.212.
    float yaw = object->GetVariable<NiPoint3>(ROTATION).z + radians;
    // One step only: a yaw of exactly 2pi stays 2pi.
    if (yaw > TwoPi)
    {
        yaw -= TwoPi;
    }
    else if (yaw < 0.0F)
    {
        yaw += TwoPi;
    }
    // The base must be renewed before the trackbar moves, because OnNotify adds the position to
    // it. The trackbar's last position, 0, then stands for the new yaw; with the old base it would
    // turn the object back.
    m_baseYaw = yaw;
    COLLISIONSYSTEM().SetObstacleRotation(object, yaw);
    SetTrackbarPos(GetWindow(), kRotation, 10);
    SetTrackbarPos(GetWindow(), kRotation, 0);
}

// Turns the radio buttons and the target box into the object's role flags and target. The control
// that sent the command matters, because choosing a target while "spawn any" is ticked changes the
// role.
void CDSDialog::AssignPortalOrSpawn(int control)
{
    const GameObjectPtr object = Selected();
    if (!object)
    {
        return;
    }
    const HWND window = GetWindow();
    // Lower case matches the entries that FillLocationList puts in the box.
    const String target = ToLowerAscii(WideToNarrow(GetSelectedText(window, kTarget, true)));
    const bool any = IsChecked(window, kSpawnAny);
    const auto setTarget = [&object](const String& value) {
        DSVariable<String>(*object, "targetlocation") = value;
    };
    const auto enableChecks = [window](bool mountedOnly, bool animalSpawn) {
        EnableWindow(GetDlgItem(window, kMountedOnly), mountedOnly);
        EnableWindow(GetDlgItem(window, kAnimalSpawn), animalSpawn);
    };
    const bool hasTarget = !target.empty() && target != WideToNarrow(kDSNoTarget);
    // A portal or a spawn from a location needs a target, so without one the role and the stored
    // target are both removed. Spawning from anywhere needs none and goes on.
    if (!hasTarget && !any)
    {
        SetDSRoleFlags(*object, false, false, false);
        object->RemoveVariable<String>(TARGETLOCATION);
        enableChecks(false, false);
        return;
    }
    if (IsChecked(window, kPortal))
    {
        SetDSRoleFlags(*object, true, false, false);
        setTarget(target);
        enableChecks(true, false);
    }
    else if (IsChecked(window, kSpawnFrom) || (any && control == kTarget))
    {
        SetDSRoleFlags(*object, false, true, false);
        setTarget(target);
        enableChecks(false, true);
        if (any && control == kTarget)
        {
            // The role moved from "spawn any" to "spawn from" without a click on a radio button,
            // so the buttons are set here to show it.
            for (const int radio : {kPortal, kSpawnAny, kNone, kSpawnFrom})
            {
                SetChecked(window, radio, radio == kSpawnFrom);
            }
        }
    }
    else
    {
        // Both spawn flags are set, because ShowPortalAndSpawn looks at "spawnany" only when
        // "spawn" is on.
        SetDSRoleFlags(*object, false, true, true);
        object->RemoveVariable<String>(TARGETLOCATION);
        enableChecks(false, true);
        if (!target.empty())
        {
            SendDlgItemMessageW(window, kTarget, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                reinterpret_cast<LPARAM>(kDSNoTarget));
        }
    }
}

void CDSDialog::SwitchToTarget()
{
    const GameObjectPtr object = Selected();
    const String* target = object ? object->FindVariableQuiet<String>(TARGETLOCATION) : nullptr;
    // The portal variable just has to exist; its value is not read. This works because switching
    // the role off removes the variable.
    if (!target || !object->HasVariable<bool>(PORTAL))
    {
        return;
    }
    // A copy is taken because the pointer leads into the object's own variable, and the name is
    // still needed after the save.
    const WString name = NarrowToWide(*target);
    if (!IsPlainDSLocationName(name))
    {
        ERRORLOG()
            .At(u"Source\\CDSDialog", __LINE__)
            .Error(u"Switch to: \"#\" is no location name, nothing loaded.", name);
        return;
    }
    const WString text = u"You want to switch to the location \"" + name +
                         u"\"\nDo you want to save the current location?\n"
                         u"(any unsaved progress will be lost!)";
    // Either answer leads on to the load; "Yes" puts the save dialog before it.
    if (MessageBoxW(GetWindow(), text.c_str(), u"Save current location?",
                    MB_YESNO | MB_ICONINFORMATION) == IDYES)
    {
        LoadOrSaveLocation(false);
    }
    // The folder already ends in a backslash, so the name can be appended directly.
    DSMANAGER().LoadDSLocation(m_locationFolder + name);
}

void CDSDialog::LoadOrSaveLocation(bool load)
{
    WString path;
    ShowFileDialog(nullptr, u"loc", path, load, u"Location");
    // The path stays empty when no file was chosen, and nothing is changed then.
    if (path.empty())
    {
        return;
    }
    if (load)
    {
        const size_t slash = path.find_last_of(u"\\/");
        if (slash != WString::npos)
        {
            // Targets are offered from the folder of the file being loaded, which also becomes the
            // folder SwitchToTarget loads from.
            FillLocationList(path.substr(0, slash));
        }
        FillCombos();
        DSMANAGER().LoadDSLocation(path);
    }
    else
    {
        DSMANAGER().SaveDSLocation(path);
    }
    // An id from before the load may not fit the new location. With 0 stored, the next tick fills
    // the controls afresh for whatever object is selected then.
    m_selectedId = 0;
    ReadScaleFactor();
    // This also carries the settings' direction and colours to the sun. Without it, the next
    // tick's ReadSunColours would replace the settings' colours with those still on the sun.
    RefreshControls(kAllControls);
}

void CDSDialog::FillLocationList(const WString& folder)
{
    const HWND window = GetWindow();
    SendDlgItemMessageW(window, kTarget, CB_RESETCONTENT, 0, 0);
    // The entry for no target is added before the folder is searched, so it is there even if the
    // search finds nothing.
    SendDlgItemMessageW(window, kTarget, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kDSNoTarget));
    m_locationFolder = folder + u"\\";
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((m_locationFolder + u"*.*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
    {
        return;
    }
    do
    {
        const WString name = ToLowerAscii(std::u16string_view(entry.cFileName));
        const size_t dot = name.find_last_of(u'.');
        // The part after the last dot decides, so "Shop.v2.LOC" is listed as "shop.v2". A name
        // without a dot has no extension and is skipped, as are folders.
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && dot != WString::npos &&
            name.substr(dot + 1) == u"loc")
        {
            const WString base = name.substr(0, dot);
            SendDlgItemMessageW(window, kTarget, CB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(base.c_str()));
        }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
}

void CDSDialog::FillCombos()
{
    const HWND window = GetWindow();
    // Emptying comes first because each load fills the boxes again. It also drops values that
    // RefreshControls had added for an earlier location.
    SendDlgItemMessageW(window, kGamemode, CB_RESETCONTENT, 0, 0);
    for (const char16_t* mode : kDSGamemodes)
    {
        SendDlgItemMessageW(window, kGamemode, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(mode));
    }
    SendDlgItemMessageW(window, kFogBlend, CB_RESETCONTENT, 0, 0);
    for (const char16_t* blend : {u"alpha", u"coloralpha"})
    {
        SendDlgItemMessageW(window, kFogBlend, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(blend));
    }
}

void CDSDialog::ReadScaleFactor()
{
    // The present factor is the fallback: if the file or the key is missing, it is set again
    // unchanged.
    float factor = DSSCALE().GetFactor();
    IniFile ini(false);
    if (ini.Read(u"../../Velloran_ds/release/init/Velloran.ini", false))
    {
        if (const StringList* values = ini.GetDefaultKeys().Find("globalscalefactor");
            values && !values->empty())
        {
            factor = StringTo<float>(values->front());
        }
    }
    DSSCALE().SetFactor(factor);
    std::ostringstream caption;
    // The factor is read back from the scale object, so the caption shows the value in use.
    caption << "DS Editor (DS to PC Factor: " << DSSCALE().GetFactor() << ")";
    SetWindowTextW(GetWindow(), NarrowToWide(caption.str()).c_str());
}

// Refreshes one control, or all of them for kAllControls. It does more than display: the sun
// controls also write their settings to the sun object, so callers use it to make a changed
// setting take effect.
void CDSDialog::RefreshControls(int id)
{
    const HWND window = GetWindow();
    const DSLocationSettings& settings = DSLOCATIONSETTINGS();
    const auto wants = [id](int control) { return id == kAllControls || id == control; };
    bool sunChanged = false;
    for (const auto& [control, axis] : {std::pair{kSunX, 0}, {kSunY, 1}, {kSunZ, 2}})
    {
        if (wants(control))
        {
            SetNumber(window, control, settings.light0direction[axis], kDefaultForm);
            sunChanged = true;
        }
    }
    // The direction is applied once after the loop, when the three numbers have been shown, and
    // not once per axis.
    if (sunChanged)
    {
        ApplySunDirection();
    }
    if (wants(kFogAlpha))
    {
        // The byte is passed as an int because uint8_t is a character type and could be printed as
        // a character.
        SetText(window, kFogAlpha, NarrowToWide(ToString(int(settings.fogcolor[3]))));
    }
    if (wants(kFogStart))
    {
        SetText(window, kFogStart, NarrowToWide(ToString(settings.fogstart)));
    }
    if (wants(kFogDensity))
    {
        SetText(window, kFogDensity, NarrowToWide(ToString(int(settings.fogdensity))));
    }
    if (wants(kFogEnable))
    {
        SetChecked(window, kFogEnable, settings.fogenable);
        // PickSwatchColor returns at once while this is set, so no colour dialog opens if enabling
        // kFogColor sends a command.
        m_colourPickLock = true;
        for (const int control : {kFogBlend, kFogDensity, kFogStart, kFogAlpha, kFogColor})
        {
            EnableWindow(GetDlgItem(window, control), settings.fogenable);
        }
        m_colourPickLock = false;
    }
    if (wants(kSaveOnLeave))
    {
        SetChecked(window, kSaveOnLeave, settings.saveonleave);
    }
    const GameObjectPtr sun = SunObject();
    bool lightsChanged = false;
    for (const auto& [control, key, bytes] :
         {std::tuple{kAmbient, AMBIENT, settings.ambient.data()},
          {kSunColor, DIFFUSE, settings.light0color.data()}})
    {
        if (!wants(control))
        {
            continue;
        }
        PaintColorSwatch(control, bytes);
        if (NiPoint3* colour = sun ? sun->FindVariableQuiet<NiPoint3>(key) : nullptr)
        {
            *colour = NiPoint3(bytes[0] * kDSColourScale, bytes[1] * kDSColourScale,
                               bytes[2] * kDSColourScale);
            lightsChanged = true;
        }
    }
    LightSystemLink* lights = PARKSERVICES().lights;
    // The light system is updated once for both colours, and not at all when the sun took neither.
    if (lightsChanged && lights)
    {
        lights->Update();
    }
    if (wants(kFogColor))
    {
        PaintColorSwatch(kFogColor, settings.fogcolor.data());
    }
    for (const auto& [control, text] :
         {std::pair{kGamemode, &settings.gamemode}, {kFogBlend, &settings.fogblend}})
    {
        if (!wants(control))
        {
            continue;
        }
        const WString wide = NarrowToWide(*text);
        // A value that is not in the list is added and then selected, so a location with an
        // unusual mode or blend still shows it.
        if (SendDlgItemMessageW(window, control, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                reinterpret_cast<LPARAM>(wide.c_str())) == CB_ERR)
        {
            const LRESULT added = SendDlgItemMessageW(window, control, CB_ADDSTRING, 0,
                                                      reinterpret_cast<LPARAM>(wide.c_str()));
            SendDlgItemMessageW(window, control, CB_SETCURSEL, static_cast<WPARAM>(added), 0);
        }
    }
    if (wants(kMusic))
    {
        SetText(window, kMusic, NarrowToWide(settings.stagemusic));
    }
    if (wants(kShopList))
    {
        SendDlgItemMessageW(window, kShopList, LB_RESETCONTENT, 0, 0);
        for (const String& folder : settings.shop)
        {
            const WString wide = NarrowToWide(folder);
            SendDlgItemMessageW(window, kShopList, LB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(wide.c_str()));
        }
    }
}

void CDSDialog::ApplySunDirection()
{
    const GameObjectPtr sun = SunObject();
    NiPoint3* rotation = sun ? sun->FindVariableQuiet<NiPoint3>(ROTATION) : nullptr;
    if (!rotation)
    {
        return;
    }
    const auto& [x, y, z] = DSLOCATIONSETTINGS().light0direction;
    // The direction is split into a horizontal length r with unit components a and b for the yaw,
    // and then r against z for the pitch. A direction of (0, 1, 0) gives yaw -pi/2, stored as
    // 3pi/2, and pitch 0.
    float r = std::sqrt(x * x + y * y);
    float a = 0.0F;
    float b = 0.0F;
    if (r > 1e-6F)
    {
        a = x / r;
        b = y / r;
    }
    else
    {
        // A vertical sun has no horizontal heading: a and b stay 0 and the yaw becomes 0. A
        // direction of all zeros gives 0 for both angles without dividing by zero.
        r = 0.0F;
    }
    const float q = std::sqrt(r * r + z * z);
    const float c = q > 1e-6F ? r / q : 0.0F;
    const float s = q > 1e-6F ? z / q : 0.0F;
    float yaw = DSDirectionAngle(a, b);
    // The minus sign makes a positive z a pitch between 0 and pi/2: (1, 0, 1) gives pi/4 and (0,
    // 0, 1) gives pi/2.
    float pitch = DSDirectionAngle(c, -s);
    yaw += yaw < 0.0F ? TwoPi : 0.0F;
    pitch += pitch < 0.0F ? TwoPi : 0.0F;
    // Yaw goes to z and pitch to y; the x rotation is left alone.
    rotation->z = yaw;
    rotation->y = pitch;
}

void CDSDialog::ReadSunDirection()
{
    const GameObjectPtr sun = SunObject();
    const NiPoint3* rotation = sun ? sun->FindVariableQuiet<NiPoint3>(ROTATION) : nullptr;
    if (!rotation)
    {
        return;
    }
    // The inverse of ApplySunDirection, whose yaw turns the other way round, so
    // opening the dialog leaves the sun where it is.
    const float pitch = rotation->y;
    const float yaw = rotation->z;
    // The result has length 1, whatever was typed before. Yaw 3pi/2 with pitch 0 gives (0, 1, 0),
    // the direction that ApplySunDirection turns into those same angles.
    DSLOCATIONSETTINGS().light0direction = {std::cos(yaw) * std::cos(pitch),
                                            -std::sin(yaw) * std::cos(pitch), std::sin(pitch)};
}

void CDSDialog::PaintColorSwatch(int id, const uint8_t* bytes) const
{
    // Reads three bytes; the fourth byte of the fog colour, its alpha, is not shown.
    FillSwatch(GetWindow(), id, RGB(bytes[0], bytes[1], bytes[2]));
}

void CDSDialog::PickSwatchColor(int id)
{
    if (m_colourPickLock)
    {
        return;
    }
    DSLocationSettings& settings = DSLOCATIONSETTINGS();
    // The pointer leads straight into the settings, so the loop below changes them in place. They
    // stay untouched when the dialog is cancelled.
    uint8_t* bytes =
        id == kFogColor ? settings.fogcolor.data()
                        : (id == kSunColor ? settings.light0color.data() : settings.ambient.data());
    COLORREF colour = RGB(bytes[0], bytes[1], bytes[2]);
    if (!ChooseColour(GetWindow(), colour, DSCustomColours().data()))
    {
        return;
    }
    for (int channel = 0; channel < 3; ++channel)
    {
        // A COLORREF holds red in its lowest byte, then green, then blue: 0x0080FF10 gives 16, 255
        // and 128. Stopping after three channels keeps the fog's alpha.
        bytes[channel] = static_cast<uint8_t>((colour >> (8 * channel)) & 0xFF);
    }
    // For the sun and ambient colours this also writes the choice to the sun object. Otherwise the
    // next tick would read the old colour back over it.
    RefreshControls(id);
}
