#pragma once
// Turns small images into texture atlases for the billboards. Sprites are
// grouped in texture sets of one sprite size and shader; building a set
// places its sprites into atlas pages, compresses them to DXT3 and stores
// them as "BBTex_*.dds" files in the user folder, described by "sprites.def"
// there, so that a later start loads the atlases instead of building them.
// Everything read from "sprites.def" is checked against the sets and pages it
// names; a file that does not fit is refused and the caller rebuilds.

#include "core/Strings.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/texture/NiTexture.h"
#include "graphicobjects/sprites/SpriteInfo.h"
#include "graphicobjects/sprites/SpriteTextureSet.h"

#include <cstdint>
#include <memory>
#include <vector>

class GraphicsCoreLink;
class IDirect3DTexture9;
class NiDX9Renderer;
class NiRenderedTexture;
class SpriteAtlasLayout;
class XML;
class XMLLevel;

class SpriteRepository
{
public:
    static constexpr uint16_t kNoSprite = 0xFFFF;

    // Initialised when a renderer is given. The user folder ends in a backslash.
    SpriteRepository(NiDX9Renderer* renderer, GraphicsCoreLink* core, WString userFolder);
    ~SpriteRepository();
    SpriteRepository(const SpriteRepository&) = delete;
    SpriteRepository& operator=(const SpriteRepository&) = delete;

    // Frees every set and sprite; the repository is no longer initialised.
    void Clear();
    bool IsInitialised() const { return m_bInitialised; }
    const WString& GetFilePath() const { return m_kFilePath; }

    // The index of a new set, 0 (nothing added) for a size that is 0 or not a
    // power of two, or for a sprite larger than the page.
    uint16_t AddTextureSet(int32_t type, const WString& shaderName, uint32_t spriteSize,
                           uint16_t width, uint16_t height);
    // An object set (type 1) takes every data record of the folder that has the
    // key "billboard"; another set every texture of the registry cast. True
    // when the folder has a record or the cast an entry.
    bool AddFolder(uint16_t set, const WString& folder);
    // Adds the model of the record to an object set; false when the record
    // cannot be made or has no graphic.
    bool AddObjectSprite(uint16_t set, const WString& record, const WString& folder);
    // Adds a registry texture; refused when it does not load or does not fit
    // the set's sprite size.
    bool AddGraphicDataSprite(uint16_t set, const WString& name, const WString& cast);
    // Draws the pending objects of an object set, then places the set's
    // pending sprites into atlases.
    bool BuildSet(uint16_t set);
    // The width of a registry texture, loading it for the question; 0 when it
    // does not load.
    static uint32_t GetGraphicDataWidth(const WString& name, const WString& cast);

    void Save(int64_t newestFileTime);
    // True when "sprites.def" was read whole, fits together and is not older than the time.
    bool Load(int64_t newestFileTime);

    bool FindSprite(const WString& name, const WString& folder, uint16_t& index) const;
    const SpriteInfo* GetSpriteInfo(uint16_t sprite) const;
    float GetSpriteSize(uint16_t sprite) const;
    NiTexture* GetSpriteTexture(uint16_t sprite) const;
    NiTexture* GetSetTexture(uint16_t set, uint16_t texture) const;
    WString GetSetShaderName(uint16_t set) const;
    uint32_t GetSetCount() const { return uint32_t(m_kSets.size()); }
    uint32_t GetSetTextureCount(uint16_t set) const;
    int32_t GetSetType(uint16_t set) const;
    const WString& GetAtlasPath(uint16_t set, uint16_t texture) const;
    bool GetSpriteTexCoords(uint16_t sprite, uint32_t stage, float& uMin, float& vMin, float& uMax,
                            float& vMax) const;
    uint32_t GetMemoryUsage() const;
    NiCamera* GetCamera() const { return m_spCamera; }
    // Puts the camera before the object's graphic at the angle, so that the
    // object's size fills the view; false without a camera or graphic.
    bool PlaceSpriteCamera(const SpriteObject& sprite, float angle);

private:
    SpriteTextureSet* FindSet(uint16_t set) const;
    bool BuildAtlases(uint16_t setIndex);
    // Draws every variation and stage of the object into render textures.
    void RenderObjectImages(const SpriteTextureSet& set, SpriteObject& sprite);
    void RenderSpriteObject(SpriteObject& sprite, NiRenderedTexture* target, float angle,
                            float stage);
    // Lays out one page of sprites; false when its atlas cannot be made.
    bool BuildPage(uint16_t setIndex, const SpriteAtlasLayout& layout,
                   std::vector<std::unique_ptr<SpriteObject>>& sprites);
    // Copies a 32-bit image into the atlas at (x, y); X8 pixels become opaque.
    // With the colour key, the magenta background becomes transparent.
    static bool CopyIntoAtlas(IDirect3DTexture9* source, IDirect3DTexture9* atlas, uint32_t x,
                              uint32_t y, bool colourKey);
    bool StoreAtlas(SpriteTextureSet& set, IDirect3DTexture9* atlas, uint32_t page, uint32_t width,
                    uint32_t height);
    void WriteDefinitions(XML& xml, int64_t newestFileTime) const;
    bool ReadDefinitions(XML& xml, int64_t newestFileTime);
    bool ReadSprites(XML& xml, XMLLevel* infos);
    bool ReadSets(XML& xml, XMLLevel* sets);
    // The atlas file a stored name stands for: only "BBTex_*.dds" directly in the user folder.
    bool AtlasPathOf(const WString& storedName, WString& path) const;
    bool SpritesFitTheirAtlases() const;

    NiRefPtr<NiDX9Renderer> m_spRenderer;
    NiCameraPtr m_spCamera;
    GraphicsCoreLink* m_pkCore;
    WString m_kUserFolder;
    WString m_kFilePath;
    std::vector<std::unique_ptr<SpriteTextureSet>> m_kSets;
    std::vector<SpriteInfo> m_kSprites;
    // Numbers every atlas file this repository made, across sets.
    uint32_t m_uiAtlasCounter = 0;
    bool m_bInitialised = false;
};
