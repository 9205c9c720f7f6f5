/*
 * Checks the view that shows a render texture in a picture on the screen. The view is a singleton
 * that ignores textures until Initialize has run; afterwards each SetTexture wraps the device
 * texture in a new interface texture and releases the previous one. Presses on its picture hide
 * it, and presses beside it go to the widgets behind.
 */
#include "GuiTestSupport.h"
#include "graphics/gui/GuiRenderTexture.h"
#include "gui/GuiKinds.h"
#include "gui/GuiTextureView.h"
#include "gui/widgets/Picture.h"

using gui::GuiTextureView;
using guitest::GuiTest;

namespace {

class FakeRenderTexture final : public GuiRenderTexture
{
public:
    // A device texture the view only passes on, never reads.
    explicit FakeRenderTexture(uintptr_t device)
        : m_device(reinterpret_cast<IDirect3DTexture9*>(device))
    {
    }
    IDirect3DTexture9* GetDeviceTexture() const override { return m_device; }

private:
    IDirect3DTexture9* m_device;
};

class TextureViewTest : public GuiTest
{
protected:
    // The view would otherwise outlive the test and reach the next one already initialised, where
    // nothing is expected before the set-up. It goes before the Gui's own teardown.
    void TearDown() override
    {
        Singleton<GuiTextureView>::Destroy();
        GuiTest::TearDown();
    }
};

TEST_F(TextureViewTest, EachTextureReplacesTheLastOne)
{
    GuiTextureView& view = gui::GUITEXTUREVIEW();
    EXPECT_EQ(&view, &gui::GUITEXTUREVIEW());
    const FakeRenderTexture reflection(7);
    view.SetTexture(&reflection);
    EXPECT_EQ(view.GetTexture(), nullptr) << "nothing before the set-up";
    ASSERT_TRUE(view.Initialize());
    // Initialize may create textures of its own, so the two made below are counted from here.
    const size_t before = textures.created.size();
    view.SetTexture(&reflection);
    const FakeRenderTexture shadow(9);
    view.SetTexture(&shadow);
    ASSERT_EQ(textures.created.size(), before + 2);
    // The list of created textures keeps the object, so its count can still be read after the last
    // reference is gone.
    EXPECT_EQ(textures.created[before]->References(), 0) << "the first texture went back";
    EXPECT_EQ(textures.created[before + 1]->References(), 1);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(textures.created[before + 1]->deviceTexture), 9u);
    EXPECT_EQ(view.GetPicture()->GetTexture(), textures.created[before + 1].get());
}

TEST_F(TextureViewTest, OnlyPressesOnThePictureHideTheView)
{
    GuiTextureView& view = gui::GUITEXTUREVIEW();
    view.Initialize();
    // With the alpha test off, a hit depends on the picture's rectangle and not on its pixels.
    view.GetPicture()->SetAlphaHitTest(false);
    view.Show();
    Ticks(15);
    auto* behind = new gui::Picture(&Gui());
    behind->SetAlphaHitTest(false);
    behind->SetPixelRect(0, 0, 100, 100, true);
    // The picture behind was created later, so the view has to be raised above it. The press at x
    // 700 misses that picture, which ends at 100; the one at x 10 lies on it.
    Gui().BringToFront(&view);
    guitest::EventLog presses;
    presses.Watch(*behind, {gui::EventOf(gui::GuiEvent::Press)});
    ClickAt(700, 50);
    EXPECT_TRUE(view.IsHiding());
    Ticks(15);
    view.Show();
    Ticks(15);
    ClickAt(10, 50);
    EXPECT_TRUE(view.IsShown()) << "a press beside the picture passes the view by";
    // Presses are queued, so the log may stay empty until the queue is flushed.
    Gui().FlushEvents();
    EXPECT_FALSE(presses.ids.empty()) << "and reaches the widget behind";
}

} // namespace
