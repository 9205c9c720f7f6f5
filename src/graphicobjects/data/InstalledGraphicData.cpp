/*
 * Looks the registry up in its park slot on every call, so no pointer to it is kept here that
 * could outlast its stop.
 */
#include "graphicobjects/data/InstalledGraphicData.h"

#include "core/ServiceNotice.h"
#include "park/ParkServices.h"

GraphicDataLink* InstalledGraphicData(std::u16string_view source, uint32_t line)
{
    return AvailableOrReport(PARKSERVICES().graphicData, source, line, "GRAPHICDATA");
}

void ReleaseGraphicResource(std::u16string_view cast, std::u16string_view name, bool texturesOnly)
{
    // Reads the slot directly instead of through InstalledGraphicData, so that a release after the
    // registry's stop is not reported.
    if (GraphicDataLink* data = PARKSERVICES().graphicData)
    {
        data->ReleaseResource(cast, name, texturesOnly);
    }
}

NiRefPtr<NiSourceTexture> DefaultGraphicTexture(uint32_t index, std::u16string_view source,
                                                uint32_t line)
{
    const GraphicDataLink* data = InstalledGraphicData(source, line);
    return data ? data->GetDefaultTexture(index) : nullptr;
}
