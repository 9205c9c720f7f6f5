#pragma once
// A sprite waiting to be placed into an atlas: its name and folder, its world
// size, and per variation the images of its stages. An image of the graphic
// resource registry holds one load of its resource until the sprite object
// goes away.

#include "core/Strings.h"
#include "engine/main/texture/NiTexture.h"

#include <vector>

struct SpriteImage
{
    // The image's pixels: a texture of the graphic resource registry.
    NiTexturePtr texture;
};

class SpriteObject
{
public:
    SpriteObject(WString name, WString folder, float size)
        : m_kName(std::move(name)), m_kFolder(std::move(folder)), m_fSize(size)
    {
    }
    ~SpriteObject();
    SpriteObject(const SpriteObject&) = delete;
    SpriteObject& operator=(const SpriteObject&) = delete;

    const WString& GetName() const { return m_kName; }
    const WString& GetFolder() const { return m_kFolder; }
    float GetSize() const { return m_fSize; }
    std::vector<std::vector<SpriteImage>>& GetVariations() { return m_kVariations; }
    // The registry resource (folder, name) is held until destruction.
    void HoldGraphicData() { m_bHoldsGraphicData = true; }

private:
    WString m_kName;
    WString m_kFolder;
    float m_fSize;
    std::vector<std::vector<SpriteImage>> m_kVariations;
    bool m_bHoldsGraphicData = false;
};
