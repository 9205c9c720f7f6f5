#pragma once
// The users known to the user manager, one row each: picking a row makes its
// user active and shows that user's avatar, a user can be deleted after a
// question, and continue plays on where the user left. Every showing scans
// the user folder first, so a profile added on disk is listed.

#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"
#include "screens/ScreenSingleton.h"

#include <memory>

class GuiAvatarSelection final : public GuiAppContainer
{
public:
    using GuiAppContainer::Select;
    static constexpr char16_t kLayer[] = u"avatarselection";
    // The AI state that sends the guide of a newly picked avatar on its way.
    static constexpr int32_t kGuideArrivalState = 22;

    GuiAvatarSelection();
    ~GuiAvatarSelection() override;

    bool Init() override;
    void OnShow() override;
    void OnHide() override;

    void BuildList();
    void ClearSelection();
    void SelectUser(uint32_t id);
    void SelectRow(gui::Component* row);
    void OnBack();
    void OnContinue();
    void OnDelete();

    // The selected user's id in decimal; empty when nothing is selected.
    const WString& GetSelectedId() const;
    gui::ScrollableContainer* GetUserList() const { return m_list; }

private:
    void Select(const WString& idText, bool setGuideState);

    gui::Button* m_continue = nullptr;
    gui::Button* m_delete = nullptr;
    gui::ScrollableContainer* m_list = nullptr;
    gui::Picture* m_listBack = nullptr;
    gui::Text* m_listCaption = nullptr;
    // A row is selected when its name equals this holder's name.
    std::unique_ptr<gui::Text> m_selection;
};

inline GuiAvatarSelection& GUIAVATARSELECTION()
{
    return ScreenSingleton<GuiAvatarSelection>();
}
