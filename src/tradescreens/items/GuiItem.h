#pragma once
// The clickable item of the item grids (build menu, customise screen,
// inventory, shop). A button stands for a data record (folder and record
// name) and, optionally, for one live game object; queries ask the live object
// first and fall back to the record. The pictures and texts attached to a
// button belong to the owning screen's pools; Reset returns the button to its
// empty state so that a pool can hand it out again.

#include "core/Strings.h"
#include "gui/Condition.h"
#include "gui/WidgetsFwd.h"
#include "gui/widgets/AnimButton.h"

#include <cstdint>
#include <string_view>

class GameObjectPtr;
class GuiAppContainer;

class GuiItem : public gui::AnimButton
{
public:
    explicit GuiItem(int32_t sortKey = -1);

    // Drops controllers and children (deleting the owned ones), leaves the
    // parent, and clears every field.
    virtual void Reset();
    // The hover, press, selection and availability tweens. The button counts
    // as selected while the holder's name equals its own; without a holder
    // nothing is attached.
    virtual void AttachAnimations(const gui::Component* selectionHolder, int32_t appearDelay,
                                  float hoverScale, float pressScale, int32_t scaleSteps,
                                  int32_t fadeBackSteps);
    // The default controllers: AttachAnimations with the screen's item settings (appear after
    // "guiitemsshowing", scale by "guiitemsresizover" and "guiitemsresizepressed" over
    // "guiitemsresizetime"); only on a button that has no controllers yet.
    void AttachItemControllers(const gui::Component* selectionHolder,
                               const GuiAppContainer& screen);
    virtual bool IsUnique() const;
    virtual WString GetDescription() const;
    virtual WString GetTextIn(std::u16string_view section) const;
    virtual WString GetDisplayName() const;
    virtual int32_t GetPrice() const;
    virtual WString GetPriceText() const;
    virtual bool GetBuildIndex(uint32_t& index) const;
    virtual bool GetAttractiveness(float& value) const;
    virtual WString GetAttractivenessText() const;
    virtual void UpdateAttractivenessBar();
    virtual bool GetFlag(std::string_view name) const;
    virtual bool IsAvailable() const { return true; }
    virtual bool IsFlagged() const { return false; }
    // Build menu entries that open a sub-menu answer true.
    virtual bool HasSubItems() const { return false; }

    // Set once the appear delay has run; never cleared.
    bool IsReady() const { return m_ready; }

    // The item state: its low byte lets an animated icon run in the normal state, so a
    // selected item keeps animating; the high byte does the same for the mouse-over state.
    static constexpr int32_t kStateNormal = 256;
    static constexpr int32_t kStateSelected = 257;
    void SetItemState(int32_t state);
    int32_t GetItemState() const { return m_itemState; }

    gui::Component* selectionOverlay = nullptr;
    gui::Component* extraComponent = nullptr;
    gui::LifeBar* attractivenessBar = nullptr;
    gui::Component* valueComponent = nullptr;
    WString spareText;
    WString iconName;
    WString recordName;
    WString folderName;
    uint32_t objectId = 0;
    bool noPrice = false;
    int32_t sortKey = -1;

protected:
    // The tween set of AttachAnimations with the given availability test.
    void BuildAnimations(const gui::Component* selectionHolder, int32_t appearDelay,
                         float hoverScale, float pressScale, int32_t scaleSteps,
                         int32_t fadeBackSteps, const gui::Condition::Test& available);
    // The live object the button stands for, or an empty handle.
    GameObjectPtr FindLiveObject() const;

private:
    bool m_ready = false;
    int32_t m_itemState = kStateNormal;
};
