#include "app/BaseApplication.h"

#include "platform/win32/MessageBox.h"

namespace {
constexpr UINT kYesNoButtons = 0x00000004;
constexpr int kAnswerNo = 7;
} // namespace

void BaseApplication::QuitConfirmation(bool ask)
{
    if (m_running && ask &&
        MessageBoxA(nullptr, "Really want to quit?", "Quit?", kYesNoButtons) == kAnswerNo)
    {
        return;
    }
    Quit();
}

void BaseApplication::Quit()
{
    m_running = false;
    m_quit = true;
}

bool BaseApplication::BeginRunning()
{
    m_running = !m_quit;
    return m_running;
}
