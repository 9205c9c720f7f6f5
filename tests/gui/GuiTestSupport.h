#pragma once
// Stand-ins for the graphics services the GUI draws through, and a fixture that
// gives each test a fresh manager of 800 x 600, installed in the park services
// unless a fake of the fixture fills that slot, and driven through the real
// event system. The renderer records its calls and measures text in 8 x
// 16 glyphs.

#include "app/FrameServices.h"
#include "app/events/EventData.h"
#include "app/events/EventSystem.h"
#include "core/Singleton.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiRenderer.h"
#include "graphics/gui/GuiTexture.h"
#include "graphics/gui/SpriteTransform.h"
#include "graphics/gui/SpriteTransformPool.h"
#include "graphics/gui/WrapGuiText.h"
#include "graphics/textures/TextureManager.h"
#include "gui/Manager.h"
#include "gui/dialogs/Console.h"
#include "gui/style/StdValues.h"
#include "gui/widgets/ToolTip.h"
#include "park/ParkServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace guitest {

constexpr int32_t kGlyphWidth = 8;
constexpr int32_t kGlyphHeight = 16;

struct DrawCall
{
    std::string kind; // "quad", "outline", "text", "viewport", "restore"
    GuiRect rect;
    NiColorA color;
    uint32_t flags = 0;
    std::u16string text;
    const GuiTexture* texture = nullptr;
    bool wholeTexture = true;
    const SpriteTransform* transform = nullptr;
};

class RecordingRenderer final : public GuiRenderer
{
public:
    std::vector<DrawCall> calls;
    std::vector<std::pair<std::u16string, int32_t>> fonts;
    int32_t selectedFont = 0;
    int begins = 0;
    int ends = 0;

    void BeginRender() override { ++begins; }
    void EndRender() override { ++ends; }
    void DrawImage(const SpriteTransform* transform, GuiTexture* texture, const NiColorA& color,
                   const NiColorA&, const GuiRect* texels) override
    {
        calls.push_back({"quad", texels ? *texels : GuiRect(), color, 0, u"", texture,
                         texels == nullptr, transform});
    }
    void DrawPolyline(const GuiPoint*, int32_t, const NiColorA& color, float) override
    {
        calls.push_back({"polyline", {}, color, 0, u""});
    }
    void DrawRectOutline(int32_t left, int32_t top, int32_t right, int32_t bottom,
                         const NiColorA& color, float) override
    {
        calls.push_back({"outline", {left, top, right, bottom}, color, 0, u""});
    }
    const WString& GetFontName(int32_t) const override { return m_noName; }
    int32_t GetFontSize(int32_t index) const override
    {
        return index >= 0 && size_t(index) < fonts.size() ? fonts[size_t(index)].second : 0;
    }
    int32_t FindOrCreateFont(std::u16string_view face, int32_t size, uint32_t) override
    {
        const std::pair<std::u16string, int32_t> key(face, size);
        const auto found = std::find(fonts.begin(), fonts.end(), key);
        if (found != fonts.end())
        {
            return static_cast<int32_t>(found - fonts.begin());
        }
        fonts.push_back(key);
        return static_cast<int32_t>(fonts.size() - 1);
    }
    bool SelectFont(int32_t index) override
    {
        selectedFont = index;
        return true;
    }
    int32_t GetCurrentFont() const override { return selectedFont; }
    int32_t DrawText(const GuiRect& rect, const NiColorA& color, uint32_t flags,
                     std::u16string_view text) override
    {
        calls.push_back({"text", rect, color, flags, std::u16string(text)});
        return kGlyphHeight;
    }
    // Glyphs of 8 x 16; wraps through the program's word wrapping.
    void MeasureText(GuiRect& rect, std::u16string_view text, uint32_t flags) override
    {
        WString wrapped(text);
        if (flags & kAlignFit)
        {
            WrapGuiText(wrapped, rect.right - rect.left, selectedFont);
        }
        int32_t lines = 1;
        size_t longest = 0;
        size_t current = 0;
        for (const char16_t c : wrapped)
        {
            if (c == u'\n')
            {
                ++lines;
                current = 0;
                continue;
            }
            longest = std::max(longest, ++current);
        }
        rect.right = rect.left + static_cast<int32_t>(longest) * kGlyphWidth;
        rect.bottom = rect.top + lines * kGlyphHeight;
    }
    void SetClipRect(int32_t x, int32_t y, int32_t width, int32_t height) override
    {
        calls.push_back({"viewport", {x, y, x + width, y + height}, NiColorA(), 0, u""});
    }
    void ResetClipRect() override { calls.push_back({"restore", {}, NiColorA(), 0, u""}); }

    size_t Count(const std::string& kind) const
    {
        return static_cast<size_t>(std::count_if(
            calls.begin(), calls.end(), [&](const DrawCall& c) { return c.kind == kind; }));
    }

private:
    WString m_noName;
};

// A texture whose opaque texels are given by a mask; reading outside it is a
// fault. The test owns it: its last release leaves it alive at count 0.
class MaskTexture final : public GuiTexture
{
public:
    MaskTexture(int32_t width, int32_t height, bool opaque = true)
        : m_width(width), m_height(height),
          mask(static_cast<size_t>(width) * static_cast<size_t>(height), opaque)
    {
    }
    void Release() override { DropReference(); }
    void OnDeviceLost(bool) override {}
    bool IsValid() const override { return valid; }
    bool Reload() override
    {
        ++reloads;
        valid = true;
        return true;
    }
    bool IsNamed(std::u16string_view name) const override { return name == path; }
    std::u16string_view GetFileName() const override { return path; }
    int32_t GetWidth() const override { return m_width; }
    int32_t GetHeight() const override { return m_height; }
    bool IsOpaqueAt(int32_t x, int32_t y) const override
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        {
            ADD_FAILURE() << "texel (" << x << ", " << y << ") read outside the texture";
            return false;
        }
        return mask[static_cast<size_t>(y * m_width + x)];
    }
    bool HasAlpha() const override { return true; }
    void Wrap(IDirect3DTexture9* texture) override { deviceTexture = texture; }
    IDirect3DTexture9* GetTexture() const override { return deviceTexture; }
    int References() const { return GetRefCount(); }

    int32_t m_width;
    int32_t m_height;
    std::vector<bool> mask;
    std::u16string path;
    IDirect3DTexture9* deviceTexture = nullptr;
    // A texture that is gone until Reload, which counts its calls.
    bool valid = true;
    int reloads = 0;
};

// The real manager's lists over textures the test owns.
class FakeTextureManager final : public TextureManager
{
public:
    // Files that "load"; paths are compared as given.
    std::map<std::u16string, std::unique_ptr<MaskTexture>> files;
    std::vector<std::unique_ptr<MaskTexture>> created;

    ~FakeTextureManager() override { Clear(); }

    // A file that loads; it holds no reference until it is loaded. Adding a
    // file again keeps the texture, which the manager may list already.
    MaskTexture* AddFile(const std::u16string& path, int32_t width, int32_t height)
    {
        auto& texture = files[path];
        if (!texture)
        {
            texture = std::make_unique<MaskTexture>(width, height);
            texture->path = path;
            texture->Release();
        }
        texture->m_width = width;
        texture->m_height = height;
        texture->mask.assign(static_cast<size_t>(width) * static_cast<size_t>(height), true);
        return texture.get();
    }
    GuiTexture* CreateTextureFromFile(std::u16string_view path) override
    {
        const auto found = files.find(std::u16string(path));
        if (found == files.end())
        {
            return nullptr;
        }
        found->second->AddRef();
        AddLoaded(found->second.get());
        return found->second.get();
    }
    GuiTexture* CreateSolidColorTexture(int32_t width, int32_t height, const NiColorA&) override
    {
        created.push_back(std::make_unique<MaskTexture>(width, height));
        AddCreated(created.back().get());
        return created.back().get();
    }
    GuiTexture* CreateTexture() override { return CreateSolidColorTexture(0, 0, NiColorA()); }
};

class RecordingCursor final : public CursorLink
{
public:
    std::vector<int> selected;
    void SetCursor(int kind, bool) override { selected.push_back(kind); }
    void SetRenderedCursor(bool) override {}
    void DrawRenderCursor(int32_t, int32_t) override {}
};

// Each test starts with a fresh event system, style defaults, tooltip and an
// initialised manager of 800 x 600.
class GuiTest : public ::testing::Test
{
protected:
    RecordingRenderer renderer;
    FakeTextureManager textures;
    SpriteTransformPool transforms;
    RecordingCursor cursor;
    std::optional<gui::Manager> guiManager;

    void SetUp() override
    {
        ResetServices();
        GuiGraphics& graphics = GUIGRAPHICS();
        graphics.renderer = &renderer;
        graphics.textures = &textures;
        graphics.transforms = &transforms;
        FRAMESERVICES().cursor = &cursor;
        // The first update only sets the event clock going.
        EVENTSYSTEM().Update(0.0f);
        StartGui();
        guiManager->Initialize("Verdana", 0, 800, 600);
    }

    void TearDown() override
    {
        ResetServices();
        GUIGRAPHICS() = GuiGraphics();
        FRAMESERVICES().cursor = nullptr;
    }

    // A fresh manager, not initialised.
    void StartGui()
    {
        StopGui();
        guiManager.emplace();
        if (!PARKSERVICES().gui)
        {
            PARKSERVICES().gui = &*guiManager;
        }
    }
    void StopGui()
    {
        if (guiManager && PARKSERVICES().gui == &*guiManager)
        {
            PARKSERVICES().gui = nullptr;
        }
        guiManager.reset();
    }

    void ResetServices()
    {
        StopGui();
        Singleton<gui::Console>::Destroy();
        Singleton<gui::ToolTip>::Destroy();
        Singleton<gui::StdValues>::Destroy();
        Singleton<EventSystem>::Destroy();
    }

    static gui::Manager& Gui() { return *gui::Manager::Find(); }

    // Posts one event and lets the event system dispatch it, without time passing.
    static void Post(int32_t type, int32_t key = 0, int32_t value = 0)
    {
        EventData event;
        event.type = type;
        event.key = key;
        event.value = value;
        EventSystem& events = EVENTSYSTEM();
        events.PostEvent(event);
        events.Update(events.GetCurrentTime());
    }
    static void MoveMouse(int32_t x, int32_t y) { Post(evtMouseMove, 0, (x & 0xFFFF) | (y << 16)); }
    static void PressLeft() { Post(evtKeyPress, kKeyMouseLeft); }
    static void ReleaseLeft() { Post(evtKeyRelease, kKeyMouseLeft); }
    static void ClickAt(int32_t x, int32_t y)
    {
        MoveMouse(x, y);
        PressLeft();
        ReleaseLeft();
    }
    // One timer event per tick.
    static void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Post(evtTimer);
        }
    }
};

// Records the GUI events fired on a widget, in order.
class EventLog
{
public:
    std::vector<int32_t> ids;

    void Watch(gui::Component& widget, const std::vector<int32_t>& events)
    {
        for (const int32_t id : events)
        {
            widget.AddHandler(id, [this, id] { ids.push_back(id); });
        }
    }
};

} // namespace guitest
