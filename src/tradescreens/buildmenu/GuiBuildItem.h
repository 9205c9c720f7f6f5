#pragma once
// The item button of the build menu and its sub-menu: a GuiItem that also
// knows whether it may be used, whether it stands for a group of further
// items and the record's secondary ordering value.

#include "tradescreens/buildmenu/BuildItemRecord.h"
#include "tradescreens/items/GuiItem.h"

class GuiBuildItem : public GuiItem
{
public:
    // Everything GuiItem's Reset clears, and the attractiveness bar; the button becomes
    // available and loses its record's name and build index. The group flag and sort value stay
    // until the next copy.
    void Reset() override;
    bool IsAvailable() const override { return available; }
    bool HasSubItems() const override { return hasSubItems; }

    // Copies the record's fields; the widget name becomes the record name.
    void CopyFrom(const BuildItemRecord& record);
    // The record a provider is told about: name, record, folder and availability of the
    // button, no sub-items, sex 2, build index none and sort value 1.
    BuildItemRecord ToRecord(uint32_t withObjectId) const;

    // The record's display name; the icon stands in when iconName is empty.
    WString itemName;
    uint32_t buildIndex = BuildItemRecord::kNoBuildIndex;
    float sortValue = 1.0f;
    bool available = true;
    bool hasSubItems = false;
};
