#pragma once
// A texture of the texture manager, as the GUI and the manager's lists see it:
// the base of `ManagedTexture`. It is counted: the manager and every holder of
// a handed-out pointer own one reference, and the last `Release` deletes it.

#include "graphics/gui/GuiRect.h"

#include <cstdint>
#include <string_view>

class IDirect3DTexture9;
struct SpriteTransform;

class GuiTexture
{
public:
    GuiTexture() = default;
    virtual ~GuiTexture() = default;
    GuiTexture(const GuiTexture&) = delete;
    GuiTexture& operator=(const GuiTexture&) = delete;

    // Drops one reference; the last one deletes the texture.
    virtual void Release();
    void AddRef() { ++m_iRefCount; }
    int32_t GetRefCount() const { return m_iRefCount; }

    virtual void OnDeviceLost(bool lost) = 0;
    virtual bool IsValid() const = 0;
    virtual bool Reload() { return false; }
    // The whole file name equals the name.
    virtual bool IsNamed(std::u16string_view name) const = 0;
    // The file it was loaded from; empty for a texture made in memory.
    virtual std::u16string_view GetFileName() const { return {}; }
    virtual int32_t GetWidth() const = 0;
    virtual int32_t GetHeight() const = 0;

    // Place the drawn part of the texture (the whole texture, or a part of
    // texel size width x height) on a screen rectangle: scaled to its size and
    // moved to its rounded origin; the third form also turns it by the angle
    // (radians, clockwise on the screen) about the rectangle's centre.
    virtual void PlaceSprite(SpriteTransform& transform, const GuiRect& screen) const;
    virtual void PlaceSprite(SpriteTransform& transform, const GuiRect& screen, int32_t texelWidth,
                             int32_t texelHeight) const;
    virtual void PlaceRotatedSprite(SpriteTransform& transform, const GuiRect& screen,
                                    float angle) const;

    // False outside the texture and where the texel is transparent.
    virtual bool IsOpaqueAt(int32_t x, int32_t y) const = 0;
    // Some texel has a non-zero alpha.
    virtual bool HasAlpha() const = 0;
    // Shows a texture made elsewhere, which stays its maker's.
    virtual void Wrap(IDirect3DTexture9* texture) = 0;
    virtual IDirect3DTexture9* GetTexture() const = 0;
    virtual uint32_t GetMemorySize() const { return 0; }

protected:
    // Drops one reference and returns how many are left.
    int32_t DropReference() { return m_iRefCount > 0 ? --m_iRefCount : 0; }

private:
    int32_t m_iRefCount = 1;
};
