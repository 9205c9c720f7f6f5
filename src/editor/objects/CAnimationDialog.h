#pragma once
// Picks an animation code for the object selected in the game and asks for
// it to be played; the game's timer event plays the pending request through
// PlayPendingAnimation until the target changes.

#include "editor/ResourceDialog.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

class CAnimationDialog final : public ResourceDialog<CAnimationDialog>
{
public:
    static constexpr WORD kResource = 105;
    static constexpr uint32_t kSlot = 5;
    static constexpr int kName = 1041;
    static constexpr int kCurrent = 1040;
    static constexpr int kList = 1037;
    static constexpr int kCode = 1038;
    static constexpr int kApply = 1035;
    static constexpr int kUpdate = 1043;
    static constexpr int kClose = 8;
    static constexpr int32_t kJumpCode = 146;
    static constexpr int32_t kStandCode = 110;
    static constexpr int32_t kDeadCode = 200;
    static constexpr int32_t kWaterDeadCode = 226;

    ~CAnimationDialog() override;

    // Plays the pending request on the target, once per timer event.
    void PlayPendingAnimation();

protected:
    HWND Create(HINSTANCE instance) override;
    int OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    int OnNotify(WPARAM wParam, LPARAM lParam) override;
    int OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    static LRESULT EditProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
    bool RefreshTarget();
    void FillAnimationList();
    void RequestAnimation(uint32_t code);
    void ShowCurrentAnimation();
    void SearchList();
    void SetCodeField(LRESULT entry);
    void OnReturnKey();
    // The code the field holds when its text is an unsigned number.
    bool ReadCodeField(uint32_t& code) const;

    static inline CAnimationDialog* s_subclassed = nullptr;

    int32_t m_requestedCode = 0;
    GameObjectPtr m_target;
    uint32_t m_targetId = 0;
    int m_focusControl = 0;
    WNDPROC m_editProcedure = nullptr;
    bool m_targetValid = false;
    bool m_pending = false;
};
