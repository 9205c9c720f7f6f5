/*
 * Maps engine state numbers and values to Direct3D 9 ones with range checks, offsets and small
 * tables. The functions keep no state between calls, and where one returns a bool, the out value
 * counts only when that is true. ConvertTextureStageValue picks the rule by the engine's stage
 * state number and passes arguments, coordinate indices and transform flags to their own helpers.
 */
#include "engine/shaders/nsb/NSBStateConversion.h"

#include "platform/d3d9/D3D9States.h"

#include <initializer_list>

namespace {
// value + 1 for values up to last.
bool ShiftedByOne(uint32_t value, uint32_t last, uint32_t& out)
{
    // With last at 7, value 0 gives 1 and 7 gives 8, while 8 is refused and leaves out untouched.
    if (value > last)
    {
        return false;
    }
    out = value + 1;
    return true;
}

bool Unchanged(uint32_t value, uint32_t last, uint32_t& out)
{
    if (value > last)
    {
        return false;
    }
    out = value;
    return true;
}

bool IsOneOf(uint32_t value, std::initializer_list<uint32_t> values)
{
    for (uint32_t v : values)
    {
        if (v == value)
        {
            return true;
        }
    }
    return false;
}
} // namespace

bool NSBStateConversion::ConvertRenderStateValue(uint32_t state, uint32_t value, uint32_t& d3dValue)
{
    if (IsOneOf(state, {0, 1, 13, 86, 123}) || IsOneOf(state, {11, 12, 75, 120, 121, 122}))
    {
        return ShiftedByOne(value, 7, d3dValue);
    }
    if (IsOneOf(state, {5, 6, 139, 140}))
    {
        return ShiftedByOne(value, 12, d3dValue);
    }
    if (IsOneOf(state, {17, 141}))
    {
        return ShiftedByOne(value, 4, d3dValue);
    }
    if (IsOneOf(state, {9, 69, 70, 77}))
    {
        return ShiftedByOne(value, 2, d3dValue);
    }
    if (IsOneOf(state, {28, 65, 99}))
    {
        return Unchanged(value, 3, d3dValue);
    }
    if ((state >= 33 && state <= 40) || (state >= 130 && state <= 137))
    {
        // The engine's UV and W are swapped against Direct3D's.
        if (value > 7)
        {
            return false;
        }
        // Direct3D's wrap bits are U 1, V 2 and W 4, so U and V together are 3. Only 3 and 4 trade
        // places; the other values up to 7 pass as they are.
        d3dValue = value == 3 ? 4 : value == 4 ? 3 : value;
        return true;
    }
    if ((state >= 45 && state <= 52) || state == 73)
    {
        return Unchanged(value, 2, d3dValue);
    }
    if (state == 63 || state == 102)
    {
        return Unchanged(value, 1, d3dValue);
    }
    if (state == 66)
    {
        // Indexed by the engine value, with 0xFFFFFFFF marking a gap: 1, 3, 5 and 7 give 1, 2, 4
        // and 8, while 2, 4 and 6 are refused.
        static const uint32_t kIntervals[] = {0x80000000, 1, 0xFFFFFFFF, 2,
                                              0xFFFFFFFF, 4, 0xFFFFFFFF, 8};
        if (value > 7 || kIntervals[value] == 0xFFFFFFFF)
        {
            return false;
        }
        d3dValue = kIntervals[value];
        return true;
    }
    if (state == 67)
    {
        // Values 0 to 3 pass unchanged, 7 and 8 become 255 and 256, and 4 to 6 are refused like
        // those above 8.
        if (value <= 3)
        {
            d3dValue = value;
            return true;
        }
        if (value == 7 || value == 8)
        {
            d3dValue = value == 7 ? 255 : 256;
            return true;
        }
        return false;
    }
    if (state == 107 || state == 108)
    {
        // Written even for a refused value, so the caller has to go by the result alone.
        d3dValue = value;
        return IsOneOf(value, {1, 2, 3, 5});
    }
    if (IsOneOf(state, {19, 25, 76, 80, 84, 85, 88, 105, 106}))
    {
        return false;
    }
    // Any state not named above passes with its value unchanged, even an unknown number. The state
    // number itself therefore needs its own check, which TranslateRenderState makes first through
    // NSFStateNames.
    d3dValue = value;
    return true;
}

bool NSBStateConversion::GetD3DTextureStageState(uint32_t state, uint32_t& d3dState)
{
    // The position is the engine's state number, the same one ConvertTextureStageValue switches
    // on, so the order must not change. Position 9 has no counterpart, and numbers from 18 on fail
    // the size test.
    static const uint32_t kStates[] = {D3DTSS_COLOROP,       D3DTSS_COLORARG0,
                                       D3DTSS_COLORARG1,     D3DTSS_COLORARG2,
                                       D3DTSS_ALPHAOP,       D3DTSS_ALPHAARG0,
                                       D3DTSS_ALPHAARG1,     D3DTSS_ALPHAARG2,
                                       D3DTSS_RESULTARG,     0xFFFFFFFF,
                                       D3DTSS_BUMPENVMAT00,  D3DTSS_BUMPENVMAT01,
                                       D3DTSS_BUMPENVMAT10,  D3DTSS_BUMPENVMAT11,
                                       D3DTSS_BUMPENVLSCALE, D3DTSS_BUMPENVLOFFSET,
                                       D3DTSS_TEXCOORDINDEX, D3DTSS_TEXTURETRANSFORMFLAGS};
    if (state >= sizeof(kStates) / sizeof(kStates[0]) || kStates[state] == 0xFFFFFFFF)
    {
        return false;
    }
    d3dState = kStates[state];
    return true;
}

bool NSBStateConversion::ConvertTextureArgument(uint32_t value, uint32_t& d3dValue)
{
    // Has to be tested before the masking below, which would otherwise turn this value into an
    // ordinary argument with a flag.
    if (value == 0x7FFFFFFF)
    {
        return false;
    }
    static const uint32_t kArguments[] = {1, 0, 15, 4, 5, 2, 3};
    // The low 28 bits choose the argument and the two top bits are modifiers. 0x80000005 selects
    // entry 5, which is 2, and gains 0x10, giving 0x12: the complemented texture colour in
    // Direct3D. A selection above 6 falls back to 0.
    const uint32_t selection = value & 0x0FFFFFFF;
    d3dValue = selection < 7 ? kArguments[selection] : 0;
    if (value & 0x40000000)
    {
        d3dValue |= 0x20;
    }
    if (value & 0x80000000)
    {
        d3dValue |= 0x10;
    }
    return true;
}

uint32_t NSBStateConversion::ConvertTexCoordIndex(uint32_t value)
{
    const uint32_t index = value & 0x0FFFFFFF;
    const uint32_t mode = value >> 28;
    // Moves the mode from the top four bits to bit 16, where Direct3D expects it: 0x20000001
    // becomes 0x20001. Modes 0 and 5 to 15 are dropped and only the index remains.
    return mode >= 1 && mode <= 4 ? (mode << 16) | index : index;
}

bool NSBStateConversion::ConvertTextureTransformFlags(uint32_t value, uint32_t& d3dValue)
{
    // Sets aside the projection flag 0x100 to check the count: 0x103 passes whole, 0x105 is
    // refused. Other high bits stay in count and so are refused as well.
    const uint32_t count = value & ~0x100u;
    if (count > 4)
    {
        return false;
    }
    d3dValue = value;
    return true;
}

bool NSBStateConversion::ConvertTextureStageValue(uint32_t state, uint32_t value,
                                                  uint32_t& d3dValue)
{
    switch (state)
    {
    case 0:
    case 4:
        // Direct3D's texture operations run from 1 to 26, hence the last engine value of 25.
        return ShiftedByOne(value, 25, d3dValue);
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
        return ConvertTextureArgument(value, d3dValue);
    case 16:
        d3dValue = ConvertTexCoordIndex(value);
        return true;
    case 17:
        return ConvertTextureTransformFlags(value, d3dValue);
    default:
        // The bump mapping settings pass as raw bits, since Direct3D takes their floats packed in
        // a 32-bit value. State 9 and those above 17 are refused.
        if (state >= 10 && state <= 15)
        {
            d3dValue = value;
            return true;
        }
        return false;
    }
}

bool NSBStateConversion::ConvertSamplerValue(uint32_t state, uint32_t value, uint32_t& d3dValue)
{
    if (state <= 2)
    {
        return ShiftedByOne(value, 4, d3dValue);
    }
    if (state == 3 || (state >= 7 && state <= 12))
    {
        d3dValue = value;
        return true;
    }
    if (state >= 4 && state <= 6)
    {
        if (value <= 3)
        {
            d3dValue = value;
            return true;
        }
        // Direct3D 9 has no filter types 4 and 5, so the engine's 4 and 5 land on 6 and 7.
        if (value == 4 || value == 5)
        {
            d3dValue = value + 2;
            return true;
        }
    }
    return false;
}
