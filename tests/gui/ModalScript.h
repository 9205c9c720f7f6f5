#pragma once
// Plays steps inside modal loops: each step runs in the first frame of the
// next modal window that opens (a step may open a nested one, which runs the
// following step). A window that never closes fails the test after 200 frames.

#include "gui/Manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace guitest {

// The layer "messagebox": caption, text, three buttons with their captions, a close button.
inline constexpr char kMessageBoxLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
    "Text|messagebox|captiontext||10|10|280|20\n"
    "Text|messagebox|text||10|40|280|100\n"
    "Button|messagebox|button1||10|160|80|30\n"
    "Text|messagebox|button1text||10|160|80|30\n"
    "Button|messagebox|button2||110|160|80|30\n"
    "Text|messagebox|button2text||110|160|80|30\n"
    "Button|messagebox|button3||210|160|80|30\n"
    "Text|messagebox|button3text||210|160|80|30\n"
    "Button|messagebox|exit||280|0|20|20\n";

class ModalScript
{
public:
    void Play(std::vector<std::function<void()>> steps)
    {
        m_steps = std::move(steps);
        m_next = 0;
        m_frames = 0;
        gui::GUIMANAGER().SetApplicationCallbacks([] { return false; }, [this] { Frame(); });
    }
    void OnFirstFrame(std::function<void()> action) { Play({std::move(action)}); }

    static gui::Container* FrontModal()
    {
        const auto& modals = gui::GUIMANAGER().GetModals();
        return modals.empty() ? nullptr : modals.front();
    }

private:
    void Frame()
    {
        if (m_next < m_steps.size() && gui::GUIMANAGER().GetModals().size() == m_next + 1)
        {
            m_steps[m_next++]();
        }
        else if (++m_frames > 200)
        {
            ADD_FAILURE() << "the modal window never closed";
            gui::GUIMANAGER().EndModal();
        }
    }

    std::vector<std::function<void()>> m_steps;
    size_t m_next = 0;
    int m_frames = 0;
};

} // namespace guitest
