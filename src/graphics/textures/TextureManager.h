#pragma once
// The base of the program-wide texture manager: textures loaded from files in
// list A, textures it made (solid colours, empty ones) in list B. Every
// pointer it hands out carries a reference that the holder gives back with
// `ReleaseTexture`; a texture leaves its list with its last reference, or with
// `Clear` when the manager goes, which frees it whoever still holds it.

#include "engine/main/math/NiColorA.h"

#include <cstdint>
#include <list>
#include <string_view>

class GuiTexture;

class TextureManager
{
public:
    TextureManager() = default;
    virtual ~TextureManager();
    TextureManager(const TextureManager&) = delete;
    TextureManager& operator=(const TextureManager&) = delete;

    // Releases every texture of both lists and empties them.
    virtual void Clear();
    // A texture of one colour, entered in list B; null on failure.
    virtual GuiTexture* CreateSolidColorTexture(int32_t width, int32_t height,
                                                const NiColorA& color) = 0;
    // A texture loaded from the file, entered in list A; null on failure.
    virtual GuiTexture* CreateTextureFromFile(std::u16string_view name) = 0;
    // An empty texture, entered in list B.
    virtual GuiTexture* CreateTexture() = 0;

    // Drops one reference of a listed texture; the node goes with the last one.
    void ReleaseTexture(GuiTexture* texture);
    void NotifyDeviceLost(bool lost);
    // The first texture of that whole file name, with a reference for the caller.
    GuiTexture* FindByName(std::u16string_view name);
    // As FindByName, or the file loaded when no texture has its name.
    GuiTexture* FindOrLoadTexture(std::u16string_view name);
    uint32_t GetTotalSize() const;

    const std::list<GuiTexture*>& GetLoaded() const { return m_kListA; }
    const std::list<GuiTexture*>& GetCreated() const { return m_kListB; }

protected:
    // The concrete manager enters what its creation operations made.
    void AddLoaded(GuiTexture* texture) { m_kListA.push_back(texture); }
    void AddCreated(GuiTexture* texture) { m_kListB.push_back(texture); }

private:
    bool m_bFlag = false;
    std::list<GuiTexture*> m_kListA;
    std::list<GuiTexture*> m_kListB;
};
