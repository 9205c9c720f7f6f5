/*
 * Keeps the dimmer beside the colours rather than multiplied into them, so the colour getters
 * return the values as they were set.
 */
#pragma once
// The base of the four lights: a dimmer and ambient, diffuse and specular
// colours.

#include "engine/main/math/NiColor.h"
#include "engine/main/scene/lights/NiDynamicEffect.h"
#include "engine/main/stream/NiFieldObject.h"

class NiLight : public NiFieldObject<NiLight, NiDynamicEffect>
{
    NI_DECLARE_ABSTRACT_FIELD_CLASS;

public:
    float GetDimmer() const { return m_fDimmer; }
    void SetDimmer(float dimmer) { m_fDimmer = dimmer; }
    const NiColor& GetAmbientColor() const { return m_kAmb; }
    void SetAmbientColor(const NiColor& color) { m_kAmb = color; }
    const NiColor& GetDiffuseColor() const { return m_kDiff; }
    void SetDiffuseColor(const NiColor& color) { m_kDiff = color; }
    const NiColor& GetSpecularColor() const { return m_kSpec; }
    void SetSpecularColor(const NiColor& color) { m_kSpec = color; }

protected:
    NiLight() = default;

private:
    float m_fDimmer = 1.0f;
    NiColor m_kAmb{1.0f, 1.0f, 1.0f};
    NiColor m_kDiff{1.0f, 1.0f, 1.0f};
    NiColor m_kSpec{1.0f, 1.0f, 1.0f};
};

// Stops includers from instantiating the base implicitly; one source file has to hold the explicit
// instantiation.
extern template class NiFieldObject<NiLight, NiDynamicEffect>;
