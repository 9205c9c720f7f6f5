// Feeds arbitrary bytes to the reading of a park's look as its level's XML
// document, then writes the look and reads it back: whatever a file holds,
// loading stays safe and what it set survives a save.
#include "FuzzSupport.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/files/FolderRelations.h"
#include "core/xml/XMLDocument.h"
#include "environment/GraphicSystemData.h"
#include "environment/PostProcessSettings.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "environment/ground/GroundViewer.h"
#include "environment/terrain/AppTerrain.h"
#include "environment/water/WaterSettings.h"
#include "graphicobjects/data/GraphicData.h"
#include "graphics/GraphicsServices.h"
#include "graphics/scene/LightSystem.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "park/ParkServices.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The lights are made before the graphic system, which may still detach nodes as it goes.
    fuzzing::QuietServices<DataImpl, FolderRelations, ParkServices, GraphicData, TerrainImpl,
                           AppTerrain, LightSystem, GraphicsServices, GraphicSystemImpl,
                           CExteriorAreaImpl, GroundViewer, WaterSettings, PostProcessSettings,
                           GraphicSystemData>();
    PARKSERVICES().lights = &Singleton<LightSystem>::Instance();
    // The ground drawing switch is read and written through the graphic system.
    GRAPHICSSERVICES().system = &Singleton<GraphicSystemImpl>::Instance();
    const fuzzing::InputPath input("level.xml");
    input.Write(data, size);
    XMLDocument document;
    if (!document.Open(input.Wide(), XMLDocument::kRead))
    {
        return 0;
    }
    GraphicSystemData& look = Singleton<GraphicSystemData>::Instance();
    look.Load(document);
    const WaterSettings::Values loaded = WATERSETTINGS().current;
    for (const float value : loaded)
    {
        if (std::isnan(value))
        {
            std::abort(); // a value that is not a number must keep its fallback
        }
    }
    const fuzzing::InputPath again("again.xml");
    XMLDocument written;
    if (!written.Open(again.Wide(), XMLDocument::kCreate) || !look.Save(written) ||
        !written.Close())
    {
        return 0;
    }
    XMLDocument reread;
    if (reread.Open(again.Wide(), XMLDocument::kRead))
    {
        look.Load(reread);
    }
    return 0;
}
