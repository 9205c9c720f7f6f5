#pragma once
// The graphic-data resources one owner has loaded, each given back exactly
// once: the registry counts every load of an existing entry, failed or not,
// so an owner that releases by name alone would unbalance the counts.

#include "core/Strings.h"
#include "engine/main/texture/NiTexture.h"

#include <string_view>
#include <vector>

class NiNode;

class GraphicResourceHold
{
public:
    GraphicResourceHold() = default;
    ~GraphicResourceHold() { ReleaseAll(); }
    GraphicResourceHold(const GraphicResourceHold&) = delete;
    GraphicResourceHold& operator=(const GraphicResourceHold&) = delete;

    // The texture of the entry, or null (nothing held) without one.
    NiTexturePtr LoadTexture(std::u16string_view cast, std::u16string_view name);
    // The scene root of the entry, or null; an entry that exists stays held
    // even when it cannot be loaded.
    NiNode* LoadScene(std::u16string_view cast, std::u16string_view name);
    // Gives back every load of that entry.
    void Release(std::u16string_view cast, std::u16string_view name);
    void ReleaseAll();
    bool Holds(std::u16string_view cast, std::u16string_view name) const;

private:
    struct Held
    {
        WString cast;
        WString name;
        bool texturesOnly = false;
    };
    std::vector<Held> m_kHeld;
};
