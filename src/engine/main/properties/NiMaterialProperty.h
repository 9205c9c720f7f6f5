/*
 * Keeps the surface values of a material beside an index, a revision number and an opaque pointer
 * for the renderer. The setters store what they are given, without a range check. On destruction
 * the material is passed to the shared release callback, so that the renderer's data goes with it.
 */
#pragma once
// Surface colours, shininess and alpha; each material has an index of its own
// and data the renderer keeps for it.

#include "engine/main/math/NiColor.h"
#include "engine/main/properties/NiTypedProperty.h"

#include <cstdint>

class NiMaterialProperty : public NiTypedProperty<NiMaterialProperty, NiProperty::MATERIAL>
{
    NI_DECLARE_FIELD_CLASS;

public:
    // Installed by the current renderer: frees what it keeps for a material.
    using RendererDataRelease = void (*)(NiMaterialProperty* material);

    NiMaterialProperty();
    ~NiMaterialProperty() override;

    int32_t GetIndex() const { return m_iIndex; }
    const NiColor& GetAmbientColor() const { return m_kAmb; }
    void SetAmbientColor(const NiColor& color) { m_kAmb = color; }
    const NiColor& GetDiffuseColor() const { return m_kDiff; }
    void SetDiffuseColor(const NiColor& color) { m_kDiff = color; }
    const NiColor& GetSpecularColor() const { return m_kSpec; }
    void SetSpecularColor(const NiColor& color) { m_kSpec = color; }
    const NiColor& GetEmittance() const { return m_kEmit; }
    void SetEmittance(const NiColor& color) { m_kEmit = color; }
    float GetShineness() const { return m_fShine; }
    void SetShineness(float shine) { m_fShine = shine; }
    float GetAlpha() const { return m_fAlpha; }
    void SetAlpha(float alpha) { m_fAlpha = alpha; }
    uint32_t GetRevisionID() const { return m_uiRevID; }
    void SetRevisionID(uint32_t revision) { m_uiRevID = revision; }
    void* GetRendererData() const { return m_pvRendererData; }
    void SetRendererData(void* data) { m_pvRendererData = data; }

    // One callback serves all materials of the process; a null pointer turns the release step off.
    static void SetRendererDataRelease(RendererDataRelease release) { ms_pfnRelease = release; }

private:
    // Set by the constructor and left out of the field list, so a loaded material carries a number
    // of this run rather than one from the file.
    int32_t m_iIndex;
    NiColor m_kAmb{0.5f, 0.5f, 0.5f};
    NiColor m_kDiff{0.5f, 0.5f, 0.5f};
    NiColor m_kSpec;
    NiColor m_kEmit;
    float m_fShine = 4.0f;
    float m_fAlpha = 1.0f;
    // Changing a colour, the shininess or the alpha does not advance this; a caller does so
    // through SetRevisionID.
    uint32_t m_uiRevID = 1;
    // Owned by the renderer.
    void* m_pvRendererData = nullptr;

    static RendererDataRelease ms_pfnRelease;
};

extern template class NiFieldObject<NiMaterialProperty, NiProperty>;

using NiMaterialPropertyPtr = NiRefPtr<NiMaterialProperty>;
