/*
 * Shows the master camera's targets and variables in the dialog and writes edits back to them.
 * Opening fills the camera list, then ReloadCamera reads the master, look-at and chase ids again
 * and rebuilds the rest from them. AddEntry selects the row that matches one of these ids, so
 * ReadTargets has to run before a list is filled. Rows carry their object id as text, which
 * SelectedId parses back. Field edits and targets picked from a list wait for ApplyCameraData,
 * while the two buttons that take the selected object act at once.
 */
#include "editor/level/CDialogCameraEditor.h"

#include "core/StringConvert.h"
#include "editor/DialogFields.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/CameraControllerLink.h"
#include "park/ui/CameraSystemLink.h"
#include "park/ui/FocusSystem.h"
#include "park/ui/ParkCamera.h"
#include "park/world/BuildSystemLink.h"

#include <algorithm>
#include <vector>

using namespace DialogFields;

namespace {
// The camera variables the dialog edits, in the order "Set Data" writes them.
struct CameraField
{
    // Held by address, so the key is read when the dialog runs and not while this table is
    // initialised, when globals of other source files may not be constructed yet.
    const HashKey* key;
    int control;
    // True for a number in an edit field, false for a check box; it also decides whether the
    // variable is looked up as float or as bool.
    bool isFloat;
};
const CameraField kCameraFields[] = {
    {&LOOKATMODE, 1227, false},    {&CHASEMODE, 1216, false},  {&LIFTHEIGHT, 1217, true},
    {&TWISTANGLE, 1218, true},     {&LOCKZOOM, 1219, false},   {&LOCKTAKEOFF, 1220, false},
    {&LOCKTOUCHDOWN, 1221, false}, {&LOCKMOVE, 1222, false},   {&LOCKDIRECTION, 1223, false},
    {&DIRECTMODE, 1224, false},    {&ZOOMEGOVIEW, 1225, true}, {&ZOOMGODVIEW, 1228, true},
};
constexpr int kCameraDecimals = 2;

// A missing variable counts as false, so objects without the flag need no case of their own.
bool IsSet(const GameObject& object, HashKey key)
{
    const bool* value = object.FindVariableQuiet<bool>(key);
    return value && *value;
}

// Objects in ascending id order, so that lists fill the same way every time.
std::vector<const GameObject*> ObjectsById()
{
    std::vector<std::pair<uint32_t, const GameObject*>> sorted;
    for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
    {
        // Empty entries are dropped here because the callers dereference each pointer without a
        // test.
        if (object)
        {
            sorted.emplace_back(id, object.Get());
        }
    }
    std::sort(sorted.begin(), sorted.end());
    std::vector<const GameObject*> objects;
    objects.reserve(sorted.size());
    for (const auto& entry : sorted)
    {
        objects.push_back(entry.second);
    }
    return objects;
}
} // namespace

int CDialogCameraEditor::OnInitDialog(WPARAM, LPARAM)
{
    SendDlgItemMessageW(GetWindow(), kCameras, CB_RESETCONTENT, 0, 0);
    // The loop below needs m_camera, since AddEntry selects the row whose id equals it.
    ReadTargets();
    STDvector<uint32_t> cameras;
    GAMEOBJECTMANAGER().CollectObjectIdsOfFolder(cameras, u"camera");
    for (const uint32_t id : cameras)
    {
        if (const GameObjectPtr camera = GAMEOBJECTMANAGER().FindObject(id))
        {
            AddEntry(kCameras, *camera, m_camera);
        }
    }
    ReloadCamera();
    return 1;
}

// Overwrites all three ids with those in force, so a target picked but not yet applied is
// forgotten here.
void CDialogCameraEditor::ReadTargets()
{
    const CameraControllerLink& controller = *PARKSERVICES().cameraController;
    m_camera = MasterCameraId();
    m_lookAtTarget = controller.GetLookAtId();
    m_chaseTarget = controller.GetInteractorId();
}

// Looks the camera up by id on each call instead of keeping a pointer; the result is null when the
// id finds no object, and callers test for that.
GameObject* CDialogCameraEditor::FindCameraObject() const
{
    const GameObjectPtr camera = GAMEOBJECTMANAGER().FindObject(m_camera);
    return camera ? camera.Get() : nullptr;
}

// Without a focus system the id is 0, which becomes the target unless it already was. The result
// lets the caller skip the controller call and the refill when nothing changed.
bool CDialogCameraEditor::TakeSelectedAs(uint32_t& target)
{
    const uint32_t id = PARKSERVICES().focus ? PARKSERVICES().focus->GetFirstSelectedId() : 0;
    if (id == target)
    {
        return false;
    }
    target = id;
    return true;
}

void CDialogCameraEditor::AddEntry(int comboId, const GameObject& object, uint32_t selectedId)
{
    const WString* name = object.FindVariableQuiet<WString>(OBJECTNAME);
    // Object 17 named Gate becomes "17,Gate", and without a name "17,"; the comma is there in both
    // cases for SelectedId to cut at.
    const WString text =
        NarrowToWide(std::to_string(object.id)) + u"," + (name ? *name : WString());
    // The index comes from the combo box itself, because a sorting one may not put the new row
    // last.
    const LRESULT item = SendDlgItemMessageW(GetWindow(), comboId, CB_ADDSTRING, 0,
                                             reinterpret_cast<LPARAM>(text.c_str()));
    if (object.id == selectedId)
    {
        SendDlgItemMessageW(GetWindow(), comboId, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
    }
}

// With no selection the id is left untouched, so callers can pass a member directly and keep its
// old value.
bool CDialogCameraEditor::SelectedId(int comboId, uint32_t& id) const
{
    const WString text = DialogFields::GetSelectedText(GetWindow(), comboId, true);
    if (text.empty())
    {
        return false;
    }
    // Cutting at the first comma keeps names with commas harmless: "17,Gate,North" still gives 17.
    s2vstream in(WideToNarrow(text.substr(0, text.find(u','))));
    uint32_t read = 0;
    in >> read;
    id = read;
    return true;
}

// Replaces unsaved edits with the camera's present values. When no camera is found, the target
// lists and fields keep what they showed.
void CDialogCameraEditor::ReloadCamera()
{
    ReadTargets();
    GameObject* camera = FindCameraObject();
    if (!camera)
    {
        return;
    }
    FillChaseTargets();
    FillLookAtTargets();
    for (const CameraField& field : kCameraFields)
    {
        if (field.isFloat)
        {
            const float* value = camera->FindVariableQuiet<float>(*field.key);
            // A variable the camera lacks is shown as zero, though ApplyCameraData will not create
            // it.
            SetNumber(GetWindow(), field.control, value ? *value : 0.0F, kCameraDecimals);
        }
        else
        {
            SetChecked(GetWindow(), field.control, IsSet(*camera, *field.key));
        }
    }
}

// Offers actors only, leaving out cameras, waypoints, way guides and the object the build system
// currently holds.
void CDialogCameraEditor::FillChaseTargets()
{
    SendDlgItemMessageW(GetWindow(), kChaseTargets, CB_RESETCONTENT, 0, 0);
    const BuildSystemLink* build = PARKSERVICES().build;
    const uint32_t inHand = build ? build->GetCurrentObjectId() : 0;
    for (const GameObject* object : ObjectsById())
    {
        if (!IsSet(*object, ACTOR) || IsSet(*object, CAMERA) || IsSet(*object, WAYPOINT) ||
            IsSet(*object, WAYGUIDE) || object->id == inHand)
        {
            continue;
        }
        AddEntry(kChaseTargets, *object, m_chaseTarget);
    }
}

void CDialogCameraEditor::FillLookAtTargets()
{
    SendDlgItemMessageW(GetWindow(), kLookAtTargets, CB_RESETCONTENT, 0, 0);
    for (const GameObject* object : ObjectsById())
    {
        AddEntry(kLookAtTargets, *object, m_lookAtTarget);
    }
    const GameObject* camera = FindCameraObject();
    const String* node = camera ? camera->FindVariableQuiet<String>(LOOKATNODE) : nullptr;
    // If the target does not exist, the node field keeps its present text.
    if (node && GAMEOBJECTMANAGER().FindObject(m_lookAtTarget))
    {
        SetText(GetWindow(), kLookAtNode, NarrowToWide(*node));
    }
}

void CDialogCameraEditor::ApplyCameraData()
{
    GameObject* camera = FindCameraObject();
    if (!camera)
    {
        return;
    }
    CameraControllerLink& controller = *PARKSERVICES().cameraController;
    // Without a selected row the controller's look-at target stays as it is; the chase target
    // below follows the same rule.
    if (SelectedId(kLookAtTargets, m_lookAtTarget))
    {
        // Only the first word of the node field names the node.
        s2vstream words(WideToNarrow(GetText(GetWindow(), kLookAtNode)));
        String node;
        words >> node;
        m_lookAtNode = std::string(node);
        controller.SetLookAt(m_lookAtTarget, m_lookAtNode);
    }
    if (SelectedId(kChaseTargets, m_chaseTarget))
    {
        controller.SetCameraInteractor(m_chaseTarget, "");
    }
    for (const CameraField& field : kCameraFields)
    {
        if (field.isFloat)
        {
            // Only a variable the camera has is written.
            if (float* value = camera->FindVariableQuiet<float>(*field.key))
            {
                // The number is read straight into the camera's own variable, with no copy
                // between.
                GetNumber(GetWindow(), field.control, *value);
            }
        }
        else if (bool* value = camera->FindVariableQuiet<bool>(*field.key))
        {
            *value = IsChecked(GetWindow(), field.control);
        }
    }
}

int CDialogCameraEditor::OnCommand(WPARAM wParam, LPARAM)
{
    switch (LOWORD(wParam))
    {
    case kSetData:
        ApplyCameraData();
        return 1;
    case kReload:
        ReloadCamera();
        return 1;
    case kCameras:
        if (SelectedId(kCameras, m_camera))
        {
            if (CameraSystemLink* cameras = PARKSERVICES().cameras)
            {
                cameras->SetMaster(m_camera);
            }
        }
        // Reads the master again after the change, so the fields show the camera really in charge,
        // even if there was no camera system to switch it.
        ReloadCamera();
        return 1;
    case kLookAtTargets:
        // Picking a row only refreshes the node text; the new target reaches the controller with
        // kSetData.
        if (const GameObject* camera = FindCameraObject())
        {
            const String* node = camera->FindVariableQuiet<String>(LOOKATNODE);
            SetText(GetWindow(), kLookAtNode, node ? NarrowToWide(*node) : WString());
        }
        return 1;
    case kLookAtSelected:
        if (TakeSelectedAs(m_lookAtTarget))
        {
            // The empty node replaces whichever node was set for the former target.
            PARKSERVICES().cameraController->SetLookAt(m_lookAtTarget, "");
            FillLookAtTargets();
        }
        return 1;
    case kChaseSelected:
        if (TakeSelectedAs(m_chaseTarget))
        {
            PARKSERVICES().cameraController->SetCameraInteractor(m_chaseTarget, "");
            FillChaseTargets();
        }
        return 1;
    default:
        return 0;
    }
}
