#pragma once
// Holds one texture of the graphic resource registry with exactly one load
// reference, and gives that reference back when it lets the texture go. A
// holder asked again and again for the same texture (a layer drawn every
// frame) takes its reference once.

#include "core/Strings.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/main/texture/NiTexture.h"

#include <string_view>

class GraphicDataTextureHolder
{
public:
    GraphicDataTextureHolder() = default;
    ~GraphicDataTextureHolder() { Release(); }
    GraphicDataTextureHolder(const GraphicDataTextureHolder&) = delete;
    GraphicDataTextureHolder& operator=(const GraphicDataTextureHolder&) = delete;

    // The texture (cast, name), or null when the registry has none; a
    // different texture held before is given back first.
    NiTexture* Acquire(std::u16string_view cast, std::u16string_view name);
    void Release();
    NiTexture* GetTexture() const { return m_spTexture; }

private:
    WString m_kCast;
    WString m_kName;
    NiRefPtr<NiTexture> m_spTexture;
};

// Puts the texture (cast, name), held by the holder, on the tree as
// SetTreeTexture does; false when there is no such texture.
class NiAVObject;
bool ApplyGraphicDataTexture(GraphicDataTextureHolder& holder, std::u16string_view cast,
                             std::u16string_view name, NiAVObject* tree, bool asShaderMap,
                             uint32_t texCoordSet, uint32_t shaderMapIndex);
