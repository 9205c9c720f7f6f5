#pragma once
// The graphic data registry as its users reach it: through its park slot,
// which the composition root fills and the registry's stop empties.

#include "engine/main/object/NiRefPtr.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "park/ui/GraphicDataLink.h"

#include <cstdint>
#include <string_view>

// The registry, or null when it is not installed; the place (source and line)
// then reports it once.
GraphicDataLink* InstalledGraphicData(std::u16string_view source, uint32_t line);

// Releases a resource. Without a registry there is nothing to release: its stop
// unloaded every resource.
void ReleaseGraphicResource(std::u16string_view cast, std::u16string_view name, bool texturesOnly);

// A default texture of the registry (by its index); null without a registry,
// reported as above.
NiRefPtr<NiSourceTexture> DefaultGraphicTexture(uint32_t index, std::u16string_view source,
                                                uint32_t line);
