#pragma once
// The loading screen built from the layout "loadscreen": a bar that grows by
// one step per reported loading step and a line of text naming the step.
// Loading code blocks the main loop, so the load bar runs the GUI update and
// the application's two frame callbacks itself at every change. It serves
// the application's load-bar link.

#include "app/FrameServices.h"
#include "gui/Container.h"

#include <functional>

namespace gui {

class Picture;
class Text;

class LoadBar final : public Container, public LoadBarLink
{
public:
    explicit LoadBar(Container* parent = nullptr);

    bool Initialize();
    void ShowWithText(int32_t maximum);
    void Increment(std::u16string_view parameter, std::u16string_view key) override;
    void SetLoadingText(std::u16string_view parameter, std::u16string_view key);
    void SetVersionText(std::u16string_view text) override;
    void UpdateBar();
    void Hide() override;

    bool IsRunning() const override { return IsShown(); }
    void Start(int steps) override { ShowWithText(steps); }

    void SetFrameCallbacks(std::function<void()> first, std::function<void()> second) override;

    Picture* GetBar() const { return m_bar; }
    Text* GetLoadingText() const { return m_loadingText; }
    int32_t GetStep() const { return m_step; }

protected:
    void ChildRemoved(const Component* child) override;

private:
    void RunFrameCallbacks();

    Container* m_screen = nullptr;
    Picture* m_bar = nullptr;
    Text* m_loadingText = nullptr;
    Text* m_versionText = nullptr;
    int32_t m_fullWidth = 0;
    int32_t m_fullHeight = 0;
    int32_t m_fullTextureWidth = 0;
    std::function<void()> m_firstFrame;
    std::function<void()> m_secondFrame;
    int32_t m_maximum = 0;
    int32_t m_step = 0;
    // The frames drawn since the current loading started, logged when it ends.
    int32_t m_framesDrawn = 0;
};

} // namespace gui
