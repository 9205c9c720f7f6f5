#pragma once
// One row of the map selection's list: the level's name, its state icons
// (locked, unlocked, solved), the highlight shown while it is selected and
// the background of every second row. The screen creates and owns the parts.

#include "gui/Container.h"
#include "gui/WidgetsFwd.h"

#include <cstdint>

class GuiMapSelectionEntry final : public gui::Container
{
public:
    static constexpr uint32_t kUnlocked = 0x2;
    static constexpr uint32_t kSolved = 0x4;

    GuiMapSelectionEntry();

    // Locked shows while the level is not unlocked; unlocked and solved by the solved bit.
    void UpdateStateIcons();
    void SetStateBit(uint32_t bit, bool on);

    int32_t index = 0;
    uint32_t state = 0;
    gui::Picture* solvedIcon = nullptr;
    gui::Picture* lockedIcon = nullptr;
    gui::Picture* unlockedIcon = nullptr;
    gui::Text* nameText = nullptr;
    gui::Picture* selectedHighlight = nullptr;
    gui::Picture* background = nullptr;
};
