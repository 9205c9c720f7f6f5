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

// The layer "texteditdialog": the message box's parts with an edit box.
inline constexpr char kEditLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
    "Picture|texteditdialog|texteditdialogback||0|0|300|200\n"
    "Text|texteditdialog|captiontext||10|10|280|20\n"
    "Text|texteditdialog|text||10|40|280|40\n"
    "EditText|texteditdialog|texteditbox||10|90|280|20\n"
    "Button|texteditdialog|button1||10|160|80|30\n"
    "Text|texteditdialog|button1text||10|160|80|30\n"
    "Button|texteditdialog|button2||110|160|80|30\n"
    "Text|texteditdialog|button2text||110|160|80|30\n"
    "Button|texteditdialog|button3||210|160|80|30\n"
    "Text|texteditdialog|button3text||210|160|80|30\n";

// The layer "loadsavemenu": caption, the four buttons, the name field and the scrolling list.
inline constexpr char kLoadSaveLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
    "Picture|loadsavemenu|loadsaveback||0|0|400|300\n"
    "Button|loadsavemenu|exit||380|0|20|20\n"
    "Text|loadsavemenu|captiontext||10|10|300|20\n"
    "Button|loadsavemenu|loadbutton||10|260|80|30\n"
    "Button|loadsavemenu|savebutton||100|260|80|30\n"
    "Button|loadsavemenu|cancelbutton||190|260|80|30\n"
    "Button|loadsavemenu|deletebutton||280|260|80|30\n"
    "Text|loadsavemenu|loadbuttontext||10|260|80|30\n"
    "EditText|loadsavemenu|filename||10|220|300|20\n"
    "ScrollableContainer|loadsavemenu|scrolltext||10|40|300|170\n"
    "Picture|loadsavemenu|scroll_top||320|40|20|20\n"
    "Picture|loadsavemenu|scroll_bottom||320|190|20|20\n"
    "Picture|loadsavemenu|scroll_back||320|40|20|170\n"
    "Picture|loadsavemenu|scroll_thumb||320|60|20|20\n";

class ModalScript
{
public:
    void Play(std::vector<std::function<void()>> steps)
    {
        m_steps = std::move(steps);
        m_next = 0;
        m_frames = 0;
        Gui().SetApplicationCallbacks([] { return false; }, [this] { Frame(); });
    }
    void OnFirstFrame(std::function<void()> action) { Play({std::move(action)}); }

    static gui::Container* FrontModal()
    {
        const auto& modals = Gui().GetModals();
        return modals.empty() ? nullptr : modals.front();
    }

private:
    // The fixture's manager.
    static gui::Manager& Gui() { return *gui::Manager::Find(); }

    void Frame()
    {
        if (m_next < m_steps.size() && Gui().GetModals().size() == m_next + 1)
        {
            m_steps[m_next++]();
        }
        else if (++m_frames > 200)
        {
            ADD_FAILURE() << "the modal window never closed";
            Gui().EndModal();
        }
    }

    std::vector<std::function<void()>> m_steps;
    size_t m_next = 0;
    int m_frames = 0;
};

} // namespace guitest
