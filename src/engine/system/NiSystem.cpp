/*
 * Supplies the clock and the message box that the hook starts with.
 */
#include "engine/system/NiSystem.h"

#include "platform/win32/MessageBox.h"

#include <chrono>

const char* const NiSystemVersionString = "NiSystem Radavado Version 1.2.2.0";

float NiSecondsSinceStart()
{
    using Clock = std::chrono::steady_clock;
    // Set on the first call, before the second reading, so the first result is close to 0 and none
    // is negative.
    static const Clock::time_point start = Clock::now();
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    return static_cast<float>(elapsed.count());
}

int NiDefaultShowMessage(const char* text, const char* caption, unsigned int)
{
    MessageBoxA(nullptr, text, caption, MB_OK | MB_TOPMOST);
    return 0;
}

NiShowMessageFunction NiShowMessage = &NiDefaultShowMessage;
