#pragma once
// The front menu's inventory bar: one button per inventory category, each
// opening the inventory on its category or closing it when it already shows
// that one, and each usable only in the application states listed for it.

#include "screens/GuiAppContainer.h"

#include <memory>
#include <vector>

class GuiFrontMenuInventoryButton;

class GuiFrontMenuInventory : public GuiAppContainer
{
public:
    GuiFrontMenuInventory();
    ~GuiFrontMenuInventory() override;

    bool Init() override;

    // Enables each button exactly in its active states; run after every state change.
    void UpdateActiveStates();
    void OnCategoryClicked(int32_t category);

    const std::vector<std::unique_ptr<GuiFrontMenuInventoryButton>>& GetButtons() const
    {
        return m_buttons;
    }

private:
    std::vector<std::unique_ptr<GuiFrontMenuInventoryButton>> m_buttons;
};

GuiFrontMenuInventory& GUIFRONTMENUINVENTORY();
