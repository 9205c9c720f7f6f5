/*
 * Feeds SDL button events straight into SdlMouseDevice8, without a window or SDL's event queue,
 * and reads them back as buffered DirectInput data. The device has to be given its data format and
 * buffer size before it is acquired, and the events must arrive after that.
 */
#include "platform/dinput/SdlMouseDevice8.h"

#include <SDL.h>
#include <gtest/gtest.h>

TEST(SdlMouseDevice8, ButtonsComeInDirectInputOrder)
{
    SdlMouseDevice8* mouse = new SdlMouseDevice8(DIDEVICEINSTANCEA{});
    // This format has eight buttons; the smaller c_dfDIMouse has four and no place for X2, the
    // fifth.
    ASSERT_EQ(mouse->SetDataFormat(&c_dfDIMouse2), DI_OK);
    DIPROPDWORD size;
    // DirectInput devices start without a buffer, and 8 entries leave room for the five presses.
    size.dwData = 8;
    ASSERT_EQ(mouse->SetProperty(DIPROP_BUFFERSIZE, &size.diph), DI_OK);
    ASSERT_EQ(mouse->Acquire(), DI_OK);
    // SDL counts left, middle, right, X1, X2 from 1; DirectInput puts right
    // before middle.
    const struct
    {
        Uint8 button;
        DWORD offset;
    } cases[] = {{SDL_BUTTON_LEFT, DIMOFS_BUTTON0},
                 {SDL_BUTTON_RIGHT, DIMOFS_BUTTON0 + 1},
                 {SDL_BUTTON_MIDDLE, DIMOFS_BUTTON0 + 2},
                 {SDL_BUTTON_X1, DIMOFS_BUTTON0 + 3},
                 {SDL_BUTTON_X2, DIMOFS_BUTTON0 + 4}};
    for (const auto& c : cases)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = c.button;
        event.button.state = SDL_PRESSED;
        mouse->OnHostEvent(event);
    }
    DIDEVICEOBJECTDATA data[8];
    // Goes in as the room in data and comes back as the number of entries read.
    DWORD count = 8;
    ASSERT_EQ(mouse->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), data, &count, 0), DI_OK);
    ASSERT_EQ(count, std::size(cases));
    for (DWORD i = 0; i < count; ++i)
    {
        EXPECT_EQ(data[i].dwOfs, cases[i].offset) << int(cases[i].button);
        // DirectInput marks a pressed button by the high bit of the low byte.
        EXPECT_EQ(data[i].dwData, 0x80u);
    }
    mouse->Release();
}
