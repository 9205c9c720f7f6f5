/*
 * Packs the blend and test settings into one 16-bit word, with the test reference in a byte beside
 * it. The typed getters and setters all go through GetField and SetField with a mask and position
 * pair, so the layout is written down in one place. GetFlags and SetFlags pass the raw word.
 */
#pragma once
// Alpha blending and alpha testing.

#include "engine/main/properties/NiTypedProperty.h"

#include <cstdint>

class NiAlphaProperty : public NiTypedProperty<NiAlphaProperty, NiProperty::ALPHA>
{
    NI_DECLARE_FIELD_CLASS;

public:
    enum AlphaFunction : uint16_t
    {
        // These values are stored in the flags word, so inserting or reordering entries changes
        // the meaning of saved data. The field has four bits, room for 0 to 15.
        ALPHA_ONE,
        ALPHA_ZERO,
        ALPHA_SRCCOLOR,
        ALPHA_INVSRCCOLOR,
        ALPHA_DESTCOLOR,
        ALPHA_INVDESTCOLOR,
        ALPHA_SRCALPHA,
        ALPHA_INVSRCALPHA,
        ALPHA_DESTALPHA,
        ALPHA_INVDESTALPHA,
        ALPHA_SRCALPHASAT,
        ALPHA_MAX_MODES
    };
    // Also the order of the z-buffer property's test functions.
    enum TestFunction : uint16_t
    {
        // The eight functions, 0 to 7, fill their three bits exactly; a ninth would need a wider
        // field.
        TEST_ALWAYS,
        TEST_LESS,
        TEST_EQUAL,
        TEST_LESSEQUAL,
        TEST_GREATER,
        TEST_NOTEQUAL,
        TEST_GREATEREQUAL,
        TEST_NEVER,
        TEST_MAX_MODES
    };
    static const char* const ms_apcTestNames[TEST_MAX_MODES];

    NiAlphaProperty() = default;

    bool GetAlphaBlending() const { return GetField(BLEND_MASK, BLEND_POS) != 0; }
    void SetAlphaBlending(bool on) { SetField(BLEND_MASK, BLEND_POS, on ? 1 : 0); }
    AlphaFunction GetSrcBlendMode() const
    {
        return static_cast<AlphaFunction>(GetField(SRC_MASK, SRC_POS));
    }
    void SetSrcBlendMode(AlphaFunction mode) { SetField(SRC_MASK, SRC_POS, mode); }
    AlphaFunction GetDestBlendMode() const
    {
        return static_cast<AlphaFunction>(GetField(DEST_MASK, DEST_POS));
    }
    void SetDestBlendMode(AlphaFunction mode) { SetField(DEST_MASK, DEST_POS, mode); }
    bool GetAlphaTesting() const { return GetField(TEST_ENABLE_MASK, TEST_ENABLE_POS) != 0; }
    void SetAlphaTesting(bool on) { SetField(TEST_ENABLE_MASK, TEST_ENABLE_POS, on ? 1 : 0); }
    TestFunction GetTestMode() const
    {
        return static_cast<TestFunction>(GetField(TEST_MASK, TEST_POS));
    }
    void SetTestMode(TestFunction mode) { SetField(TEST_MASK, TEST_POS, mode); }
    bool GetNoSorter() const { return GetField(NOSORTER_MASK, NOSORTER_POS) != 0; }
    void SetNoSorter(bool on) { SetField(NOSORTER_MASK, NOSORTER_POS, on ? 1 : 0); }
    uint8_t GetTestRef() const { return m_ucTestRef; }
    void SetTestRef(uint8_t reference) { m_ucTestRef = reference; }
    uint16_t GetFlags() const { return m_usFlags; }
    // Replaces every setting in the word at once, including bits that no mask covers.
    void SetFlags(uint16_t flags) { m_usFlags = flags; }

private:
    // Each position is the lowest set bit of its mask, and the masks must not overlap. Together
    // they cover bits 0 to 13.
    static constexpr uint16_t BLEND_MASK = 0x0001, BLEND_POS = 0;
    static constexpr uint16_t SRC_MASK = 0x001E, SRC_POS = 1;
    static constexpr uint16_t DEST_MASK = 0x01E0, DEST_POS = 5;
    static constexpr uint16_t TEST_ENABLE_MASK = 0x0200, TEST_ENABLE_POS = 9;
    static constexpr uint16_t TEST_MASK = 0x1C00, TEST_POS = 10;
    static constexpr uint16_t NOSORTER_MASK = 0x2000, NOSORTER_POS = 13;

    uint16_t GetField(uint16_t mask, uint16_t pos) const
    {
        return static_cast<uint16_t>((m_usFlags & mask) >> pos);
    }
    void SetField(uint16_t mask, uint16_t pos, uint16_t value)
    {
        // Clears the field, then puts in the new value; bits too high for the mask are dropped.
        // ALPHA_INVSRCALPHA, 7, as destination becomes 7 << 5 = 0x00E0.
        m_usFlags = static_cast<uint16_t>((m_usFlags & ~mask) | ((value << pos) & mask));
    }

    // Blending and testing are off. Source is (0xEC & 0x1E) >> 1 = 6, ALPHA_SRCALPHA, and
    // destination is 0xE0 >> 5 = 7, ALPHA_INVSRCALPHA, so switching blending on gives ordinary
    // transparency.
    uint16_t m_usFlags = 0x00EC;
    uint8_t m_ucTestRef = 0;
};

// Keeps including files from instantiating the template implicitly; one source file must provide
// the instantiation.
extern template class NiFieldObject<NiAlphaProperty, NiProperty>;

using NiAlphaPropertyPtr = NiRefPtr<NiAlphaProperty>;
