#pragma once
// Edits the camera objects of a location through the master camera: the
// camera list makes its choice the master, and the look-at and chase
// targets go to the master through the direct camera controller.

#include "editor/ResourceDialog.h"

#include <string>

class GameObject;

class CDialogCameraEditor final : public ResourceDialog<CDialogCameraEditor>
{
public:
    static constexpr WORD kResource = 122;
    static constexpr int kCameras = 1172;
    static constexpr int kLookAtTargets = 1173;
    static constexpr int kChaseTargets = 1174;
    static constexpr int kLookAtNode = 1226;
    static constexpr int kLookAtSelected = 1035;
    static constexpr int kChaseSelected = 1036;
    static constexpr int kReload = 1022;
    static constexpr int kSetData = 1021;

    void ReloadCamera();
    void FillChaseTargets();
    void FillLookAtTargets();
    void ApplyCameraData();

protected:
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ReadTargets();
    // Adds "id,OBJECTNAME" to the combo box, selected when the id is the given one.
    void AddEntry(int comboId, const GameObject& object, uint32_t selectedId);
    // The id at the start of the combo box's selected entry; false when none is selected.
    bool SelectedId(int comboId, uint32_t& id) const;
    GameObject* FindCameraObject() const;
    // Makes the first selected object the target; false when it already was.
    static bool TakeSelectedAs(uint32_t& target);

    uint32_t m_camera = 0;
    uint32_t m_lookAtTarget = 0;
    uint32_t m_chaseTarget = 0;
    std::string m_lookAtNode;
};
