#include "graphicobjects/GraphicObjectsInstaller.h"

#include "app/Application.h"
#include "app/FrameServices.h"
#include "app/services/ServiceInstaller.h"
#include "graphicobjects/data/GraphicData.h"
#include "park/ParkServices.h"

void GraphicObjectsInstaller::Install(const Application& application)
{
    ServiceInstaller::Install(
        "GRAPHICDATA",
        [&application] {
            GraphicData& data = GRAPHICDATA();
            data.SetCastRoots(application.m_castPathList);
            const WString& quality = application.GetSettings().textureQuality;
            if (!quality.empty() && quality != u"none")
            {
                data.SetTextureQuality(quality);
            }
            PARKSERVICES().graphicData = &data;
            FRAMESERVICES().graphicData = &data;
            return data.Initialize(application.NeedsCastCheck());
        },
        [] {
            PARKSERVICES().graphicData = nullptr;
            FRAMESERVICES().graphicData = nullptr;
            GRAPHICDATA().Clear();
        });
}
