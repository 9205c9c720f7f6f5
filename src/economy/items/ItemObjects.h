#pragma once
// Creation and removal of the objects the inventory, the shop and the
// customisation make and discard: created active, facing the record's default
// direction; removed without a sale and without an undo record, so that an
// open build step cannot bring them back.

#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

GameObjectPtr CreateItemObject(const WString& recordName, const WString& folderName,
                               const NiPoint3& position = NiPoint3(0.0f, 0.0f, 0.0f));
void DiscardItemObject(uint32_t id);
