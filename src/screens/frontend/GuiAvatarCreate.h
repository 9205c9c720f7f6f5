#pragma once
// The new player's avatar: a fixed list of avatar models to browse, shown
// live at an entrance of the current location, a name typed in, and the
// start at the airport. The name becomes the user's file name, so no
// character that would make it a path is ever inserted into it.

#include "core/Strings.h"
#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"
#include "screens/ScreenSingleton.h"

#include <vector>

class GuiAvatarCreate final : public GuiAppContainer
{
public:
    static constexpr char16_t kLayer[] = u"avatarcreate";

    // An avatar model: its data folder and record, both lower-case.
    struct Model
    {
        WString folder;
        WString record;
    };

    GuiAvatarCreate();

    bool Init() override;
    // Rebuilds the shown avatar, then shows the screen unless it is on its way.
    void OnShow() override;
    WString GetAvatarName() const;
    void SetCurrentIndex(uint32_t index) { m_index = index; }
    uint32_t GetCurrentIndex() const { return m_index; }
    const std::vector<Model>& GetModels() const { return m_models; }

    void ShowAvatar();
    void OnPrevious();
    void OnNext();
    void OnBack();
    void OnContinue();
    void OnEditName();

private:
    void ReadModels();

    gui::Button* m_previous = nullptr;
    gui::Button* m_next = nullptr;
    gui::EditText* m_name = nullptr;
    std::vector<Model> m_models;
    uint32_t m_index = 0;
};

inline GuiAvatarCreate& GUIAVATARCREATE()
{
    return ScreenSingleton<GuiAvatarCreate>();
}
