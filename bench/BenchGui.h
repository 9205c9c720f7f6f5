#pragma once
// The GUI's graphics for benchmarks: a renderer that only counts its draw
// calls and measures text in 8 x 16 glyphs, one texture every file name
// loads, and a manager of 1024 x 768 drawing through them.

#include "BenchLogFolder.h"
#include "core/SingletonRegistry.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiRenderer.h"
#include "graphics/gui/GuiTexture.h"
#include "graphics/gui/SpriteTransformPool.h"
#include "graphics/textures/TextureManager.h"
#include "gui/Manager.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"
#include "park/ParkServices.h"

#include <memory>

namespace benchgui {

// The keyword handles are the first keys of the hash-key cache that the
// program's start made, in their order. A cache made anew (after every
// service was destroyed) has to take them first again, before any other
// name, or lookups under a keyword miss every variable. False when another
// name got in first.
inline bool RestoreKeywordHandles()
{
    for (const KeywordHandleEntry& entry : kKeywordHandles)
    {
        if (MakeHashKey(entry.keyword) != *entry.handle)
        {
            return false;
        }
    }
    return true;
}

// Owned by the bench: its last release leaves it alive. Every name matches, so
// each lookup after the first load is one name comparison.
class BenchTexture final : public GuiTexture
{
public:
    mutable int64_t lookups = 0;

    void Release() override { DropReference(); }
    void OnDeviceLost(bool) override {}
    bool IsValid() const override { return true; }
    bool IsNamed(std::u16string_view) const override
    {
        ++lookups;
        return true;
    }
    int32_t GetWidth() const override { return 64; }
    int32_t GetHeight() const override { return 64; }
    bool IsOpaqueAt(int32_t, int32_t) const override { return true; }
    bool HasAlpha() const override { return true; }
    void Wrap(IDirect3DTexture9*) override {}
    IDirect3DTexture9* GetTexture() const override { return nullptr; }
};

class BenchTextures final : public TextureManager
{
public:
    BenchTexture texture;
    int64_t loads = 0;

    ~BenchTextures() override { Clear(); }
    GuiTexture* CreateTextureFromFile(std::u16string_view) override
    {
        ++loads;
        AddLoaded(&texture);
        return &texture;
    }
    GuiTexture* CreateSolidColorTexture(int32_t, int32_t, const NiColorA&) override
    {
        return CreateTexture();
    }
    GuiTexture* CreateTexture() override
    {
        texture.AddRef();
        AddCreated(&texture);
        return &texture;
    }
    int64_t Opens() const { return loads + texture.lookups; }
};

class CountingRenderer final : public GuiRenderer
{
public:
    int64_t draws = 0;

    void BeginRender() override {}
    void EndRender() override {}
    void DrawImage(const SpriteTransform*, GuiTexture*, const NiColorA&, const NiColorA&,
                   const GuiRect*) override
    {
        ++draws;
    }
    void DrawPolyline(const GuiPoint*, int32_t, const NiColorA&, float) override {}
    void DrawRectOutline(int32_t, int32_t, int32_t, int32_t, const NiColorA&, float) override {}
    const WString& GetFontName(int32_t) const override { return m_noName; }
    int32_t GetFontSize(int32_t) const override { return 0; }
    int32_t FindOrCreateFont(std::u16string_view, int32_t, uint32_t) override { return 0; }
    bool SelectFont(int32_t) override { return true; }
    int32_t GetCurrentFont() const override { return 0; }
    int32_t DrawText(const GuiRect&, const NiColorA&, uint32_t, std::u16string_view) override
    {
        ++draws;
        return 16;
    }
    // Glyphs of 8 x 16 pixels.
    void MeasureText(GuiRect& rect, std::u16string_view text, uint32_t) override
    {
        rect.right = rect.left + 8 * static_cast<int32_t>(text.size());
        rect.bottom = rect.top + 16;
    }
    void SetClipRect(int32_t, int32_t, int32_t, int32_t) override {}
    void ResetClipRect() override {}

private:
    WString m_noName;
};

struct CountingGraphics
{
    CountingRenderer renderer;
    BenchTextures textures;
    SpriteTransformPool transforms;
};

// A manager of 1024 x 768 drawing through the counting graphics, installed in
// the park services as the program's is. Its end stops the manager, destroys
// every service, the hash-key cache among them, then the manager, whose pool
// holds the rectangles of the screens' pictures, and hands the next run a
// cache that starts with the keyword handles.
struct BenchGui
{
    CountingGraphics graphics;
    std::unique_ptr<gui::Manager> manager = std::make_unique<gui::Manager>();

    BenchGui()
    {
        UseBenchLogFolder();
        GuiGraphics& services = GUIGRAPHICS();
        services.renderer = &graphics.renderer;
        services.textures = &graphics.textures;
        services.transforms = &graphics.transforms;
        manager->Initialize("Verdana", 0, 1024, 768);
        PARKSERVICES().gui = manager.get();
    }
    ~BenchGui()
    {
        PARKSERVICES().gui = nullptr;
        manager->Shutdown();
        SingletonRegistry::Instance().DestroyAll();
        manager.reset();
        GUIGRAPHICS() = GuiGraphics();
        RestoreKeywordHandles();
    }

    gui::Button* AddButton(gui::Container* parent, float x, float y, float width, float height)
    {
        auto* button = new gui::Button(parent);
        button->SetRelativeRect(x, y, width, height, true);
        auto* picture = new gui::Picture();
        picture->SetTexture(u"button.png", 0.0f, 0.0f, 1.0f, 1.0f);
        button->SetPicture(picture);
        picture->SetRelativeRect(0.0f, 0.0f, 1.0f, 1.0f, true);
        return button;
    }
};

} // namespace benchgui
