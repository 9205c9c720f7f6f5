#pragma once
// The Direct3D back end of the GUI renderer: text in cached D3DX fonts through
// a text sprite, pictures through a picture sprite with an additive colour,
// polylines and outlines through a line drawer. Consecutive draws of one kind
// share one begin/end pair of the object that draws them.

#include "graphics/gui/GuiRenderer.h"
#include "platform/d3d9/D3D9Types.h"
#include "platform/d3dx9/D3DX9Math.h"

#include <vector>

class IDirect3DDevice9;
class ID3DXFont;
class ID3DXLine;
class ID3DXSprite;

class GuiRendererDX : public GuiRenderer
{
public:
    enum BatchMode : uint8_t
    {
        kBatchNone = 0,
        kBatchText = 1,
        kBatchPicture = 2,
        kBatchLine = 4
    };

    GuiRendererDX() = default;
    ~GuiRendererDX() override;

    // Takes the device (not owned), saves its viewport, makes the default font
    // current and creates the sprites and the line drawer; true when all three exist.
    bool Initialize(IDirect3DDevice9* device, std::u16string_view face, int32_t size);
    // The screen height fonts are scaled by (768 lines keep their size).
    void SetScreenHeight(int32_t height) { m_iScreenHeight = height; }
    void OnLostDevice();
    void OnResetDevice();

    void BeginRender() override;
    void EndRender() override;
    void SetClipRect(int32_t x, int32_t y, int32_t width, int32_t height) override;
    void ResetClipRect() override;
    const WString& GetFontName(int32_t index) const override;
    int32_t GetFontSize(int32_t index) const override;
    int32_t FindOrCreateFont(std::u16string_view face, int32_t size, uint32_t style) override;
    bool SelectFont(int32_t index) override;
    int32_t GetCurrentFont() const override { return m_iCurrentFont; }
    int32_t DrawText(const GuiRect& rect, const NiColorA& color, uint32_t flags,
                     std::u16string_view text) override;
    void MeasureText(GuiRect& rect, std::u16string_view text, uint32_t flags) override;
    void DrawImage(const SpriteTransform* transform, GuiTexture* texture, const NiColorA& color,
                   const NiColorA& addColor, const GuiRect* source) override;
    void DrawPolyline(const GuiPoint* points, int32_t count, const NiColorA& color,
                      float width) override;
    void DrawRectOutline(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const NiColorA& color,
                         float width) override;

    BatchMode GetBatchMode() const { return m_eBatchMode; }
    // 0 for an index out of range.
    int32_t GetFontHeight(int32_t index) const;

private:
    struct FontEntry
    {
        WString face;
        int32_t size = 0;
        uint8_t style = 0;
        // The character height in pixels the font was asked for (negative).
        int32_t height = 0;
        ID3DXFont* font = nullptr;
    };

    void EndBatch();
    bool BeginLineBatch(float width);
    void CreateDrawers();
    void ReleaseDrawers();
    ID3DXFont* CurrentFont() const;

    IDirect3DDevice9* m_pkDevice = nullptr;
    D3DVIEWPORT9 m_kSavedViewport;
    BatchMode m_eBatchMode = kBatchNone;
    D3DCOLOR m_uiAddColor = 0;
    int32_t m_iCurrentFont = -1;
    ID3DXSprite* m_pkTextSprite = nullptr;
    ID3DXSprite* m_pkPictureSprite = nullptr;
    ID3DXLine* m_pkLine = nullptr;
    std::vector<FontEntry> m_kFonts;
    std::vector<D3DXVECTOR2> m_kPoints;
    float m_fLineWidth = 0.0f;
    bool m_bDeviceLost = false;
    int32_t m_iScreenHeight = 768;
};

// Created on first use; it sets GUIGRAPHICS().renderer.
GuiRendererDX& GUIRENDERERDX();
