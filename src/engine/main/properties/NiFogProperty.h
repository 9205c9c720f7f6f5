/*
 * Packs the fog switch and the fog function into one 16-bit word and keeps depth and colour beside
 * it. Each setter of the packed word rewrites its own bits alone, so switching fog off and on
 * again keeps the chosen function.
 */
#pragma once
// Fog: on or off, its function, depth and colour.

#include "engine/main/math/NiColor.h"
#include "engine/main/properties/NiTypedProperty.h"

#include <cstdint>

class NiFogProperty : public NiTypedProperty<NiFogProperty, NiProperty::FOG>
{
    NI_DECLARE_FIELD_CLASS;

public:
    enum FogFunction : uint16_t
    {
        FOG_Z_LINEAR,
        FOG_RANGE_SQ,
        FOG_VERTEX_ALPHA,
        FOG_MAX_MODES
    };

    NiFogProperty() = default;

    bool GetFog() const { return (m_usFlags & FOG_MASK) != 0; }
    void SetFog(bool on)
    {
        m_usFlags = static_cast<uint16_t>(on ? (m_usFlags | FOG_MASK) : (m_usFlags & ~FOG_MASK));
    }
    FogFunction GetFogFunction() const
    {
        // Masks first, then shifts: a word of 5 (binary 101) means fog on, and (5 & 6) >> 1 gives
        // 2, FOG_VERTEX_ALPHA.
        return static_cast<FogFunction>((m_usFlags & FUNCTION_MASK) >> FUNCTION_POS);
    }
    void SetFogFunction(FogFunction function)
    {
        // The old function bits are cleared before the new ones go in; a bare OR would turn 1
        // followed by 2 into 3.
        m_usFlags = static_cast<uint16_t>((m_usFlags & ~FUNCTION_MASK) |
                                          ((function << FUNCTION_POS) & FUNCTION_MASK));
    }
    float GetDepth() const { return m_fDepth; }
    void SetDepth(float depth) { m_fDepth = depth; }
    const NiColor& GetFogColor() const { return m_kColor; }
    void SetFogColor(const NiColor& color) { m_kColor = color; }
    uint16_t GetFlags() const { return m_usFlags; }

private:
    static constexpr uint16_t FOG_MASK = 0x0001;
    static constexpr uint16_t FUNCTION_MASK = 0x0006;
    static constexpr uint16_t FUNCTION_POS = 1;

    uint16_t m_usFlags = 0;
    float m_fDepth = 1.0f;
    NiColor m_kColor;
};

extern template class NiFieldObject<NiFogProperty, NiProperty>;

using NiFogPropertyPtr = NiRefPtr<NiFogProperty>;
