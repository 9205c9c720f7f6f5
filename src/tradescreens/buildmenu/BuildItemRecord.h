#pragma once
// One entry of a build-menu data provider's item list, which the menu copies
// into an item button.

#include "core/Strings.h"

#include <cstdint>

struct BuildItemRecord
{
    // A build index of all bits set: the record has none and sorts last.
    static constexpr uint32_t kNoBuildIndex = 0xFFFFFFFFu;

    BuildItemRecord() = default;
    BuildItemRecord(WString name, WString iconName, WString recordName, WString folderName,
                    uint32_t objectId, bool locked, bool hasSubItems, int32_t sex, bool extraFlag,
                    uint32_t buildIndex, float sortValue);

    // Identifies the entry within its provider.
    WString name;
    // Relative to the icon folder; the name stands in when empty.
    WString iconName;
    WString recordName;
    WString folderName;
    // An existing game object the entry stands for; 0 for none.
    uint32_t objectId = 0;
    uint32_t buildIndex = kNoBuildIndex;
    // The secondary ordering value.
    float sortValue = 1.0f;
    // Shown but not usable yet.
    bool locked = false;
    // A group: hovering it opens the sub-menu of its items.
    bool hasSubItems = false;
    bool extraFlag = false;
    // The animal's sex for the trade providers; 2 otherwise.
    int32_t sex = 2;
};
