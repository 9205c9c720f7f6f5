/*
 * Holds two independent modes and a raw flags word, with plain accessors over them. The property
 * type comes from the template argument, and Fields(), defined in the source file, ties the
 * members to the shared field handling.
 */
#pragma once
// Where vertex colours go: ignored, emissive, or ambient and diffuse; and
// which lighting terms apply.

#include "engine/main/properties/NiTypedProperty.h"

#include <cstdint>

class NiVertexColorProperty
    : public NiTypedProperty<NiVertexColorProperty, NiProperty::VERTEX_COLOR>
{
    NI_DECLARE_FIELD_CLASS;

public:
    enum SourceVertexMode : uint32_t
    {
        SOURCE_IGNORE,
        SOURCE_EMISSIVE,
        SOURCE_AMB_DIFF,
        // Counts the modes above it and is not a mode itself; the setter stores what it is given
        // without a range check.
        SOURCE_MAX
    };
    enum LightingMode : uint32_t
    {
        LIGHTING_E,
        LIGHTING_E_A_D,
        LIGHTING_MAX
    };

    NiVertexColorProperty() = default;

    SourceVertexMode GetSourceMode() const { return m_eSource; }
    void SetSourceMode(SourceVertexMode mode) { m_eSource = mode; }
    LightingMode GetLightingMode() const { return m_eLighting; }
    void SetLightingMode(LightingMode mode) { m_eLighting = mode; }
    uint16_t GetFlags() const { return m_usFlags; }
    void SetFlags(uint16_t flags) { m_usFlags = flags; }

private:
    uint16_t m_usFlags = 0;
    // A new property ignores vertex colours and has all the lighting terms on.
    SourceVertexMode m_eSource = SOURCE_IGNORE;
    LightingMode m_eLighting = LIGHTING_E_A_D;
};

// Keeps including files from instantiating the base themselves, since Fields() has its body only
// in the source file.
extern template class NiFieldObject<NiVertexColorProperty, NiProperty>;

using NiVertexColorPropertyPtr = NiRefPtr<NiVertexColorProperty>;
