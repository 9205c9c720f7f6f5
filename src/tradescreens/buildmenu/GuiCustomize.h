#pragma once
// The screen on which the player changes the look of the focused object: a
// grid of entries for the attachments it can take, its textures and fur
// textures (and for the avatar the food it can hold), with "attach" to apply
// the selected entry, "dettach" to take it off, "customize_big" to customise
// an applied attachment in turn and "back" to return to the object it hangs
// on. In an inventory mode (1 to 6 one category, 0 all) it lists the avatar's
// items instead and equips them. The selection survives refreshes and
// reopening by the selected entry's name, path and texture indices together:
// the name alone is "0" for every texture and unapplied attachment.

#include "core/Strings.h"
#include "gui/ObjectPool.h"
#include "gui/RelativeRect.h"
#include "gui/WidgetsFwd.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "objects/GameObjectPtr.h"
#include "screens/GuiAppContainer.h"
#include "tradescreens/buildmenu/CustomizeEntries.h"
#include "tradescreens/buildmenu/GuiCustomizeItem.h"
#include "tradescreens/items/EquippableStates.h"
#include "tradescreens/items/ItemButtonDressing.h"

#include <memory>
#include <vector>

class GuiCustomize : public GuiAppContainer
{
public:
    static constexpr size_t kPoolBlockSize = 100;
    static constexpr size_t kPlaceholderCount = 30;

    GuiCustomize();
    ~GuiCustomize() override;

    bool Init() override;
    // "equippablestates_<mode>" for every mode.
    bool ReadOwnStyle(DataRef& record) override;
    void OnShow() override;
    void OnHide() override;

    // Customises the focused object: shows the screen in the customise mode, or relists it
    // when it was shown in an inventory mode.
    void Open();
    // Shows the avatar's items of one inventory category (0: all of them).
    void OpenInventory(int32_t category);
    // The focus moved to another object while the screen is open.
    void OnSelectionChanged();
    void Refresh();

    void SelectItem(GuiCustomizeItem* entry);
    void ClearSelection();
    void UpdateButtons();
    void OnItemClicked(GuiCustomizeItem* entry);
    void OnItemDoubleClicked(GuiCustomizeItem* entry);
    void OnAttach();
    void OnDetach();
    void OnBack();
    // Customises the selected entry's applied object.
    void OnCustomizeSelected();

    // Whether the entry is on its target; a default piece not yet known by id is looked up
    // among the target's subordinates and its id kept.
    bool IsItemApplied(GuiCustomizeItem& entry) const;
    // An applied attachment whose object is no texture layer.
    bool IsItemCustomizable(const GuiCustomizeItem& entry) const;
    GuiCustomizeItem* FindItemByName(const WString& name) const;
    GuiCustomizeItem* FindTextureItem(int32_t index, bool fur) const;

    int32_t GetMode() const { return m_mode; }
    bool IsOpen() const { return m_open; }
    const std::vector<GuiCustomizeItem*>& GetEntries() const { return m_entries; }
    GuiCustomizeItem* GetSelected() const { return m_selected; }
    const WString& GetSelectedName() const;
    gui::Button* GetButton(std::u16string_view name) const;
    const gui::Text* GetItemNameText() const { return m_itemName; }
    const gui::Text* GetCaptionText() const { return m_caption; }
    gui::ScrollableContainer* GetGrid() const { return m_grid; }

private:
    // What identifies an entry across refreshes.
    struct SelectionKey
    {
        WString name;
        WString path;
        int32_t textureIndex = -1;
        int32_t furTextureIndex = -1;
        bool Matches(const GuiCustomizeItem& entry) const;
    };

    bool InitGrid();
    void CreatePlaceholders();
    void ReleaseItems();
    GuiCustomizeItem* TakeEntry(const CustomizeChoice& choice);
    void LayoutItems(const std::vector<GuiCustomizeItem*>& entries);
    void AddSmallCustomizeButton(GuiCustomizeItem& entry);
    gui::Picture* TakeFrame(const ItemButtonLook& look, const gui::RelativeRect& rect,
                            GuiCustomizeItem& entry);
    void UpdateAppliedFrames();
    void ShowSelected(GuiCustomizeItem& entry, bool selected);
    void Remember(const GuiCustomizeItem& entry);
    GuiCustomizeItem* FindRemembered(const SelectionKey& key) const;
    void UpdateColorPanel(GuiCustomizeItem& entry);
    void ApplyItem(uint32_t id);
    void RemoveItem(GuiCustomizeItem& entry);
    void EquipInventoryItem(uint32_t itemId, bool equip);
    // Selects the object and lists it afresh.
    void CustomizeObject(uint32_t id);
    GameObjectPtr FocusedObject() const;
    uint32_t GetItemTarget(uint32_t itemId) const;
    void SetButtonsEnabled(bool enabled);
    float ScrollPosition() const;

    int32_t m_mode = 0;
    bool m_open = false;
    gui::Text* m_itemName = nullptr;
    gui::Text* m_caption = nullptr;
    gui::Button* m_attach = nullptr;
    gui::Button* m_detach = nullptr;
    gui::Button* m_back = nullptr;
    gui::Button* m_exit = nullptr;
    gui::Button* m_customizeBig = nullptr;
    gui::ScrollableContainer* m_grid = nullptr;
    // Taken out of the layer: the look of the small customise buttons.
    std::unique_ptr<gui::Button> m_smallButtonTemplate;
    gui::RelativeRect m_smallButtonRect{0.0f, 0.0f, 1.0f, 1.0f};
    // The cell background and the selected frame; the applied frame has a look of its own.
    ItemButtonLook m_look;
    ItemButtonLook m_appliedLook;
    // Its name is the selected entry's name.
    std::unique_ptr<gui::Text> m_selectionHolder;
    SelectionKey m_remembered;
    GuiCustomizeItem* m_selected = nullptr;
    std::vector<GuiCustomizeItem*> m_entries;
    // Every pooled entry in the grid, placeholders included.
    std::vector<GuiCustomizeItem*> m_inGrid;
    EquippableStates m_equippableStates;
    // Entries, their icons, frames and small buttons are built once and reused.
    gui::ObjectPool<GuiCustomizeItem> m_entryPool{kPoolBlockSize};
    ItemButtonDressing m_parts{kPoolBlockSize};
    gui::ObjectPool<gui::Picture> m_framePool{kPoolBlockSize};
    gui::ObjectPool<gui::Button> m_buttonPool{kPoolBlockSize};
    CustomizeEntries m_listing;
};

// The customise screen, created on first use.
GuiCustomize& GUICUSTOMIZE();
