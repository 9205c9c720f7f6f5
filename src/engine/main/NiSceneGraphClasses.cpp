/*
 * One table drives both directions here: it pairs each class name that can head a block in a NIF
 * file with the function that creates an object for it. Start-up walks the table to hand name and
 * function to NiSceneStream, and shutdown walks it again to take the names back. The registry
 * itself lives in NiSceneStream, so nothing here records whether the loaders are registered.
 */
#include "engine/main/NiSceneGraphClasses.h"

#include "engine/main/NiAmbientLight.h"
#include "engine/main/NiBSPNode.h"
#include "engine/main/NiBillboardNode.h"
#include "engine/main/NiBinaryExtraData.h"
#include "engine/main/NiBooleanExtraData.h"
#include "engine/main/NiCamera.h"
#include "engine/main/NiColorExtraData.h"
#include "engine/main/NiDefaultAVObjectPalette.h"
#include "engine/main/NiDirectionalLight.h"
#include "engine/main/NiFloatExtraData.h"
#include "engine/main/NiFloatsExtraData.h"
#include "engine/main/NiIntegerExtraData.h"
#include "engine/main/NiIntegersExtraData.h"
#include "engine/main/NiLODNode.h"
#include "engine/main/NiNode.h"
#include "engine/main/NiPointLight.h"
#include "engine/main/NiRangeLODData.h"
#include "engine/main/NiSceneStream.h"
#include "engine/main/NiScreenLODData.h"
#include "engine/main/NiScreenSpaceCamera.h"
#include "engine/main/NiSortAdjustNode.h"
#include "engine/main/NiSpotLight.h"
#include "engine/main/NiStringExtraData.h"
#include "engine/main/NiStringsExtraData.h"
#include "engine/main/NiSwitchNode.h"
#include "engine/main/NiSwitchStringExtraData.h"
#include "engine/main/NiTextureEffect.h"
#include "engine/main/NiVectorExtraData.h"
#include "engine/main/NiVertWeightsExtraData.h"

namespace {
// A row of the table; the name is the key, since unregistering passes nothing else.
struct ClassLoader
{
    // Points at a string literal, which lives for the whole run, so the pointer stays valid
    // however long the registry holds it.
    const char* m_pcName;
    NiSceneStream::CreateFunction m_pfnCreate;
};

// One row here is enough for a class to be both added and removed. Two names may share a function:
// NiNode::CreateObject stands in two rows, so NiCollisionSwitch gives an NiNode.
const ClassLoader ClassLoaders[] = {
    {"NiAmbientLight", &NiAmbientLight::CreateObject},
    {"NiDefaultAVObjectPalette", &NiDefaultAVObjectPalette::CreateObject},
    {"NiBillboardNode", &NiBillboardNode::CreateObject},
    {"NiBSPNode", &NiBSPNode::CreateObject},
    {"NiLODNode", &NiLODNode::CreateObject},
    {"NiRangeLODData", &NiRangeLODData::CreateObject},
    {"NiScreenLODData", &NiScreenLODData::CreateObject},
    {"NiSortAdjustNode", &NiSortAdjustNode::CreateObject},
    {"NiSwitchNode", &NiSwitchNode::CreateObject},
    {"NiBinaryExtraData", &NiBinaryExtraData::CreateObject},
    {"NiBooleanExtraData", &NiBooleanExtraData::CreateObject},
    {"NiColorExtraData", &NiColorExtraData::CreateObject},
    {"NiFloatExtraData", &NiFloatExtraData::CreateObject},
    {"NiFloatsExtraData", &NiFloatsExtraData::CreateObject},
    {"NiIntegerExtraData", &NiIntegerExtraData::CreateObject},
    {"NiIntegersExtraData", &NiIntegersExtraData::CreateObject},
    {"NiStringExtraData", &NiStringExtraData::CreateObject},
    {"NiStringsExtraData", &NiStringsExtraData::CreateObject},
    {"NiSwitchStringExtraData", &NiSwitchStringExtraData::CreateObject},
    {"NiVectorExtraData", &NiVectorExtraData::CreateObject},
    {"NiVertWeightsExtraData", &NiVertWeightsExtraData::CreateObject},
    {"NiCamera", &NiCamera::CreateObject},
    {"NiDirectionalLight", &NiDirectionalLight::CreateObject},
    {"NiNode", &NiNode::CreateObject},
    // Old files hold plain nodes under this name.
    {"NiCollisionSwitch", &NiNode::CreateObject},
    {"NiPointLight", &NiPointLight::CreateObject},
    {"NiScreenSpaceCamera", &NiScreenSpaceCamera::CreateObject},
    {"NiSpotLight", &NiSpotLight::CreateObject},
    {"NiTextureEffect", &NiTextureEffect::CreateObject},
};
} // namespace

void NiSceneGraphClasses::RegisterClassLoaders()
{
    for (const ClassLoader& loader : ClassLoaders)
    {
        NiSceneStream::RegisterClassLoader(loader.m_pcName, loader.m_pfnCreate);
    }
}

// Goes by name alone, so a second name for the same class needs its own call; NiCollisionSwitch
// has its own row and gets one.
void NiSceneGraphClasses::UnregisterClassLoaders()
{
    for (const ClassLoader& loader : ClassLoaders)
    {
        NiSceneStream::UnregisterClassLoader(loader.m_pcName);
    }
}
