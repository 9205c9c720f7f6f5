#pragma once
// The registry of the level editor's dialogs: one object of each dialog class
// in 22 numbered slots, opened and closed by index. While any slot is
// occupied the graphic system picks every object, NOPICK ones too.

#include "park/ui/DialogSystemLink.h"
#include "platform/window/WinUser.h"

#include <array>
#include <memory>

class CDialog;

class DialogSystem : public DialogSystemLink
{
public:
    // The slots, in number order; slot 13 is reserved and holds no dialog.
    enum Slot : uint32_t
    {
        kAudio,
        kOpener,
        kColor,
        kPostProcess,
        kWater,
        kAnimation,
        kObjectLoader,
        kFog,
        kInventory,
        kKontor,
        kCustomizer,
        kAI,
        kWayEditor,
        kReserved,
        kDSEditor,
        kCameraEditor,
        kObjectSetEditor,
        kTerrain,
        kDSItemList,
        kWeather,
        kLevelEditor,
        kCurveCalculator,
        kSlotCount
    };

    DialogSystem();
    ~DialogSystem() override;

    // Opens the slot's dialog, or closes it when open. Nothing happens in
    // full screen, for an index above 21, or for a slot without a dialog class.
    void Toggle(uint32_t index);
    void CloseIfOpen(uint32_t index);
    // Closes every open dialog, in slot order.
    void CloseAll();
    // The close callback of every dialog: the user closed it.
    void OnDialogClosed(intptr_t index);
    void UpdateEditorFlag();
    bool AnyOpen() const override;
    // The live dialog of a slot, null while closed.
    CDialog* GetSlot(uint32_t index) const;
    // The class of a slot's dialog: each dialog class enters itself here.
    using DialogFactory = std::unique_ptr<CDialog> (*)();
    void SetDialogClass(uint32_t index, DialogFactory factory);
    void SetParentWindow(HWND window) { m_parentWindow = window; }
    void SetInstance(HINSTANCE instance) { m_instance = instance; }

    void RefreshTargetObjects() override;
    void RefreshWayList() override;
    void RefreshWaypointList() override;
    bool GetSelectedWay(uint32_t& wayId) const override;
    void SelectWaypoint(uint32_t waypointId) override;
    void PlayPendingAnimation() override;
    void RefreshSelectionList() override;
    void SetDSEditorMode(bool on) override;
    void ToggleDialog(uint32_t slot) override { Toggle(slot); }
    void CloseDialog(uint32_t slot) override { CloseIfOpen(slot); }
    bool IsDialogOpen(uint32_t slot) const override { return GetSlot(slot) != nullptr; }

private:
    // Empties the slot; a dialog whose procedure is running goes when it returns.
    void FreeSlot(uint32_t index);

    std::array<std::unique_ptr<CDialog>, kSlotCount> m_slots;
    std::array<DialogFactory, kSlotCount> m_classes{};
    HWND m_parentWindow = nullptr;
    HINSTANCE m_instance = nullptr;
};
