#pragma once
// Stand-ins for the graphics services the GUI draws through, and a fixture that
// gives each test a fresh manager of 800 x 600 driven through the real event
// system. The renderer records its calls and measures text in 8 x 16 glyphs.

#include "app/EventData.h"
#include "app/EventSystem.h"
#include "app/FrameServices.h"
#include "core/Singleton.h"
#include "gui/Console.h"
#include "gui/GuiGraphics.h"
#include "gui/GuiQuadStore.h"
#include "gui/GuiRenderer.h"
#include "gui/GuiTexture.h"
#include "gui/GuiTextureManager.h"
#include "gui/Manager.h"
#include "gui/StdValues.h"
#include "gui/ToolTip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace guitest {

constexpr int32_t kGlyphWidth = 8;
constexpr int32_t kGlyphHeight = 16;

struct DrawCall
{
    std::string kind; // "quad", "outline", "text", "viewport", "restore"
    gui::GuiRect rect;
    NiColorA color;
    uint32_t flags = 0;
    std::u16string text;
    const gui::GuiTexture* texture = nullptr;
    bool wholeTexture = true;
};

class RecordingRenderer final : public gui::GuiRenderer
{
public:
    std::vector<DrawCall> calls;
    std::vector<std::pair<std::string, int32_t>> fonts;
    int32_t selectedFont = 0;
    int begins = 0;
    int ends = 0;

    void BeginGui() override { ++begins; }
    void EndGui() override { ++ends; }
    void DrawQuad(gui::GuiTexture* texture, gui::QuadHandle, const NiColorA& color, const NiColorA&,
                  const gui::GuiRect* texels) override
    {
        calls.push_back(
            {"quad", texels ? *texels : gui::GuiRect(), color, 0, u"", texture, texels == nullptr});
    }
    void DrawOutline(int32_t left, int32_t top, int32_t right, int32_t bottom,
                     const NiColorA& color, float) override
    {
        calls.push_back({"outline", {left, top, right, bottom}, color, 0, u""});
    }
    int32_t GetFont(std::string_view face, int32_t size, uint32_t) override
    {
        const std::pair<std::string, int32_t> key(face, size);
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
    void DrawText(const gui::GuiRect& rect, const NiColorA& color, uint32_t flags,
                  std::u16string_view text) override
    {
        calls.push_back({"text", rect, color, flags, std::u16string(text)});
    }
    void MeasureText(gui::GuiRect& rect, std::u16string_view text, uint32_t flags) override
    {
        WString wrapped(text);
        if (flags & gui::kAlignFit)
        {
            WrapText(wrapped, rect.right - rect.left, selectedFont);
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
    void SetViewport(int32_t x, int32_t y, int32_t width, int32_t height) override
    {
        calls.push_back({"viewport", {x, y, x + width, y + height}, NiColorA(), 0, u""});
    }
    void RestoreViewport() override { calls.push_back({"restore", {}, NiColorA(), 0, u""}); }
    // Breaks at the last space of a line before the overflowing glyph, or at the glyph itself.
    void WrapText(WString& text, int32_t width, int32_t) override
    {
        const size_t perLine = static_cast<size_t>(std::max(width / kGlyphWidth, 1));
        size_t lineStart = 0;
        for (size_t i = 0; i < text.size(); ++i)
        {
            if (text[i] == u'\n')
            {
                lineStart = i + 1;
                continue;
            }
            if (i - lineStart < perLine)
            {
                continue;
            }
            const size_t space = text.rfind(u' ', i);
            if (space != WString::npos && space >= lineStart && space < i)
            {
                text[space] = u'\n';
                lineStart = space + 1;
            }
            else
            {
                text.insert(i, 1, u'\n');
                lineStart = i + 1;
            }
        }
    }

    size_t Count(const std::string& kind) const
    {
        return static_cast<size_t>(std::count_if(
            calls.begin(), calls.end(), [&](const DrawCall& c) { return c.kind == kind; }));
    }
};

// A texture whose opaque texels are given by a mask; reading outside it is a fault.
class MaskTexture final : public gui::GuiTexture
{
public:
    MaskTexture(int32_t width, int32_t height, bool opaque = true)
        : m_width(width), m_height(height),
          mask(static_cast<size_t>(width) * static_cast<size_t>(height), opaque)
    {
    }
    int32_t GetWidth() const override { return m_width; }
    int32_t GetHeight() const override { return m_height; }
    bool IsOpaque(int32_t x, int32_t y) const override
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        {
            ADD_FAILURE() << "texel (" << x << ", " << y << ") read outside the texture";
            return false;
        }
        return mask[static_cast<size_t>(y * m_width + x)];
    }
    void SetQuadTexelSize(gui::QuadHandle, int32_t, int32_t) override {}
    void SetDeviceTexture(uintptr_t texture) override { deviceTexture = texture; }

    int32_t m_width;
    int32_t m_height;
    std::vector<bool> mask;
    int references = 0;
    uintptr_t deviceTexture = 0;
};

class FakeTextureManager final : public gui::GuiTextureManager
{
public:
    // Files that "load"; paths are compared as given.
    std::map<std::u16string, std::unique_ptr<MaskTexture>> files;
    std::vector<std::unique_ptr<MaskTexture>> created;

    MaskTexture* AddFile(const std::u16string& path, int32_t width, int32_t height)
    {
        auto& texture = files[path];
        texture = std::make_unique<MaskTexture>(width, height);
        return texture.get();
    }
    gui::GuiTexture* FindOrLoadTexture(std::u16string_view path) override
    {
        const auto found = files.find(std::u16string(path));
        if (found == files.end())
        {
            return nullptr;
        }
        ++found->second->references;
        return found->second.get();
    }
    gui::GuiTexture* CreateTexture(int32_t width, int32_t height, const NiColorA&) override
    {
        created.push_back(std::make_unique<MaskTexture>(width, height));
        created.back()->references = 1;
        return created.back().get();
    }
    gui::GuiTexture* CreateEmptyTexture() override { return CreateTexture(0, 0, NiColorA()); }
    void ReleaseTexture(gui::GuiTexture* texture) override
    {
        --static_cast<MaskTexture*>(texture)->references;
    }
};

class CountingQuadStore final : public gui::GuiQuadStore
{
public:
    gui::QuadHandle CreateQuad() override
    {
        ++live;
        return ++last;
    }
    void ReleaseQuad(gui::QuadHandle) override { --live; }
    void PlaceQuad(gui::QuadHandle quad, float left, float top, float right, float bottom) override
    {
        placed[quad] = {static_cast<int32_t>(left), static_cast<int32_t>(top),
                        static_cast<int32_t>(right), static_cast<int32_t>(bottom)};
    }
    gui::QuadHandle last = 0;
    int live = 0;
    std::map<gui::QuadHandle, gui::GuiRect> placed;
};

class RecordingCursor final : public CursorLink
{
public:
    std::vector<int> selected;
    void SetCursor(int kind, bool) override { selected.push_back(kind); }
    void SetRenderedCursor(bool) override {}
};

// Each test starts with a fresh event system, style defaults, tooltip and an
// initialised manager of 800 x 600.
class GuiTest : public ::testing::Test
{
protected:
    RecordingRenderer renderer;
    FakeTextureManager textures;
    CountingQuadStore quads;
    RecordingCursor cursor;

    void SetUp() override
    {
        ResetServices();
        gui::GuiGraphics& graphics = gui::GUIGRAPHICS();
        graphics.renderer = &renderer;
        graphics.textures = &textures;
        graphics.quads = &quads;
        FRAMESERVICES().cursor = &cursor;
        // The first update only sets the event clock going.
        EVENTSYSTEM().Update(0.0f);
        gui::GUIMANAGER().Initialize("Verdana", 0, 800, 600);
    }

    void TearDown() override
    {
        ResetServices();
        gui::GUIGRAPHICS() = gui::GuiGraphics();
        FRAMESERVICES().cursor = nullptr;
    }

    static void ResetServices()
    {
        Singleton<gui::Manager>::Destroy();
        Singleton<gui::Console>::Destroy();
        Singleton<gui::ToolTip>::Destroy();
        Singleton<gui::StdValues>::Destroy();
        Singleton<EventSystem>::Destroy();
    }

    static gui::Manager& Gui() { return gui::GUIMANAGER(); }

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
