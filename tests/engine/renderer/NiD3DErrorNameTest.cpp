/*
 * Checks a table of result codes against the names NiD3DErrorName returns, including codes that
 * must fall back to "UNKNOWN!".
 */
#include "engine/renderer/NiD3DErrorName.h"

#include <gtest/gtest.h>

TEST(NiD3DErrorName, NamesPublishedCodesAndNothingElse)
{
    struct Case
    {
        uint32_t code;
        const char* name;
    };
    // The last row differs from D3DERR_INVALIDCALL in the top bit alone, so the lookup has to
    // compare the whole code and not just its lower part.
    const Case cases[] = {
        {0x8876017C, "D3DERR_OUTOFVIDEOMEMORY"},
        {0x80004005, "E_FAIL"},
        {0x8007000E, "E_OUTOFMEMORY"},
        {0x80070057, "E_INVALIDARG"},
        {0x88760818, "D3DERR_WRONGTEXTUREFORMAT"},
        {0x8876081F, "D3DERR_UNSUPPORTEDFACTORVALUE"},
        {0x88760821, "D3DERR_CONFLICTINGRENDERSTATE"},
        {0x88760826, "D3DERR_CONFLICTINGTEXTUREPALETTE"},
        {0x88760868, "D3DERR_DEVICELOST"},
        {0x88760869, "D3DERR_DEVICENOTRESET"},
        {0x8876086C, "D3DERR_INVALIDCALL"},
        {0, "UNKNOWN!"},
        {0x88760820, "UNKNOWN!"}, // between two named codes
        {0x8876086D, "UNKNOWN!"}, // the driver's invalid call has no name here
        {0x0876086C, "UNKNOWN!"},
    };
    for (const Case& c : cases)
    {
        // Prints the code in hexadecimal on failure, as the table writes it.
        EXPECT_STREQ(NiD3DErrorName(c.code), c.name) << std::hex << c.code;
    }
}
