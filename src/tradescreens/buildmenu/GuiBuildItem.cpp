/*
 * Carries a record's values into a pooled menu button and back out to the provider; the button's
 * available flag is the inverse of the record's locked flag in both directions.
 */
#include "tradescreens/buildmenu/GuiBuildItem.h"

void GuiBuildItem::Reset()
{
    GuiItem::Reset();
    // The bar went with the children (or back to its screen).
    attractivenessBar = nullptr;
    itemName.clear();
    buildIndex = BuildItemRecord::kNoBuildIndex;
    available = true;
}

void GuiBuildItem::CopyFrom(const BuildItemRecord& record)
{
    recordName = record.recordName;
    folderName = record.folderName;
    objectId = record.objectId;
    buildIndex = record.buildIndex;
    sortValue = record.sortValue;
    itemName = record.name;
    // An empty icon name leaves the button's own iconName as it was.
    if (!record.iconName.empty())
    {
        iconName = record.iconName;
    }
    available = !record.locked;
    hasSubItems = record.hasSubItems;
    SetName(record.recordName);
}

// The group flag, sort value and build index do not travel back.
BuildItemRecord GuiBuildItem::ToRecord(uint32_t withObjectId) const
{
    return BuildItemRecord(itemName, WString(), recordName, folderName, withObjectId, !available,
                           false, 2, false, BuildItemRecord::kNoBuildIndex, 1.0f);
}
