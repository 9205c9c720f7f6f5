/*
 * Puts the registry into the park and frame slots at once, then hands ServiceInstaller the steps
 * that start and stop it.
 */
#include "graphicobjects/GraphicObjectsInstaller.h"

#include "app/Application.h"
#include "app/FrameServices.h"
#include "app/services/ServiceInstaller.h"
#include "graphicobjects/data/GraphicData.h"
#include "park/ParkServices.h"

void GraphicObjectsInstaller::Install(const Application& application, GraphicData& data)
{
    // In the slot before its start, as the services started earlier may ask it already.
    PARKSERVICES().graphicData = &data;
    FRAMESERVICES().graphicData = &data;
    ServiceInstaller::Install(
        "GRAPHICDATA",
        [&application, &data] {
            // Cast roots and texture quality are set before Initialize runs; an empty or "none"
            // quality leaves the registry's own value.
            data.SetCastRoots(application.m_castPathList);
            const WString& quality = application.GetSettings().textureQuality;
            if (!quality.empty() && quality != u"none")
            {
                data.SetTextureQuality(quality);
            }
            return data.Initialize(application.NeedsCastCheck());
        },
        [&data] {
            // The slots are emptied first, so nobody finds a cleared registry through them.
            PARKSERVICES().graphicData = nullptr;
            FRAMESERVICES().graphicData = nullptr;
            data.Clear();
        });
}
