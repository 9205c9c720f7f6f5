#pragma once
// One graphic worn by a graphic object: the node grafted into the wearer's
// tree, the wearer's node it hangs on, its resource, the hide groups it
// hides and its own texture slots.

#include "core/Strings.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiNode.h"
#include "graphicobjects/data/TextureSlotBlock.h"

#include <cstdint>
#include <vector>

struct AttachmentRecord
{
    int32_t shaderId = 0;
    int32_t appliedShaderId = 0;
    int32_t reserved = 0;
    NiAVObjectPtr graftedNode;
    NiNodePtr parentNode;
    WString name;
    WString cast;
    std::vector<int32_t> hideList;
    TextureSlotBlock textures;
    bool changed = false;
    // Owned by the level-of-detail handling of animated objects; not
    // detached by DetachGraphic.
    bool managed = false;
    std::vector<NiObjectPtr> lodObjects;
};
