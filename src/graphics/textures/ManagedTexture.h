#pragma once
// A Direct3D texture of the texture manager: loaded from a file, filled with
// one colour, empty, or wrapping a texture made elsewhere. Textures outside the
// managed pool are released on device loss and made again after the reset.

#include "core/Strings.h"
#include "graphics/gui/GuiTexture.h"
#include "platform/d3d9/D3D9Types.h"

class ManagedTexture : public GuiTexture
{
public:
    enum State : int32_t
    {
        kEmpty = 0,
        kFromFile = 1,
        kSolidColor = 2,
        kWrapped = 3
    };

    // A new empty texture object with one reference.
    static ManagedTexture* Create();

    ~ManagedTexture() override;

    void OnDeviceLost(bool lost) override;
    bool IsValid() const override { return m_pkTexture != nullptr; }
    bool Reload() override;
    bool IsNamed(std::u16string_view name) const override { return m_kFileName == name; }
    std::u16string_view GetFileName() const override { return m_kFileName; }
    int32_t GetWidth() const override { return int32_t(m_kDesc.Width); }
    int32_t GetHeight() const override { return int32_t(m_kDesc.Height); }
    bool IsOpaqueAt(int32_t x, int32_t y) const override;
    bool HasAlpha() const override;
    void Wrap(IDirect3DTexture9* texture) override;
    IDirect3DTexture9* GetTexture() const override { return m_pkTexture; }
    uint32_t GetMemorySize() const override { return m_kDesc.Width * m_kDesc.Height * 4; }

    // Loads the file with the device of DXDEVICE(); false on any failure.
    bool LoadFromFile(std::u16string_view name);
    // Makes a managed A8R8G8B8 texture of that size filled with the colour.
    bool Fill(UINT width, UINT height, D3DCOLOR color);

    State GetState() const { return m_eState; }
    D3DCOLOR GetColor() const { return m_uiColor; }
    const D3DSURFACE_DESC& GetDesc() const { return m_kDesc; }

private:
    ManagedTexture() = default;
    void ReleaseTexture();
    // Calls the visitor with the alpha of each texel of level 0 until it
    // returns true; false when the level cannot be read in its format.
    template <class Visitor> bool VisitAlpha(const RECT& area, Visitor&& visitor) const;

    IDirect3DTexture9* m_pkTexture = nullptr;
    D3DSURFACE_DESC m_kDesc;
    WString m_kFileName;
    State m_eState = kEmpty;
    D3DCOLOR m_uiColor = 0;
};
