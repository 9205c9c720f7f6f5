/*
 * Stands in for the links through which the input actions reach the rest of the game, so a test
 * can run an action and then see what it asked for. A test sets public fields, which decide the
 * answers to queries, drives the actions, and then compares the journal or the fields that setters
 * wrote. Fakes built on the same journal write into one sequence, so the order of calls across
 * links can be checked, for example a pick before a select. Several setters store their value
 * where the matching getter reads it, so later queries see the change.
 */
#pragma once
// Recording fakes of the links of the input actions: picking and the cursor,
// build mode, the object actions, the GUI, the developer graphics, the music
// and the developer tools' world. Every call that changes something appends
// one line to a shared journal; queries answer from public fields.

#include "engine/main/math/NiPoint3.h"
#include "game/input/BuildToolsLink.h"
#include "game/input/InputGuiLink.h"
#include "game/input/ObjectSelectionLink.h"
#include "game/input/PickingLink.h"
#include "game/input/developer/DeveloperGraphicsLink.h"
#include "game/input/developer/DeveloperWorldLink.h"
#include "game/input/developer/MusicLink.h"
#include "game/states/StateJournal.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

class FakePicking : public PickingLink
{
public:
    // The journal is kept by reference, so it must be created before the fake and outlive it. The
    // same holds for the other fakes that take a journal.
    explicit FakePicking(StateJournal& journal) : m_journal(journal) {}
    uint32_t picked = 0;
    bool hasGround = false;
    NiPoint3 ground;
    bool rotating = false;
    // Requested cursor kinds in call order, repeats included. They stay out of the journal, so a
    // cursor change does not disturb an expected sequence of journal lines.
    std::vector<int32_t> cursors;

    // The position goes only into the journal; the returned id is the same for any position, so a
    // test changes picked between two clicks to hit different objects.
    uint32_t PickObjectByColor(int32_t x, int32_t y) override
    {
        m_journal.Add("pick " + std::to_string(x) + "," + std::to_string(y));
        return picked;
    }
    // Writes point even when it returns false, so the caller must go by the result and not by a
    // changed point. Unlike PickGround it leaves no journal line.
    bool GetGroundPoint(NiPoint3& point) const override
    {
        point = ground;
        return hasGround;
    }
    bool PickGround(NiPoint3& point, float heightOffset) override
    {
        // std::to_string prints a float with six decimals, so an offset of 1.5 is journaled as
        // "pick ground 1.500000". The offset is not added to the returned point.
        m_journal.Add("pick ground " + std::to_string(heightOffset));
        point = ground;
        return hasGround;
    }
    void SetCursor(int32_t kind) override { cursors.push_back(kind); }
    bool IsCameraRotating() const override { return rotating; }
    void AnimateFocus(float) override {}

private:
    StateJournal& m_journal;
};

class FakeBuildTools : public BuildToolsLink
{
public:
    explicit FakeBuildTools(StateJournal& journal) : m_journal(journal) {}
    int32_t state = kIdle;
    WString tool;
    WString selected;
    uint32_t buildObject = 0;
    uint32_t pending = 0;
    // The fake hands out both thresholds but measures neither distance nor time itself; the
    // decision that a movement is a drag stays with the caller.
    uint32_t distanceThreshold = 30;
    int32_t timeThreshold = 0;
    bool gridBased = false;
    bool canStartDrag = true;

    int32_t GetState() const override { return state; }
    // Each request is journaled, even one for the state already set. A test that needs a starting
    // state without a journal line assigns the field instead.
    void SetState(int32_t next) override
    {
        m_journal.Add("build state " + std::to_string(next));
        state = next;
    }
    WString GetActiveTool() const override { return tool; }
    WString GetSelectedRecord() const override { return selected; }
    uint32_t GetBuildObjectId() const override { return buildObject; }
    uint32_t GetPendingObjectId() const override { return pending; }
    uint32_t GetDragDistanceThreshold() const override { return distanceThreshold; }
    int32_t GetDragTimeThreshold() const override { return timeThreshold; }
    void PlacePendingObject(bool release) override
    {
        // The flag becomes a word, so the two halves of a click stay distinguishable: true gives
        // "place pending release", false gives "place pending press".
        m_journal.Add(std::string("place pending ") + (release ? "release" : "press"));
    }
    void SetTerrainEditorFlag(bool) override {}
    void PreparePress() override { m_journal.Add("prepare press"); }
    void FocusGroundCell(float x, float y) override
    {
        // The casts cut toward zero, so 149.9 is journaled as 149 and -0.5 as 0. Expected lines
        // therefore hold whole numbers, whereas heights and angles keep six decimals.
        m_journal.Add("focus cell " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    }
    // A fixed size lets a test work out cells by hand: with cells counted from 0, x = 120 is 2.4
    // cells along and so lies in the third one, from 100 to 150.
    float GetCellSize() const override { return 50.0f; }
    void SetTerraformReferenceHeight(float height) override
    {
        m_journal.Add("reference height " + std::to_string(height));
    }
    void StartTerraformPress() override { m_journal.Add("terraform press"); }
    // The argument is not journaled, so both of its values give the same line; a test can count
    // the applications but not tell them apart.
    void ApplyTool(bool) override { m_journal.Add("apply tool"); }
    void EndPress() override { m_journal.Add("end press"); }
    void MoveToolTo(const NiPoint3&) override {}
    void MoveFocusedObjectTo(const NiPoint3&) override {}
    void UpdateDrag() override {}
    // Gives one answer for whatever tool name is passed. StartDrag succeeds without a journal
    // line, so this field is how a test has a drag refused.
    bool CanStartDrag(std::u16string_view) const override { return canStartDrag; }
    bool StartDrag() override { return true; }
    void RotateBuildObject(float angle) override
    {
        m_journal.Add("rotate " + std::to_string(angle));
    }
    void RemoveFocusedObjects() override { m_journal.Add("remove focused"); }
    void RemoveCollectedObjects() override { m_journal.Add("remove collected"); }
    void ChangeToolSize(bool) override {}
    void TurnSelection(float) override {}
    void MoveFocusedObject(uint32_t, const NiPoint3&) override {}
    void MoveSelection(const NiPoint3&) override {}
    void MoveBuildObject(const NiPoint3&) override {}
    bool IsGridBased() const override { return gridBased; }
    void SetGridBased(bool on) override { gridBased = on; }
    void Undo() override {}
    void Redo() override {}

private:
    StateJournal& m_journal;
};

class FakeSelection : public ObjectSelectionLink
{
public:
    explicit FakeSelection(StateJournal& journal) : m_journal(journal) {}
    bool selects = true;
    int32_t bestAction = 0;
    bool serves = false;

    // The journal line is written whatever the answer is, so it proves the attempt and not the
    // success. The fake does not remember which object was selected.
    bool SelectObject(uint32_t id, bool) override
    {
        m_journal.Add("select " + std::to_string(id));
        return selects;
    }
    void Deselect(bool) override { m_journal.Add("deselect"); }
    void SelectCell(float x, float y) override
    {
        m_journal.Add("select cell " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    }
    // Leaves the float reference untouched, so the caller keeps the value it started with. Each
    // target gets the same bestAction; only the journaled target ids show which objects were asked
    // about and in what order.
    int32_t ControllerValue(GameObject&, GameObject& target, float&) override
    {
        m_journal.Add("controller value " + std::to_string(target.id));
        return bestAction;
    }
    bool CanServe(GameObject&, GameObject&, int32_t action) override
    {
        m_journal.Add("can serve " + std::to_string(action));
        return serves;
    }
    void ControllerAction(GameObject&, const NiPoint3&, int32_t action, float) override
    {
        m_journal.Add("controller action " + std::to_string(action));
    }

private:
    StateJournal& m_journal;
};

class FakeInputGui : public InputGuiLink
{
public:
    explicit FakeInputGui(StateJournal& journal) : m_journal(journal) {}
    bool shown = true;
    bool ready = true;
    bool overWidget = false;
    // The default answers decline: No for the message box, cancelled for the file dialog. A test
    // of the confirmed path has to set them before the action runs.
    int32_t answer = kButtonNo;
    int32_t dialogAnswer = kDialogCancelled;
    WString chosenFile;
    std::vector<std::string> dialogFolders;

    bool IsShown() const override { return shown; }
    void SetShown(bool on) override { shown = on; }
    bool IsReady() const override { return ready; }
    bool IsCursorOverWidget() const override { return overWidget; }
    // Returns at once instead of waiting for a user. Only the caption reaches the journal, so that
    // is what identifies the question in a test.
    int32_t ShowMessageBox(std::u16string_view caption, std::u16string_view, int32_t, int32_t,
                           int32_t, std::u16string_view) override
    {
        m_journal.Add("ask " + JournalText(caption));
        return answer;
    }
    // The name is filled in even when the answer is a cancellation, so the caller must go by the
    // returned value. The folder goes to dialogFolders, whose entries follow the order of the
    // dialog lines in the journal. With extension "abc" and load set, the line is "load dialog
    // abc".
    int32_t ShowLoadSave(std::u16string_view extension, const WString&, const WString& folder,
                         bool load, WString& fileName) override
    {
        m_journal.Add(std::string(load ? "load dialog " : "save dialog ") + JournalText(extension));
        dialogFolders.push_back(JournalText(folder));
        fileName = chosenFile;
        return dialogAnswer;
    }
    void HideNotice(std::u16string_view) override {}
    bool IsNoticeShown(std::u16string_view) const override { return false; }
    bool IsLoadBarBusy() const override { return false; }
    bool ObjectBrowserHandlesDelete() override { return false; }
    void ShowAnimalStatus(uint32_t id) override
    {
        m_journal.Add("animal status " + std::to_string(id));
    }
    void ShowOptionsScreen() override { m_journal.Add("options screen"); }
    void OpenLoadGame() override { m_journal.Add("open load game"); }
    void SetSaveGameName(const WString& name) override
    {
        m_journal.Add("save game name " + JournalText(name));
    }
    void ToggleConsole() override {}
    void ToggleObjectBrowsers() override {}
    void ToggleChat() override {}
    bool IsTextureViewReady() const override { return false; }
    void ShowTextureView(NiTexture*) override {}
    void LoadGuiLayer(const WString&, const WString&) override {}

private:
    StateJournal& m_journal;
};

// Keeps plain state and takes no journal: a test reads the fields after the action. Because
// getters and setters share those fields, an action that toggles a switch twice should end at its
// starting value.
class FakeDeveloperGraphics : public DeveloperGraphicsLink
{
public:
    // Indexed directly by the enum value, so that value has to be below kSwitchCount. The empty
    // initialiser starts every switch as off.
    bool switches[kSwitchCount] = {};
    uint32_t available = 0;
    uint32_t enabled = 0;
    bool shadowSetUp = true;
    bool shadowActive = true;
    uint32_t shadowSize = 1024;
    // One pair of size and fine flag for each InitializeShadowMapping call, so a test sees how
    // often and with what the setup ran; shadowSize holds just the latest size.
    std::vector<std::pair<uint32_t, bool>> shadowSetUps;
    float scale = 1.0f;
    int32_t lod[2] = {0, 0};
    float decay = 0.0f;
    float water = 0.0f;
    uint64_t targetMemory = 0;

    bool GetSwitch(Switch which) const override { return switches[which]; }
    void SetSwitch(Switch which, bool on) override { switches[which] = on; }
    void SetBackgroundColor(float, float, float) override {}
    uint32_t GetAvailableFeatures() const override { return available; }
    uint32_t GetEnabledFeatures() const override { return enabled; }
    void SetEnabledFeatures(uint32_t bits) override { enabled = bits; }
    bool IsShadowPassSetUp() const override { return shadowSetUp; }
    bool IsShadowPassActive() const override { return shadowActive; }
    void SetShadowPassActive(bool active) override { shadowActive = active; }
    uint32_t GetShadowMapSize() const override { return shadowSize; }
    // Acts as a setup that succeeds: a call with 2048 makes GetShadowMapSize return 2048 and
    // IsShadowPassSetUp return true. It leaves shadowActive alone, so switching the pass on or off
    // remains a separate step of the caller.
    bool InitializeShadowMapping(uint32_t size, bool fine) override
    {
        shadowSetUps.emplace_back(size, fine);
        shadowSize = size;
        shadowSetUp = true;
        return true;
    }
    bool IsDepthMapSetUp() const override { return false; }
    bool InitializeDepthMap() override { return false; }
    bool IsDepthMapActive() const override { return false; }
    void SetDepthMapActive(bool) override {}
    void ReleaseDepthMap() override {}
    bool IsCameraFlying() const override { return false; }
    bool HasPostProcessing() const override { return false; }
    bool GetPostFlag(PostFlag) const override { return false; }
    void SetPostFlag(PostFlag, bool) override {}
    bool IsLargePostProcessing() const override { return false; }
    void SetPostProcessing(int32_t, uint32_t) override {}
    float GetGlobalScale() const override { return scale; }
    void SetGlobalScale(float value) override { scale = value; }
    // The index addresses lod directly, so only 0 and 1 are valid, here and in SetLodOffset.
    int32_t GetLodOffset(int32_t index) const override { return lod[index]; }
    void SetLodOffset(int32_t index, int32_t offset) override { lod[index] = offset; }
    float GetDecay() const override { return decay; }
    void SetDecay(float value) override { decay = value; }
    float GetWaterHeight() const override { return water; }
    void SetWaterHeight(float height) override { water = height; }
    void SetNormals(bool) override {}
    bool AreParticlesOn(const GameObject&) const override { return false; }
    void SetParticles(GameObject&, bool) override {}
    void SetDetailStage(bool) override {}
    void ReInitLights() override {}
    void RebuildDebugMarkers(bool) override {}
    void RefreshWayDebugDisplay() override {}
    NiTexture* GetDebugTexture(int32_t) const override { return nullptr; }
    // The three memory sizes can be told apart in a sum: 1000 and 24 make 1024 while targetMemory
    // is 0, and a targetMemory of 1024 raises the total to 2048.
    uint64_t GetGraphicObjectTextureMemory() const override { return 1000; }
    uint64_t GetGuiTextureMemory() const override { return 24; }
    uint64_t GetRenderTargetMemory() const override { return targetMemory; }
};

class FakeMusic : public MusicLink
{
public:
    explicit FakeMusic(StateJournal& journal) : m_journal(journal) {}
    bool available = true;
    int32_t state = kIdle;
    int32_t mode = kIdle;
    WString currentTitle;
    WString currentFolder;
    WStringList list;
    bool opens = true;
    // Starts below zero, so a test can tell a volume that was never set from one set to 0.
    float streamVolume = -1.0f;

    bool IsAvailable() const override { return available; }
    int32_t GetState() const override { return state; }
    // State and mode change without a journal line and independently of the stream calls. Opening
    // or starting a stream does not move them, so a new value comes from an explicit SetState or
    // SetMode.
    void SetState(int32_t next) override { state = next; }
    int32_t GetMode() const override { return mode; }
    void SetMode(int32_t next) override { mode = next; }
    void GetCurrentTitle(WString& title, WString& folder) const override
    {
        title = currentTitle;
        folder = currentFolder;
    }
    WStringList GetMusicList() const override { return list; }
    WStringList GetEnvironmentSoundList() const override { return {u"wind", u"birds"}; }
    WStringList GetUnderWaterSoundList() const override { return {}; }
    void StopDeviceMusic() override { m_journal.Add("stop device music"); }
    // The attempt is journaled before the answer is given, so with opens set to false a test still
    // sees which titles were tried and in which order.
    bool OpenMusicStream(const WString& folder, const WString& title) override
    {
        m_journal.Add("open " + JournalText(folder) + "/" + JournalText(title));
        return opens;
    }
    void StartMusicStream() override { m_journal.Add("start stream"); }
    uint32_t GetMusicVolumeOption() const override { return 80; }
    void SetStreamVolume(float volume) override { streamVolume = volume; }
    // Being neither 0 nor 1, the factor shows in a product: a caller that leaves it out ends with
    // twice the volume.
    float GetFadeFactor() const override { return 0.5f; }
    void SetFadeDuration(float) override {}

private:
    StateJournal& m_journal;
};

// Waypoints whose circle path turns the second waypoint to a rotation that
// the test chooses; ways and waypoints are plain objects of the manager.
class FakeDeveloperWorld : public DeveloperWorldLink
{
public:
    explicit FakeDeveloperWorld(StateJournal& journal) : m_journal(journal) {}
    // Position and heading by node name. One entry serves all objects, because GetNodeFrame does
    // not look at the object it is given.
    std::map<std::string, std::pair<NiPoint3, float>> nodes;
    // Runs for each recomputed waypoint.
    std::function<void(GameObject& waypoint)> recompute;

    void TriggerEmitter(GameObject& object) override
    {
        m_journal.Add("trigger " + std::to_string(object.id));
    }
    void RefreshObjectPosition(GameObject&) override {}
    void SetActorTarget(GameObject&, GameObject&, int32_t) override {}
    void SetTargetState(GameObject&, int32_t) override {}
    bool SendIntoBuilding(GameObject&, GameObject&) override { return false; }
    bool UseObject(GameObject&, GameObject&) override { return false; }
    bool QueueAction(GameObject&, GameObject&, int32_t) override { return false; }
    bool AcceptRide(GameObject&, GameObject&) override { return false; }
    uint32_t GetControllerUpdateInterval() const override { return 10; }
    bool GetNodeFrame(const GameObject&, std::string_view node, NiPoint3& position,
                      float& heading) const override
    {
        // The map compares std::string keys, and a string_view does not convert to one implicitly,
        // hence the copy. An unknown name returns false with position and heading left as the
        // caller set them.
        const auto found = nodes.find(std::string(node));
        if (found == nodes.end())
        {
            return false;
        }
        position = found->second.first;
        heading = found->second.second;
        return true;
    }
    std::vector<GameObjectPtr> GetTargetGroups() const override { return {}; }
    // Returns the same id on each call and creates no object; a test that needs the way itself has
    // to add one under that id.
    uint32_t CreateWay(std::u16string_view) override { return 900; }
    // Neither the way id nor the position is stored, so a test cannot read them back from the
    // waypoint. The id and the variables are complete before the manager receives the object, and
    // the caller gets only the id.
    uint32_t CreateWaypoint(uint32_t, const NiPoint3&) override
    {
        GameObjectPtr waypoint = new GameObject(u"waypoint", u"way");
        waypoint->id = ++m_nextWaypoint;
        // A plain object has just the variables it is given, so those of the circle path are added
        // here. Their start value of -1 lets a test see which ones an action has written.
        waypoint->AddVariable<float>("waypointcircleradius", -1.0f);
        waypoint->AddVariable<GameInt>("waypointcircleangle", -1);
        waypoint->AddVariable<GameInt>("waypointcirclepathsectionlength", -1);
        waypoint->AddVariable<float>("waypointcirclepathturnratio", -1.0f);
        waypoint->AddVariable<NiPoint3>("rotation", NiPoint3());
        GAMEOBJECTMANAGER().AddObject(waypoint);
        return waypoint->id;
    }
    void RecomputeCirclePath(GameObject& waypoint) override
    {
        // Calling an empty std::function throws std::bad_function_call, so without a callback from
        // the test the recomputation does nothing.
        if (recompute)
        {
            recompute(waypoint);
        }
    }
    void LoadExteriorArea() override {}
    bool HasCurrentCamera() const override { return true; }

private:
    StateJournal& m_journal;
    // Raised before use, so the first waypoint gets 801 and the second 802. The hundredth would
    // reach 900, the id that CreateWay returns; ids that a test picks itself need to stay clear of
    // this range.
    uint32_t m_nextWaypoint = 800;
};
