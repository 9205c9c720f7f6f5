#include "engine/main/object/NiMainLibrary.h"

#include "engine/main/texture/NiSharedTextureTable.h"

#include "engine/main/extradata/NiBinaryExtraData.h"
#include "engine/main/extradata/NiBooleanExtraData.h"
#include "engine/main/extradata/NiColorExtraData.h"
#include "engine/main/extradata/NiExtraData.h"
#include "engine/main/extradata/NiFloatExtraData.h"
#include "engine/main/extradata/NiFloatsExtraData.h"
#include "engine/main/extradata/NiIntegerExtraData.h"
#include "engine/main/extradata/NiIntegersExtraData.h"
#include "engine/main/extradata/NiStringExtraData.h"
#include "engine/main/extradata/NiStringsExtraData.h"
#include "engine/main/extradata/NiSwitchStringExtraData.h"
#include "engine/main/extradata/NiVectorExtraData.h"
#include "engine/main/extradata/NiVertWeightsExtraData.h"
#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiLines.h"
#include "engine/main/geometry/NiLinesData.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/geometry/NiTriShapeDynamicData.h"
#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/geometry/NiTriStripsData.h"
#include "engine/main/geometry/particles/NiParticleMeshes.h"
#include "engine/main/geometry/particles/NiParticleMeshesData.h"
#include "engine/main/geometry/particles/NiParticles.h"
#include "engine/main/geometry/particles/NiParticlesData.h"
#include "engine/main/geometry/screen/NiScreenGeometry.h"
#include "engine/main/geometry/screen/NiScreenGeometryData.h"
#include "engine/main/geometry/screen/NiScreenPolygon.h"
#include "engine/main/geometry/skin/NiSkinData.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/geometry/skin/NiSkinPartition.h"
#include "engine/main/image/NiBltSource.h"
#include "engine/main/image/NiImageHandler.h"
#include "engine/main/image/NiPalette.h"
#include "engine/main/image/NiPixelData.h"
#include "engine/main/image/NiPixelLayout.h"
#include "engine/main/math/NiMath.h"
#include "engine/main/object/NiClassRecord.h"
#include "engine/main/object/NiTimeController.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiDitherProperty.h"
#include "engine/main/properties/NiFogProperty.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiRendererSpecificProperty.h"
#include "engine/main/properties/NiShadeProperty.h"
#include "engine/main/properties/NiSpecularProperty.h"
#include "engine/main/properties/NiStencilProperty.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/main/properties/NiWireframeProperty.h"
#include "engine/main/properties/NiZBufferProperty.h"
#include "engine/main/render/NiAlphaAccumulator.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiBSPNode.h"
#include "engine/main/scene/NiBillboardNode.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiDefaultAVObjectPalette.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiScreenSpaceCamera.h"
#include "engine/main/scene/NiSortAdjustNode.h"
#include "engine/main/scene/NiSwitchNode.h"
#include "engine/main/scene/lights/NiAmbientLight.h"
#include "engine/main/scene/lights/NiDirectionalLight.h"
#include "engine/main/scene/lights/NiPointLight.h"
#include "engine/main/scene/lights/NiSpotLight.h"
#include "engine/main/scene/lights/NiTextureEffect.h"
#include "engine/main/scene/lod/NiLODNode.h"
#include "engine/main/scene/lod/NiRangeLODData.h"
#include "engine/main/scene/lod/NiScreenLODData.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/main/texture/NiScreenTexture.h"
#include "engine/main/texture/NiSourceCubeMap.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/main/texture/NiTexture.h"
#include "engine/system/NiStaticDataRegistry.h"

#include <iterator>

namespace {
bool g_bStarted = false;

struct ClassLoader
{
    const char* m_pcName;
    NiSceneStream::CreateFunction m_pfnCreate;
};

// Every class a NIF file may name, in registration order. Older names load
// as today's classes and are written back under today's names.
const ClassLoader ClassLoaders[] = {
    {"NiAlphaAccumulator", &NiAlphaAccumulator::CreateObject},
    {"NiAlphaProperty", &NiAlphaProperty::CreateObject},
    {"NiAmbientLight", &NiAmbientLight::CreateObject},
    {"NiAutoNormalParticles", &NiParticles::CreateObject},
    {"NiAutoNormalParticlesData", &NiParticlesData::CreateObject},
    {"NiBillboardNode", &NiBillboardNode::CreateObject},
    {"NiBinaryExtraData", &NiBinaryExtraData::CreateObject},
    {"NiBltSource", &NiBltSource::CreateObject},
    {"NiBooleanExtraData", &NiBooleanExtraData::CreateObject},
    {"NiBSPNode", &NiBSPNode::CreateObject},
    {"NiCamera", &NiCamera::CreateObject},
    {"NiScreenSpaceCamera", &NiScreenSpaceCamera::CreateObject},
    {"NiClusterAccumulator", &NiAlphaAccumulator::CreateObject},
    {"NiCollisionSwitch", &NiNode::CreateObject},
    {"NiColorExtraData", &NiColorExtraData::CreateObject},
    {"NiDefaultAVObjectPalette", &NiDefaultAVObjectPalette::CreateObject},
    {"NiDirectionalLight", &NiDirectionalLight::CreateObject},
    {"NiDitherProperty", &NiDitherProperty::CreateObject},
    {"NiExtraData", &NiExtraData::CreateObject},
    {"NiFloatExtraData", &NiFloatExtraData::CreateObject},
    {"NiFloatsExtraData", &NiFloatsExtraData::CreateObject},
    {"NiFogProperty", &NiFogProperty::CreateObject},
    {"NiIntegerExtraData", &NiIntegerExtraData::CreateObject},
    {"NiIntegersExtraData", &NiIntegersExtraData::CreateObject},
    {"NiLODNode", &NiLODNode::CreateObject},
    {"NiLines", &NiLines::CreateObject},
    {"NiLinesData", &NiLinesData::CreateObject},
    {"NiMaterialProperty", &NiMaterialProperty::CreateObject},
    {"NiNode", &NiNode::CreateObject},
    {"NiPalette", &NiPalette::CreateObject},
    {"NiParticleMeshes", &NiParticleMeshes::CreateObject},
    {"NiParticleMeshesData", &NiParticleMeshesData::CreateObject},
    {"NiParticles", &NiParticles::CreateObject},
    {"NiParticlesData", &NiParticlesData::CreateObject},
    {"NiPixelData", &NiPixelData::CreateObject},
    {"NiPointLight", &NiPointLight::CreateObject},
    {"NiRangeLODData", &NiRangeLODData::CreateObject},
    {"NiRendererSpecificProperty", &NiRendererSpecificProperty::CreateObject},
    {"NiRotatingParticles", &NiParticles::CreateObject},
    {"NiRotatingParticlesData", &NiParticlesData::CreateRotatingObject},
    {"NiScreenLODData", &NiScreenLODData::CreateObject},
    {"NiScreenGeometry", &NiScreenGeometry::CreateObject},
    {"NiScreenGeometryData", &NiScreenGeometryData::CreateObject},
    {"NiScreenPolygon", &NiScreenPolygon::CreateObject},
    {"NiScreenTexture", &NiScreenTexture::CreateObject},
    {"NiShadeProperty", &NiShadeProperty::CreateObject},
    {"NiSkinData", &NiSkinData::CreateObject},
    {"NiSkinInstance", &NiSkinInstance::CreateObject},
    {"NiSkinPartition", &NiSkinPartition::CreateObject},
    {"NiSortAdjustNode", &NiSortAdjustNode::CreateObject},
    {"NiSourceTexture", &NiSourceTexture::CreateObject},
    {"NiSourceCubeMap", &NiSourceCubeMap::CreateObject},
    {"NiSpecularProperty", &NiSpecularProperty::CreateObject},
    {"NiSpotLight", &NiSpotLight::CreateObject},
    {"NiStencilProperty", &NiStencilProperty::CreateObject},
    {"NiStringExtraData", &NiStringExtraData::CreateObject},
    {"NiStringsExtraData", &NiStringsExtraData::CreateObject},
    {"NiSwitchNode", &NiSwitchNode::CreateObject},
    {"NiSwitchStringExtraData", &NiSwitchStringExtraData::CreateObject},
    {"NiTextureEffect", &NiTextureEffect::CreateObject},
    {"NiTexturingProperty", &NiTexturingProperty::CreateObject},
    {"NiTriShape", &NiTriShape::CreateObject},
    {"NiTriShapeData", &NiTriShapeData::CreateObject},
    {"NiTriShapeDynamicData", &NiTriShapeDynamicData::CreateObject},
    {"NiTriStrips", &NiTriStrips::CreateObject},
    {"NiTriStripsData", &NiTriStripsData::CreateObject},
    {"NiVectorExtraData", &NiVectorExtraData::CreateObject},
    {"NiVertexColorProperty", &NiVertexColorProperty::CreateObject},
    {"NiVertWeightsExtraData", &NiVertWeightsExtraData::CreateObject},
    {"NiWireframeProperty", &NiWireframeProperty::CreateObject},
    {"NiZBufferProperty", &NiZBufferProperty::CreateObject},
};

// The time controllers' volatile-target hook: a vertex controller bound to a
// geometry rewrites its data every frame, so the data becomes volatile.
void MarkGeometryDataVolatile(NiObjectNET* target)
{
    auto* geometry = NiDynamicCast<NiGeometry>(target);
    if (geometry && geometry->GetModelData())
    {
        geometry->GetModelData()->SetConsistency(NiGeometryData::VOLATILE);
    }
}

// The create function of each property type's default instance, in type
// order.
NiSceneStream::CreateFunction const DefaultPropertyCreators[] = {
    &NiAlphaProperty::CreateObject,
    &NiDitherProperty::CreateObject,
    &NiFogProperty::CreateObject,
    &NiMaterialProperty::CreateObject,
    &NiRendererSpecificProperty::CreateObject,
    &NiShadeProperty::CreateObject,
    &NiSpecularProperty::CreateObject,
    &NiStencilProperty::CreateObject,
    &NiTexturingProperty::CreateObject,
    &NiVertexColorProperty::CreateObject,
    &NiWireframeProperty::CreateObject,
    &NiZBufferProperty::CreateObject};
static_assert(std::size(DefaultPropertyCreators) == NiProperty::MAX_TYPES);
} // namespace

void NiMainLibrary::Register()
{
    NiStaticDataRegistry::SetHooks(&Startup, &Shutdown);
}

bool NiMainLibrary::IsStarted()
{
    return g_bStarted;
}

uint32_t NiMainLibrary::GetClassLoaderCount()
{
    return static_cast<uint32_t>(std::size(ClassLoaders));
}

const char* NiMainLibrary::GetClassLoaderName(uint32_t index)
{
    return index < GetClassLoaderCount() ? ClassLoaders[index].m_pcName : nullptr;
}

void NiMainLibrary::Startup()
{
    if (g_bStarted)
    {
        return;
    }
    g_bStarted = true;
    // The property types are numbered in start-up order.
    for (uint32_t type = 0; type < NiProperty::MAX_TYPES; ++type)
    {
        NiProperty::SetDefaultProperty(type,
                                       static_cast<NiProperty*>(DefaultPropertyCreators[type]()));
    }
    NiImageHandler::SetImageHandler(new NiImageHandler);

    NiSceneStream::CreateRegistry();
    for (const ClassLoader& loader : ClassLoaders)
    {
        NiSceneStream::RegisterClassLoader(loader.m_pcName, loader.m_pfnCreate);
    }

    NiScreenGeometryData::CreatePolygonPool();
    NiTexture::SetErrorImageLayout(NiPixelLayout::RGBA32);
    // A texture shared by name may come from an earlier load, not only this one.
    NiSharedTextureTable::SetGlobalSearch(&NiSourceTexture::FindByFileName);
    NiSelectTransformRoutines();
    NiTimeController::SetVolatileTargetHook(&MarkGeometryDataVolatile);
}

void NiMainLibrary::Shutdown()
{
    if (!g_bStarted)
    {
        return;
    }
    g_bStarted = false;
    for (const ClassLoader& loader : ClassLoaders)
    {
        NiSceneStream::UnregisterClassLoader(loader.m_pcName);
    }
    NiProperty::ReleaseDefaultProperties();
    NiImageHandler::SetImageHandler(nullptr);
    NiSceneStream::DestroyRegistry();

    NiRenderer::ResetCurrentRenderer();
    NiScreenGeometryData::DestroyPolygonPool();
    NiTexture::ReleaseErrorImages();
    NiSharedTextureTable::SetGlobalSearch(nullptr);
    NiResetTransformRoutines();
    NiTimeController::SetVolatileTargetHook(nullptr);
}
