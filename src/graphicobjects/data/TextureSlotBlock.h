#pragma once
// The four requested textures of a graphic object or of one of its
// attachments (base texture, normal map, fur texture, dynamic texture), the
// textures applied before the last request until they are given back, the
// slot states and the model's own base texture.

#include "core/Strings.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/main/texture/NiTexture.h"

#include <array>
#include <cstdint>

struct TextureSlotBlock
{
    static constexpr uint32_t SlotCount = 4;
    // -1: the model's own texture or its named variant; 0 or more: the index
    // the requester used; any other negative value leaves the slot alone.
    static constexpr int32_t AutomaticState = -1;

    struct Record
    {
        WString name;
        WString cast;
    };

    std::array<Record, SlotCount> requested;
    std::array<Record, SlotCount> previous;
    std::array<int32_t, SlotCount> state{AutomaticState, AutomaticState, AutomaticState,
                                         AutomaticState};
    NiRefPtr<NiTexture> ownBaseTexture;
};
