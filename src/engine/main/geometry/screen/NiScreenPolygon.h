#pragma once
// A flat polygon in screen space with its own property state; cameras draw
// their screen polygons after the scene.

#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/math/NiTexCoordPair.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/properties/NiPropertySet.h"
#include "engine/main/stream/NiFieldObject.h"

#include <memory>

class NiRenderer;

class NiScreenPolygon : public NiFieldObject<NiScreenPolygon, NiObject>
{
    NI_DECLARE_FIELD_CLASS;

public:
    // Copies the arrays; textures and colours may be null.
    NiScreenPolygon(uint16_t vertices, const NiPoint3* positions, const NiTexCoordPair* textures,
                    const NiColorA* colors);
    ~NiScreenPolygon() override;

    uint16_t GetVertexCount() const { return m_usVertices; }
    NiPoint3* GetVertices() const { return m_pkVertex.get(); }
    NiTexCoordPair* GetTextures() const { return m_pkTexture.get(); }
    NiColorA* GetColors() const { return m_pkColor.get(); }
    NiPropertySet* GetPropertyState() const { return m_spPropertyState; }
    void AttachProperty(NiProperty* property) { m_spPropertyState->SetProperty(property); }

    void Draw(NiRenderer* renderer);

    // The listed fields, then the property state: a copy gets its own, and
    // the file holds a link to each property that is not a default one.
    NiObject* CreateCopy(NiCloneContext& context) override;
    // Loading refuses a polygon of fewer than three vertices.
    NI_DECLARE_STREAM_METHODS;

protected:
    NiScreenPolygon();

    NiPropertySetPtr m_spPropertyState;
    uint16_t m_usVertices = 0;
    std::unique_ptr<NiPoint3[]> m_pkVertex;
    std::unique_ptr<NiTexCoordPair[]> m_pkTexture;
    std::unique_ptr<NiColorA[]> m_pkColor;
    // Reserved for the renderer.
    uint16_t m_usRendererValue = 0;
    uint32_t m_uiRendererData = 0;
};

extern template class NiFieldObject<NiScreenPolygon, NiObject>;

using NiScreenPolygonPtr = NiRefPtr<NiScreenPolygon>;
