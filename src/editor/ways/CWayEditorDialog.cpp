/*
 * Edits ways and their waypoints: the dialog lists them, shows the variables of the selected ones
 * and writes changed fields back. m_way and m_waypoint hold the selection, and the handlers look
 * the objects up by these ids. A way has to be selected before one of its waypoints, because
 * showing a way resets the waypoint. While m_refreshing is set the controls are being filled, and
 * scroll messages are ignored so that they do not write half-filled fields back. m_waypointIndex
 * keeps the position last shown or applied; a different number in the index field means that the
 * waypoint is to be reordered.
 */
#include "editor/ways/CWayEditorDialog.h"

#include "actors/actor/ActorVariables.h"
#include "actors/motion/ObjectMotion.h"
#include "ai/codes/AnimCodes.h"
#include "core/ErrorImpl.h"
#include "core/KeyNames.h"
#include "core/StringConvert.h"
#include "economy/WayManager.h"
#include "editor/DialogFields.h"
#include "editor/DialogList.h"
#include "editor/ways/WaypointCheck.h"
#include "game/input/ObjectSelectionLink.h"
#include "game/links/GameServices.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/FocusSystem.h"
#include "park/ui/GuiManager.h"
#include "park/world/BuildSystemLink.h"
#include "park/world/WayManagerLink.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <array>

using namespace DialogFields;

namespace {
constexpr std::u16string_view kWaySource = u"Source\\DialogWayEditor";
constexpr int32_t kWayLastAnimation = 699;
constexpr const char16_t* kWayNoTarget = u"0(none)";

// The entry of a waypoint in the waypoint list: its index, "-" and its id.
WString WaypointEntry(uint32_t waypointId)
{
    // Waypoint 1207 at index 3 gives "3-1207". OnCommand takes the id from behind the dash, and
    // SelectWaypoint builds the same text to find the entry again, so the format must stay the
    // same for both.
    return NarrowToWide(ToString(PARKSERVICES().ways->GetWaypointIndex(waypointId)) + "-" +
                        ToString(waypointId));
}

// A target's entry: its id and its name in parentheses, "(none)" for an id
// no object has.
WString TargetEntry(uint32_t id)
{
    // Id 0 gives "0(none)", the same text as kWayNoTarget, so a waypoint without a target selects
    // that entry. An object that has no name gives empty parentheses, such as "57()".
    const GameObjectPtr target = id ? GAMEOBJECTMANAGER().FindObject(id) : GameObjectPtr();
    const WString* name = target ? target->FindVariableQuiet<WString>(OBJECTNAME) : nullptr;
    return NarrowToWide(ToString(id)) + u"(" + (target ? (name ? *name : WString()) : u"none") +
           u")";
}

// The code's name; empty for a code the table does not hold (a waypoint may
// carry any number, and the table is empty until it is built).
String WayAnimationName(int32_t code)
{
    return code >= 0 && static_cast<size_t>(code) < AnimCodes::Name.size()
               ? GetAnimName(AnimCode(code))
               : String();
}

WString AnimationEntry(AnimCode code)
{
    // The fallback is the text FillAnimations gives its first entry, so a code without a name
    // selects that one.
    const String name = WayAnimationName(code);
    return name.empty() ? WString(u"none") : NarrowToWide(name);
}

// The variable when the object has it; null otherwise, so a write is skipped.
template <typename T> T* WayVariable(GameObject& object, HashKey key)
{
    return object.FindVariableQuiet<T>(key);
}

// T follows from the value passed, and the variable is looked up as that type. Callers therefore
// wrap values in GameInt or AnimCode, the types with which ShowWaypoint reads the same variables.
template <typename T> void SetWayVariable(GameObject& object, HashKey key, const T& value)
{
    if (T* variable = WayVariable<T>(object, key))
    {
        *variable = value;
    }
}
} // namespace

int CWayEditorDialog::OnInitDialog(WPARAM, LPARAM)
{
    const HWND window = GetWindow();
    m_way = 0;
    m_waypoint = 0;
    m_waypointIndex = 0;
    // Has to be false before the target objects are refreshed, since that ends in ShowWaypoint,
    // which returns at once while the flag is set.
    m_refreshing = false;
    RefreshWayList();
    FillAnimations(kTargetAnim);
    FillAnimations(kWalkAnim);
    const DialogList keys(window, kTargetKey, true);
    // The digit characters serve directly as key codes here, because Windows gives the number keys
    // the same values as the characters '0' to '9'.
    for (int32_t code = '0'; code <= '9'; ++code)
    {
        const WString name = GetKeyName(code);
        if (!name.empty())
        {
            keys.Add(name);
        }
    }
    keys.Add(GetKeyName(0));
    const DialogList types(window, kWayType, true);
    for (int32_t type = 0; type <= 2; ++type)
    {
        const WString name = WayManager::GetWayTypeName(type);
        if (!name.empty())
        {
            types.Add(name);
        }
    }
    RefreshTargetObjects();
    // The same limits to which ApplyWaypointData clamps a section length.
    SetTrackbarRange(window, kSectionLengthSlider, 10, 35);
    // 34, not 35: the trackbar cannot reach the largest valid turn ratio.
    SetTrackbarRange(window, kTurnRatioSlider, 5, 34);
    // The defaults are chosen only now, since a text can be selected only once its combo box has
    // been filled.
    SelectPrefix(kTargetAnim, u"none", true);
    SelectPrefix(kWalkAnim, u"walk", true);
    SelectPrefix(kTargetKey, u"none", true);
    SelectPrefix(kTargetObject, kWayNoTarget, true);
    SelectPrefix(kWayType, u"default", true);
    SetChecked(window, kLoop, false);
    return 1;
}

void CWayEditorDialog::FillAnimations(int id)
{
    const DialogList list(GetWindow(), id, true);
    list.Add(u"none", 0);
    for (int32_t code = 1; code <= kWayLastAnimation; ++code)
    {
        const String name = WayAnimationName(code);
        if (!name.empty())
        {
            // The code is stored as the entry's data because the position cannot stand for it:
            // codes without a name are skipped, so if code 2 had none, code 3 would follow
            // directly after code 1. ApplyWaypointData reads this data back.
            list.Add(NarrowToWide(name), code);
        }
    }
}

void CWayEditorDialog::SelectPrefix(int id, const WString& text, bool combo) const
{
    // Starting at -1 searches the whole list for the first entry that begins with the text,
    // ignoring case. When none matches, the control keeps the selection it had.
    SendDlgItemMessageW(GetWindow(), id, combo ? CB_SELECTSTRING : LB_SELECTSTRING,
                        static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
}

void CWayEditorDialog::RefreshWayList()
{
    const DialogList ways(GetWindow(), kWays);
    ways.Clear();
    for (const auto& [id, way] : GAMEOBJECTMANAGER().GetObjects())
    {
        if (!way->GetFlag(WAY))
        {
            continue;
        }
        const WString* name = way->FindVariableQuiet<WString>(OBJECTNAME);
        // A way without a name still gets an entry, an empty one. The entries carry no id, so a
        // selected one is turned back into a way by its name.
        ways.Add(name ? *name : WString());
    }
}

void CWayEditorDialog::RefreshWaypointList()
{
    const DialogList waypoints(GetWindow(), kWaypoints);
    waypoints.Clear();
    for (const uint32_t id : PARKSERVICES().ways->GetWaypointList(m_way))
    {
        waypoints.Add(WaypointEntry(id));
    }
}

void CWayEditorDialog::RefreshTargetObjects()
{
    const DialogList targets(GetWindow(), kTargetObject, true);
    targets.Clear();
    const BuildSystemLink* build = PARKSERVICES().build;
    const uint32_t inHand = build ? build->GetCurrentObjectId() : 0;
    for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
    {
        if (id != inHand && object->GetFlag(DECORATION))
        {
            // The object the build system currently holds is left out above, so only other
            // decorations are offered as targets.
            targets.Add(TargetEntry(id));
        }
    }
    targets.Add(kWayNoTarget);
    // Clearing the combo box lost its selection; showing the waypoint again selects its target
    // among the new entries.
    ShowWaypoint();
}

void CWayEditorDialog::RequestTargetObjects()
{
    // Several requests made before the message is handled lead to a single refresh. If posting
    // fails, the flag stays false and the next request tries again.
    if (!m_targetsRequested)
    {
        m_targetsRequested = PostMessageW(GetWindow(), kRefreshTargetsMessage, 0, 0) != FALSE;
    }
}

void CWayEditorDialog::ShowWay()
{
    const HWND window = GetWindow();
    // The old waypoint may belong to another way, so it is dropped before anything is shown. A
    // caller that wants a waypoint selected must set m_waypoint after this call.
    m_waypoint = 0;
    const GameObjectPtr way = GAMEOBJECTMANAGER().FindObject(m_way);
    if (!way)
    {
        SetText(window, kName, WString());
        SetChecked(window, kLoop, false);
        return;
    }
    const WString* name = way->FindVariableQuiet<WString>(OBJECTNAME);
    SetText(window, kName, name ? *name : WString());
    SetChecked(window, kLoop, way->GetFlag(WAYLOOP));
    const GameInt* type = way->FindVariableQuiet<GameInt>(WAYTYPE);
    SelectPrefix(kWayType, WayManager::GetWayTypeName(type ? int32_t(*type) : 0), true);
    RefreshWaypointList();
    ShowWaypoint();
}

void CWayEditorDialog::ShowWaypoint()
{
    // Filling the controls may lead back here; the inner call then does nothing and leaves the
    // flag to the outer one. Each way out below clears the flag, and a new early return must do so
    // too, or the sliders and this method would stop responding.
    if (m_refreshing)
    {
        return;
    }
    m_refreshing = true;
    const HWND window = GetWindow();
    const GameObjectPtr waypoint =
        m_waypoint ? GAMEOBJECTMANAGER().FindObject(m_waypoint) : GameObjectPtr();
    if (!waypoint)
    {
        ClearWaypointFields();
        m_refreshing = false;
        return;
    }
    GameObject& point = *waypoint;
    SetNumber(window, kTargetDuration, VariableOr(point, WAYPOINTTARGETDURATION, 0.0F), 2);
    SelectPrefix(kTargetAnim,
                 AnimationEntry(VariableOr(point, WAYPOINTTARGETANIMATION, AnimCode(0))), true);
    SelectPrefix(kWalkAnim, AnimationEntry(VariableOr(point, WALKANIM, AnimCode(0))), true);
    const WString key = GetKeyName(VariableOr(point, WAYPOINTTARGETKEY, int32_t(0)));
    SelectPrefix(kTargetKey, key.empty() ? WString(u"none") : key, true);
    SelectPrefix(kTargetObject, TargetEntry(VariableOr(point, WAYPOINTTARGETOBJECTID, uint32_t(0))),
                 true);
    const NiPoint3 gesture =
        VariableOr(point, WAYPOINTTARGETMOUSEGESTURE, NiPoint3(0.0F, 0.0F, 0.0F));
    SetVector3(kMouseGesture, gesture.x, gesture.y, gesture.z, 1);
    SetChecked(window, kAutoNavigation, point.GetFlag(WAYPOINTPLAYERAUTONAVIGATION));
    SetChecked(window, kAutoAction, point.GetFlag(WAYPOINTPLAYERAUTOACTION));
    SetNumber(window, kCircleRadius, VariableOr(point, WAYPOINTCIRCLERADIUS, 0.0F), 2);
    SetNumber(window, kCircleAngle, int32_t(VariableOr(point, WAYPOINTCIRCLEANGLE, GameInt(0))), 0);
    const NiPoint3 centre = VariableOr(point, WAYPOINTCIRCLECENTER, NiPoint3(0.0F, 0.0F, 0.0F));
    SetVector3(kCircleCenter, centre.x, centre.y, centre.z, 2);
    const float ratio = VariableOr(point, WAYPOINTCIRCLEPATHTURNRATIO, 0.0F);
    const int32_t section = VariableOr(point, WAYPOINTCIRCLEPATHSECTIONLENGTH, GameInt(0));
    SetNumber(window, kTurnRatio, ratio, 6);
    SetNumber(window, kSectionLength, section, 0);
    // Remembered as the starting point against which ApplyWaypointData compares the index field.
    m_waypointIndex = PARKSERVICES().ways->GetWaypointIndex(m_waypoint);
    SetNumber(window, kIndex, m_waypointIndex, 0);
    SetTrackbarPos(window, kSectionLengthSlider, section);
    // The slider works in hundredths, so a ratio of 0.2 stands at position 20, while the text
    // field beside it shows six decimals.
    SetTrackbarPos(window, kTurnRatioSlider, ToPosition(ratio * 100.0F));
    SetNumber(window, kPathLength, GetPathLength(waypoint), 2);
    const NiPoint3 at = VariableOr(point, TRANSLATION, NiPoint3(0.0F, 0.0F, 0.0F));
    SetVector3(kTranslation, at.x, at.y, at.z, 2);
    WaypointCheck::CheckWaypoint(m_waypoint);
    m_refreshing = false;
}

void CWayEditorDialog::ClearWaypointFields()
{
    const HWND window = GetWindow();
    SetText(window, kTargetDuration, WString());
    SelectPrefix(kTargetAnim, u"none", true);
    // The walk animation falls back to "walk" and not to "none", the same default OnInitDialog
    // chooses.
    SelectPrefix(kWalkAnim, u"walk", true);
    SelectPrefix(kTargetKey, u"none", true);
    SelectPrefix(kTargetObject, kWayNoTarget, true);
    SetChecked(window, kAutoNavigation, false);
    SetChecked(window, kAutoAction, false);
}

int CWayEditorDialog::OnMessage(UINT message, WPARAM, LPARAM lParam)
{
    if (message == kRefreshTargetsMessage)
    {
        // Cleared before the refresh, so a request that arrives during it posts a new message and
        // is not lost.
        m_targetsRequested = false;
        RefreshTargetObjects();
        return 1;
    }
    if ((message != WM_HSCROLL && message != WM_VSCROLL) || m_refreshing)
    {
        return 0;
    }
    const HWND window = GetWindow();
    const HWND control = reinterpret_cast<HWND>(lParam);
    if (control == GetDlgItem(window, kSectionLengthSlider))
    {
        SetNumber(window, kSectionLength, GetTrackbarPos(window, kSectionLengthSlider), 0);
        ApplyWaypointData();
    }
    else if (control == GetDlgItem(window, kTurnRatioSlider))
    {
        // The slider does not touch the waypoint itself. Position 12 is written to the text field
        // as 0.12, and ApplyWaypointData then reads that field along with the rest of the form, so
        // other edited fields are applied as well.
        SetNumber(window, kTurnRatio, GetTrackbarPos(window, kTurnRatioSlider) * 0.01, 6);
        ApplyWaypointData();
    }
    return 0;
}

int CWayEditorDialog::OnCommand(WPARAM wParam, LPARAM)
{
    const int control = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    const HWND window = GetWindow();
    WayManagerLink& ways = *PARKSERVICES().ways;
    switch (control)
    {
    case kCreateWay:
        // CreateWay answers 0 when no way was made, and the selection then stays as it is.
        // Otherwise the list is rebuilt first, since the new entry can only be found and selected
        // once it is there.
        if (const uint32_t id = ways.CreateWay(u"NewWay", false, 0))
        {
            m_way = id;
            RefreshWayList();
            const LRESULT entry =
                SendDlgItemMessageW(window, kWays, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                    reinterpret_cast<LPARAM>(u"NewWay"));
            DialogList(window, kWays).Select(entry);
            ShowWay();
        }
        return 1;
    case kDeleteWay:
        if (m_way != 0)
        {
            AppGameObject::RemoveObject(m_way, false, 0, true);
            // Nothing selected is left pointing at the removed way or its waypoints.
            m_way = 0;
            m_waypoint = 0;
            RefreshWayList();
            RefreshWaypointList();
            SetText(window, kName, WString());
            SetChecked(window, kLoop, false);
        }
        return 1;
    case kCopyWay:
        if (m_way != 0 && ways.CopyWay(m_way) != 0)
        {
            RefreshWayList();
        }
        return 1;
    case kSetWayData:
        ApplyWayData();
        return 1;
    case kWays:
        if (code == LBN_SELCHANGE || code == LBN_DBLCLK)
        {
            const DialogList list(window, kWays);
            // Without a selected entry the id is 0, which SelectWay ignores, so the current way
            // remains.
            SelectWay(list.Selection() < 0 ? 0 : ways.FindWay(list.SelectedText()));
        }
        return 0;
    case kCreateWaypoint:
        if (BuildSystemLink* build = PARKSERVICES().build; build && m_way != 0)
        {
            build->SetBuildFolder(u"special");
            // The new waypoint is placed by the build system, which is given the way's id along
            // with the record; without a selected way nothing starts.
            build->StartPlacing(u"waypoint", m_way);
            RefreshWaypointList();
        }
        return 1;
    case kDeleteWaypoint:
        if (m_waypoint != 0)
        {
            AppGameObject::RemoveObject(m_waypoint, false, 0, true);
            RefreshWaypointList();
            ClearWaypointFields();
        }
        return 1;
    case kWaypoints:
        if (code == LBN_SELCHANGE)
        {
            const DialogList list(window, kWaypoints);
            uint32_t id = 0;
            if (list.Selection() >= 0)
            {
                const WString text = list.SelectedText();
                const size_t dash = text.find(u'-');
                // "3-1207" gives 1207. Text without a dash falls back to the current waypoint, and
                // an empty selection leaves 0, which SelectWaypoint ignores.
                id = dash == WString::npos
                         ? m_waypoint
                         : FromString<uint32_t>(WideToNarrow(text.substr(dash + 1)));
            }
            SelectWaypoint(id);
        }
        return 0;
    case kSetWaypointData:
        ApplyWaypointData();
        return 1;
    case kShowCircles:
        ShowValidCircles();
        return 1;
    default:
        return 0;
    }
}

void CWayEditorDialog::SelectWay(uint32_t wayId)
{
    const GameObjectPtr way = wayId ? GAMEOBJECTMANAGER().FindObject(wayId) : GameObjectPtr();
    // An unknown id or an object that is no way changes nothing, so the current selection survives
    // a failed lookup.
    if (!way || !way->GetFlag(WAY))
    {
        return;
    }
    m_way = wayId;
    ShowWay();
    const WString* name = way->FindVariableQuiet<WString>(OBJECTNAME);
    SelectPrefix(kWays, name ? *name : WString(), false);
}

void CWayEditorDialog::SelectWaypoint(uint32_t waypointId)
{
    const GameObjectPtr waypoint =
        waypointId ? GAMEOBJECTMANAGER().FindObject(waypointId) : GameObjectPtr();
    if (!waypoint || !waypoint->GetFlag(WAYPOINT))
    {
        return;
    }
    const uint32_t* parent = waypoint->FindVariableQuiet<uint32_t>(WAYPARENTID);
    // A waypoint of another way can be selected, so its parent way is shown first. This has to
    // happen before m_waypoint is set, because ShowWay resets it to 0.
    if (parent && *parent != m_way)
    {
        SelectWay(*parent);
    }
    m_waypoint = waypointId;
    ShowWaypoint();
    // The selection in the 3D view calls back here; the check ends the round.
    const FocusSystem* focus = PARKSERVICES().focus;
    if (!focus || focus->GetFirstSelectedId() != waypointId)
    {
        if (ObjectSelectionLink* selection = GAMESERVICES().selection)
        {
            selection->SelectObject(waypointId, false);
        }
    }
    SelectPrefix(kWaypoints, WaypointEntry(waypointId), false);
}

void CWayEditorDialog::ApplyWayData()
{
    const GameObjectPtr way = m_way ? GAMEOBJECTMANAGER().FindObject(m_way) : GameObjectPtr();
    if (!way)
    {
        return;
    }
    const HWND window = GetWindow();
    SetWayVariable(*way, OBJECTNAME, GetText(window, kName, 255));
    SetWayVariable(*way, WAYLOOP, IsChecked(window, kLoop));
    const DialogList types(window, kWayType, true);
    if (types.Selection() >= 0)
    {
        SetWayVariable(*way, WAYTYPE, GameInt(WayManager::GetWayType(types.SelectedText())));
    }
    // The name may have changed, and the list shows names. Rebuilding it drops the highlighted
    // entry, but m_way still holds the edited way.
    RefreshWayList();
}

void CWayEditorDialog::ApplyWaypointData()
{
    // Both ids must be set: the way is needed further down, when the waypoint is put back into it
    // at another index.
    const GameObjectPtr waypoint =
        m_way && m_waypoint ? GAMEOBJECTMANAGER().FindObject(m_waypoint) : GameObjectPtr();
    if (!waypoint)
    {
        return;
    }
    const HWND window = GetWindow();
    GameObject& point = *waypoint;
    const auto selectedData = [window](int id) {
        const DialogList list(window, id, true);
        // No selection counts as code 0, the data that belongs to "none".
        return list.Selection() < 0 ? 0 : static_cast<int32_t>(list.Data(list.Selection()));
    };
    // A field without a number leaves its variable as it is.
    const auto readFloat = [window, &point](int id, HashKey key) {
        float value = 0.0F;
        if (GetNumber(window, id, value))
        {
            SetWayVariable(point, key, value);
        }
    };
    const auto readPoint = [this, &point](int id, HashKey key) {
        if (NiPoint3* target = WayVariable<NiPoint3>(point, key))
        {
            // Starts from the present components, so one that GetVector3 leaves alone keeps its
            // value.
            float values[3] = {target->x, target->y, target->z};
            GetVector3(id, 3, values);
            *target = NiPoint3(values[0], values[1], values[2]);
        }
    };
    SetWayVariable(point, WAYPOINTTARGETANIMATION, AnimCode(selectedData(kTargetAnim)));
    readFloat(kTargetDuration, WAYPOINTTARGETDURATION);
    SetWayVariable(point, WALKANIM, AnimCode(selectedData(kWalkAnim)));
    const DialogList keys(window, kTargetKey, true);
    WString keyName = keys.Selection() < 0 ? WString() : keys.SelectedText();
    SetWayVariable(point, WAYPOINTTARGETKEY, keyName.empty() ? 0 : GetKeyCode(keyName));
    readPoint(kMouseGesture, WAYPOINTTARGETMOUSEGESTURE);
    const DialogList targets(window, kTargetObject, true);
    if (targets.Selection() >= 0)
    {
        // An entry without its "(" names no object: the target stays, the rest applies.
        const WString text = targets.SelectedText();
        const size_t bracket = text.find(u'(');
        if (bracket != WString::npos)
        {
            // The id is the part before the bracket: "57(Tree)" stores 57, and "0(none)" stores 0
            // and so removes the target.
            SetWayVariable(point, WAYPOINTTARGETOBJECTID,
                           FromString<uint32_t>(WideToNarrow(text.substr(0, bracket))));
        }
    }
    SetWayVariable(point, WAYPOINTPLAYERAUTONAVIGATION, IsChecked(window, kAutoNavigation));
    SetWayVariable(point, WAYPOINTPLAYERAUTOACTION, IsChecked(window, kAutoAction));
    readFloat(kCircleRadius, WAYPOINTCIRCLERADIUS);
    int32_t angle = 0;
    if (GetWholeNumber(window, kCircleAngle, angle))
    {
        SetWayVariable(point, WAYPOINTCIRCLEANGLE, GameInt(angle));
    }
    readPoint(kCircleCenter, WAYPOINTCIRCLECENTER);
    readFloat(kTurnRatio, WAYPOINTCIRCLEPATHTURNRATIO);
    int32_t section = 0;
    if (GetWholeNumber(window, kSectionLength, section))
    {
        SetWayVariable(point, WAYPOINTCIRCLEPATHSECTIONLENGTH, GameInt(section));
    }

    bool clamped = false;
    if (GameInt* length = WayVariable<GameInt>(point, WAYPOINTCIRCLEPATHSECTIONLENGTH))
    {
        // A value of -1 is exempt and stays as it is. Others are brought into range, so 40 becomes
        // 35 and 4 becomes 10.
        const int32_t held = *length == -1 ? -1 : std::clamp<int32_t>(*length, 10, 35);
        clamped = held != *length;
        *length = held;
    }
    if (float* ratio = WayVariable<float>(point, WAYPOINTCIRCLEPATHTURNRATIO))
    {
        // Follows the same pattern with its own range: -1 is kept, 0.5 becomes 0.35 and 0.02
        // becomes 0.05.
        const float held = *ratio == -1.0F ? -1.0F : std::clamp(*ratio, 0.05F, 0.35F);
        clamped = clamped || held != *ratio;
        *ratio = held;
    }
    if (clamped)
    {
        // The fields still show what was typed, so they are filled again from the corrected
        // variables.
        ShowWaypoint();
    }
    WaypointCheck::CheckWaypoint(m_waypoint);

    uint32_t index = m_waypointIndex;
    GetWholeNumber(window, kIndex, index);
    WayManagerLink& ways = *PARKSERVICES().ways;
    if (index != m_waypointIndex)
    {
        // The waypoint is taken out before it is inserted, so it does not stand in its way twice.
        ways.RemoveWaypoint(m_waypoint, false);
        // The limit is tested on the 32-bit number, before the cast narrows it; unchecked, 65537
        // would turn into index 1.
        if (index <= WayManager::kNoIndex &&
            ways.InsertWaypoint(m_way, m_waypoint, static_cast<uint16_t>(index)))
        {
            m_waypointIndex = static_cast<uint16_t>(index);
        }
        else
        {
            ERRORLOG().At(kWaySource, __LINE__).Debug(u"Insertion of waypoint failed!");
            // Back where it was, so a bad index never drops it from its way.
            ways.InsertWaypoint(m_way, m_waypoint, m_waypointIndex);
        }
    }
    float at[3] = {0.0F, 0.0F, 0.0F};
    const NiPoint3* translation = WayVariable<NiPoint3>(point, TRANSLATION);
    if (translation)
    {
        at[0] = translation->x;
        at[1] = translation->y;
        at[2] = translation->z;
    }
    GetVector3(kTranslation, 3, at);
    const GameInt* length = WayVariable<GameInt>(point, WAYPOINTCIRCLEPATHSECTIONLENGTH);
    const float* ratio = WayVariable<float>(point, WAYPOINTCIRCLEPATHTURNRATIO);
    // A changed position goes through MoveWaypoint and is not written to the variable here. Only
    // when the position is unchanged is the path updated on its own, provided that a section
    // length or a positive turn ratio is present.
    if (translation && NiPoint3(at[0], at[1], at[2]) != *translation)
    {
        ways.MoveWaypoint(waypoint, NiPoint3(at[0], at[1], at[2]), -1.0F);
    }
    else if ((length && *length != 0) || (ratio && *ratio > 0.0F))
    {
        ways.UpdateWaypointPath(waypoint);
    }
    // Comes last, after the move or the path update, so it works with the radius, angle and centre
    // stored above.
    ways.PlaceWaypointOnCircle(waypoint);
}

void CWayEditorDialog::ShowValidCircles()
{
    GuiManager* boxes = PARKSERVICES().gui;
    if (!boxes)
    {
        return;
    }
    // A table to look values up in: nothing is written to the selected waypoint, and the numbers
    // have to be typed into the fields. The step sizes and turn ratios listed lie within the
    // ranges ApplyWaypointData allows, so they are not clamped.
    boxes->ShowMessageBox(WString(u"Valid Circles"),
                          WString(u"f\u00fcr 90\u00b0 Abstand: \n \n"
                                  u"Radius: 325, Stepsize: 18, TurnRatio: 0.085 \n"
                                  u"Radius: 325, Stepsize: 18, TurnRatio: 0.09 \n"
                                  u"Radius: 500, Stepsize: 22, TurnRatio: 0.07 \n"
                                  u"Radius: 825, Stepsize: 28, TurnRatio: 0.055 \n"
                                  u"Radius: 875, Stepsize: 30, TurnRatio: 0.06 \n"),
                          11, 0, 11);
}
