#pragma once
// The build menu as the in-game panels and bars open, switch and place it.

#include "core/Strings.h"
#include "gui/WidgetsFwd.h"

#include <cstdint>

class BuildMenuLink
{
public:
    // The menu's modes, one provider each; a mode is one of these bits.
    static constexpr int32_t kModeBuild = 1;
    static constexpr int32_t kModeBuy = 2;
    static constexpr int32_t kModeSell = 4;
    static constexpr int32_t kModeInventory = 8;
    static constexpr int32_t kModeCustomize = 16;

    virtual ~BuildMenuLink() = default;

    // Shown or being shown.
    virtual bool IsShown() const = 0;
    virtual bool IsHiding() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // The category of the current provider, or the menu's own one without a provider.
    virtual WString GetCategory() const = 0;
    virtual int32_t GetMode() const = 0;
    // Switches the provider for the mode; with refresh the lists are rebuilt.
    virtual void SetMode(int32_t mode, bool refresh) = 0;
    // Shows the category's items (showing the menu when it is hidden).
    virtual void SelectCategory(const WString& name, bool includeSubFolders,
                                bool groupSubFolders) = 0;
    // Selects the first item button when the menu is set up and lists any.
    virtual void SelectFirstItem() = 0;
    // Moves the menu so that its anchor widget lies on the locator; nothing while the menu
    // is not set up.
    virtual void PlaceAnchorOn(const gui::Component& locator) = 0;
};
