#pragma once
// One row of the animal status window's feats tab: a trick the animal knows,
// with its icon and its trick level as a bar. A click selects the row.

#include "core/Strings.h"
#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"

#include <cstdint>

class GuiAnimalStatusFeatEntry : public GuiAppContainer
{
public:
    GuiAnimalStatusFeatEntry(uint32_t animalId, int32_t trickCode);

    bool Init() override;

    // False, with a log entry, when the animal is gone: the list must be built anew.
    bool Refresh();
    bool UpdateBar();
    void OnClicked();
    void ShowSelection(bool shown);
    WString GetName() const;
    WString GetDescription() const;
    // The icon of the trick: its keyword, with "train" put before one without it.
    static WString IconName(int32_t trickCode);

    uint32_t GetAnimalId() const { return m_animalId; }
    int32_t GetTrickCode() const { return m_trickCode; }
    gui::LifeBar* GetBar() const { return m_bar; }
    gui::Button* GetClickArea() const { return m_click; }
    gui::Picture* GetSelection() const { return m_selection; }

private:
    uint32_t m_animalId;
    int32_t m_trickCode;
    gui::Picture* m_selection = nullptr;
    gui::Picture* m_place = nullptr;
    gui::Picture* m_icon = nullptr;
    gui::Button* m_click = nullptr;
    gui::LifeBar* m_bar = nullptr;
};
