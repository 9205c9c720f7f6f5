/*
 * Packs the two depth switches into one flags word and keeps the comparison function beside it.
 * The switch accessors work through masks and SetBit, so changing one switch leaves the other bits
 * alone.
 */
#pragma once
// Depth testing and depth writing.

#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiTypedProperty.h"

#include <cstdint>

class NiZBufferProperty : public NiTypedProperty<NiZBufferProperty, NiProperty::ZBUFFER>
{
    NI_DECLARE_FIELD_CLASS;

public:
    // The order of the alpha property's test functions.
    using TestFunction = NiAlphaProperty::TestFunction;

    NiZBufferProperty() = default;

    bool GetZBufferTest() const { return (m_usFlags & TEST_ENABLE_MASK) != 0; }
    void SetZBufferTest(bool on) { SetBit(TEST_ENABLE_MASK, on); }
    bool GetZBufferWrite() const { return (m_usFlags & WRITE_ENABLE_MASK) != 0; }
    void SetZBufferWrite(bool on) { SetBit(WRITE_ENABLE_MASK, on); }
    TestFunction GetTestFunction() const { return static_cast<TestFunction>(m_eTest); }
    void SetTestFunction(TestFunction test) { m_eTest = test; }
    uint16_t GetFlags() const { return m_usFlags; }

private:
    static constexpr uint16_t TEST_ENABLE_MASK = 0x0001;
    static constexpr uint16_t WRITE_ENABLE_MASK = 0x0002;

    // Sets or clears only the masked bit. With flags 3, turning writing off gives 3 & ~2 = 1, so
    // testing stays on. The cast is needed because the arithmetic is done in int.
    void SetBit(uint16_t mask, bool on)
    {
        m_usFlags = static_cast<uint16_t>(on ? (m_usFlags | mask) : (m_usFlags & ~mask));
    }

    // Both bits set: a new property tests and writes depth.
    uint16_t m_usFlags = 3;
    // Stored as a plain 32-bit number, which is why GetTestFunction casts it back to the enum.
    uint32_t m_eTest = NiAlphaProperty::TEST_LESSEQUAL;
};

extern template class NiFieldObject<NiZBufferProperty, NiProperty>;

using NiZBufferPropertyPtr = NiRefPtr<NiZBufferProperty>;
