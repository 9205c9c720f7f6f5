#pragma once
// A sprite waiting to be placed into an atlas: its name and folder, its world
// size, and per variation the images of its stages. An image of the graphic
// resource registry holds one load of its resource until the sprite object
// goes away. An object sprite holds, until it is released, the game object of
// its record and the graphic object it is drawn from.

#include "core/Strings.h"
#include "engine/main/texture/NiTexture.h"
#include "graphicobjects/GraphicObject.h"
#include "objects/GameObjectPtr.h"

#include <vector>

class GraphicsCoreLink;

struct SpriteImage
{
    // The image's pixels: a texture of the graphic resource registry, or the
    // render target an object was drawn into.
    NiTexturePtr texture;
    // Drawn images carry the magenta background that becomes transparent.
    bool rendered = false;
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

    // Makes the game object of the record and its graphic object and measures
    // the model; false, holding nothing, when the record cannot be made, has
    // no GRAPHIC or no graphic object can be built for it.
    bool Create(const WString& record, const WString& folder, GraphicsCoreLink& core);
    // Gives the game object and the graphic object back; the images stay.
    void Release();

    const WString& GetName() const { return m_kName; }
    const WString& GetFolder() const { return m_kFolder; }
    float GetSize() const { return m_fSize; }
    GameObject* GetGameObject() const { return m_spObject.Get(); }
    GraphicObject* GetGraphic() const { return m_spGraphic; }
    std::vector<std::vector<SpriteImage>>& GetVariations() { return m_kVariations; }
    // The registry resource (folder, name) is held until destruction.
    void HoldGraphicData() { m_bHoldsGraphicData = true; }

private:
    WString m_kName;
    WString m_kFolder;
    float m_fSize;
    std::vector<std::vector<SpriteImage>> m_kVariations;
    bool m_bHoldsGraphicData = false;
    GameObjectPtr m_spObject;
    GraphicObjectPtr m_spGraphic;
    GraphicsCoreLink* m_pkCore = nullptr;
};
