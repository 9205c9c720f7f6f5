/*
 * Builds a screen-space rectangle as geometry data first, then wraps it in a geometry node that is
 * updated and refreshed before being handed out.
 */
#include "graphics/effects/ScreenQuad.h"

#include "engine/main/properties/NiTexturingProperty.h"

#include <memory>

NiRefPtr<NiScreenGeometry> CreateScreenQuad(uint32_t width, uint32_t height)
{
    auto* data = new NiScreenGeometryData;
    data->SetPixelAccurate(true);
    auto coordinates = std::make_unique<NiTexCoordPair[]>(4);
    coordinates[0] = {0.0f, 0.0f};
    coordinates[1] = {0.0f, 1.0f};
    coordinates[2] = {1.0f, 1.0f};
    coordinates[3] = {1.0f, 0.0f};
    data->AddRectangle(0.0f, 0.0f, float(width), float(height), nullptr, std::move(coordinates), 1);
    data->RebuildBuffers();
    NiRefPtr<NiScreenGeometry> quad = new NiScreenGeometry(data);
    quad->SetTranslate(NiPoint3(0.0f, 0.0f, 1.0f));
    quad->AttachProperty(new NiTexturingProperty);
    quad->Update(0.0f);
    // The texturing property has to be attached before this refresh to be part of the quad's
    // state.
    quad->RefreshPropertyStates();
    quad->RefreshEffectLists();
    return quad;
}
