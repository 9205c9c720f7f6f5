#pragma once
// The shared form of the properties whose state is one flag bit (dithering,
// smooth shading, specular lighting, wireframe): a 16-bit flags word of which
// bit 0 counts. Derived lists FlagFields with the debug label of its bit.

#include "engine/main/properties/NiPropertyFields.h"
#include "engine/main/properties/NiTypedProperty.h"

#include <cstdint>
#include <tuple>

template <class Derived, uint32_t TypeCode>
class NiSingleFlagProperty : public NiTypedProperty<Derived, TypeCode>
{
public:
    uint16_t GetFlags() const { return m_usFlags; }
    void SetFlags(uint16_t flags) { m_usFlags = flags; }

protected:
    explicit NiSingleFlagProperty(uint16_t flags) : m_usFlags(flags) {}

    bool GetBit() const { return (m_usFlags & 1) != 0; }
    void SetBit(bool on)
    {
        m_usFlags = static_cast<uint16_t>(on ? (m_usFlags | 1) : (m_usFlags & ~1));
    }

    // The whole word is streamed and copied; only the bit is compared and
    // listed.
    static constexpr auto FlagFields(const char* label)
    {
        return std::tuple{
            NiLegacyFlagsField(&NiSingleFlagProperty::m_usFlags, &NiLegacyPropertyFlags<1>),
            NiViewField(&NiSingleFlagProperty::GetBit, label)};
    }

private:
    uint16_t m_usFlags;
};
