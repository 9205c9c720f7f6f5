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
    static constexpr uint32_t kSlotCount = 22;
    static constexpr uint32_t kOpener = 1;
    static constexpr uint32_t kReserved = 13;
    static constexpr uint32_t kWayEditor = 12;
    static constexpr uint32_t kAudio = 0;
    static constexpr uint32_t kWater = 4;
    static constexpr uint32_t kPostProcess = 3;
    static constexpr uint32_t kFog = 7;
    static constexpr uint32_t kAI = 11;
    static constexpr uint32_t kCameraEditor = 15;
    static constexpr uint32_t kTerrain = 17;
    static constexpr uint32_t kCurveCalculator = 21;
    static constexpr uint32_t kAnimation = 5;
    static constexpr uint32_t kObjectLoader = 6;
    static constexpr uint32_t kInventory = 8;
    static constexpr uint32_t kKontor = 9;
    static constexpr uint32_t kCustomizer = 10;
    static constexpr uint32_t kObjectSetEditor = 16;
    static constexpr uint32_t kLevelEditor = 20;
    static constexpr uint32_t kColor = 2;
    static constexpr uint32_t kWeather = 19;
    static constexpr uint32_t kDSItemList = 18;
    static constexpr uint32_t kDSEditor = 14;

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
