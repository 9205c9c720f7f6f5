#pragma once
// One thing an item grid offers for the look of an object: an attachment
// record, an inventory item, or one of the object's textures or fur textures.

#include "core/Strings.h"

#include <cstdint>

struct CustomizeChoice
{
    WString recordName;
    WString folderName;
    // Empty: the path stands for the icon.
    WString iconName;
    // The applied object or the inventory item; 0 when none.
    uint32_t objectId = 0;
    // The TEXTURELIST or FURTEXTURELIST entry; -1 for attachments and items.
    int32_t textureIndex = -1;
    int32_t furTextureIndex = -1;
    // One of the object's default pieces, or its default texture.
    bool isDefault = false;

    // Folder name, a backslash, record name.
    WString Path() const { return folderName + u"\\" + recordName; }
};
