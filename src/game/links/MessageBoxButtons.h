#pragma once
// The button codes of the GUI's message boxes that the game's links pass and
// get back: Ok, Yes, No, and a place left without a button.

#include <cstdint>

struct MessageBoxButtons
{
    static constexpr int32_t kButtonOk = 0;
    static constexpr int32_t kButtonYes = 3;
    static constexpr int32_t kButtonNo = 4;
    static constexpr int32_t kNoButton = 11;
};
