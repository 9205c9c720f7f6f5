#pragma once
// An entry of the customise screen: an attachment record, an inventory item,
// or one of the focused object's textures or fur textures. Its component name
// is the applied object's id in decimal ("0" while nothing is applied, and
// for every texture), so the name alone does not tell entries apart.

#include "gui/WidgetsFwd.h"
#include "tradescreens/items/GuiItem.h"

class GuiCustomizeItem : public GuiItem
{
public:
    void Reset() override;
    // Many buttons share the name "0" (every texture, every piece not applied): the
    // selected look follows the screen's selection, not the name.
    bool MatchesLinked() const override { return GetItemState() == kStateSelected; }
    // The entry's name in the text section "customize".
    WString GetDisplayName() const override;

    // Attachments and inventory items carry neither texture index.
    bool IsAttachment() const { return textureIndex < 0 && furTextureIndex < 0; }
    // Selects this entry and opens its applied object for customising, while the screen is
    // visible.
    void OnCustomizeClicked();

    // Shown while the entry is applied; from the screen's pool.
    gui::Picture* appliedFrame = nullptr;
    int32_t furTextureIndex = -1;
    int32_t textureIndex = -1;
    // One of the object's default pieces, or its default texture: it is never taken off.
    bool isDefault = false;
    // Folder name, a backslash, record name.
    WString path;
};
