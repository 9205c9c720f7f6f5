/*
 * Brings the engine's main library up and down as a whole. Register hands Startup and Shutdown to
 * the static data registry as hooks. Startup fills the default properties, installs the image
 * handler and the scene stream's class loaders, and sets up the polygon pool, error image layout,
 * texture search and transform routines; Shutdown takes these down again. One flag makes a
 * repeated call of either a no-op, and one table drives both the registering and the unregistering
 * of loaders.
 */
#include "engine/main/NiMainLibrary.h"

#include "engine/main/NiSharedTextureTable.h"

#include "engine/main/NiAlphaAccumulator.h"
#include "engine/main/NiAlphaProperty.h"
#include "engine/main/NiAmbientLight.h"
#include "engine/main/NiBSPNode.h"
#include "engine/main/NiBillboardNode.h"
#include "engine/main/NiBinaryExtraData.h"
#include "engine/main/NiBltSource.h"
#include "engine/main/NiBooleanExtraData.h"
#include "engine/main/NiCamera.h"
#include "engine/main/NiColorExtraData.h"
#include "engine/main/NiDefaultAVObjectPalette.h"
#include "engine/main/NiDirectionalLight.h"
#include "engine/main/NiDitherProperty.h"
#include "engine/main/NiExtraData.h"
#include "engine/main/NiFloatExtraData.h"
#include "engine/main/NiFloatsExtraData.h"
#include "engine/main/NiFogProperty.h"
#include "engine/main/NiImageHandler.h"
#include "engine/main/NiIntegerExtraData.h"
#include "engine/main/NiIntegersExtraData.h"
#include "engine/main/NiLODNode.h"
#include "engine/main/NiLines.h"
#include "engine/main/NiLinesData.h"
#include "engine/main/NiMaterialProperty.h"
#include "engine/main/NiMath.h"
#include "engine/main/NiNode.h"
#include "engine/main/NiPalette.h"
#include "engine/main/NiParticleMeshes.h"
#include "engine/main/NiParticleMeshesData.h"
#include "engine/main/NiParticles.h"
#include "engine/main/NiParticlesData.h"
#include "engine/main/NiPixelData.h"
#include "engine/main/NiPixelLayout.h"
#include "engine/main/NiPointLight.h"
#include "engine/main/NiRangeLODData.h"
#include "engine/main/NiRenderer.h"
#include "engine/main/NiRendererSpecificProperty.h"
#include "engine/main/NiSceneStream.h"
#include "engine/main/NiScreenGeometry.h"
#include "engine/main/NiScreenGeometryData.h"
#include "engine/main/NiScreenLODData.h"
#include "engine/main/NiScreenPolygon.h"
#include "engine/main/NiScreenSpaceCamera.h"
#include "engine/main/NiScreenTexture.h"
#include "engine/main/NiShadeProperty.h"
#include "engine/main/NiSkinData.h"
#include "engine/main/NiSkinInstance.h"
#include "engine/main/NiSkinPartition.h"
#include "engine/main/NiSortAdjustNode.h"
#include "engine/main/NiSourceCubeMap.h"
#include "engine/main/NiSourceTexture.h"
#include "engine/main/NiSpecularProperty.h"
#include "engine/main/NiSpotLight.h"
#include "engine/main/NiStencilProperty.h"
#include "engine/main/NiStringExtraData.h"
#include "engine/main/NiStringsExtraData.h"
#include "engine/main/NiSwitchNode.h"
#include "engine/main/NiSwitchStringExtraData.h"
#include "engine/main/NiTexture.h"
#include "engine/main/NiTextureEffect.h"
#include "engine/main/NiTexturingProperty.h"
#include "engine/main/NiTriShape.h"
#include "engine/main/NiTriShapeData.h"
#include "engine/main/NiTriShapeDynamicData.h"
#include "engine/main/NiTriStrips.h"
#include "engine/main/NiTriStripsData.h"
#include "engine/main/NiVectorExtraData.h"
#include "engine/main/NiVertWeightsExtraData.h"
#include "engine/main/NiVertexColorProperty.h"
#include "engine/main/NiWireframeProperty.h"
#include "engine/main/NiZBufferProperty.h"
#include "engine/system/NiStaticDataRegistry.h"

#include <iterator>

namespace {
// Set at the start of Startup and cleared at the start of Shutdown. It is a plain bool without a
// lock, so the two must not run at the same time on different threads.
bool g_bStarted = false;

// Pairs a class name as written in a file with the function that creates the object. The names in
// the table are string literals, so pointers to them stay valid for the life of the program.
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

// Creates a new property object for one type number and keeps no pointer to it; Startup passes the
// result straight to SetDefaultProperty.
NiProperty* NewDefaultProperty(uint32_t type)
{
    switch (type)
    {
    case NiProperty::ALPHA:
        return new NiAlphaProperty;
    case NiProperty::DITHER:
        return new NiDitherProperty;
    case NiProperty::FOG:
        return new NiFogProperty;
    case NiProperty::MATERIAL:
        return new NiMaterialProperty;
    case NiProperty::RENDERER_SPECIFIC:
        return new NiRendererSpecificProperty;
    case NiProperty::SHADE:
        return new NiShadeProperty;
    case NiProperty::SPECULAR:
        return new NiSpecularProperty;
    case NiProperty::STENCIL:
        return new NiStencilProperty;
    case NiProperty::TEXTURING:
        return new NiTexturingProperty;
    case NiProperty::VERTEX_COLOR:
        return new NiVertexColorProperty;
    case NiProperty::WIREFRAME:
        return new NiWireframeProperty;
    // This branch serves the z-buffer type and also any number without a case of its own. A
    // property type added to the enumeration needs a case above, or its default will silently be a
    // z-buffer property.
    default:
        return new NiZBufferProperty;
    }
}
} // namespace

// Nothing is started by this call itself; it passes the addresses of the two functions, which run
// when the registry's hooks are called.
void NiMainLibrary::Register()
{
    NiStaticDataRegistry::SetHooks(&Startup, &Shutdown);
}

// True from the first step of Startup, not from its end, so code called during start-up already
// sees true. In the same way, code called during Shutdown sees false.
bool NiMainLibrary::IsStarted()
{
    return g_bStarted;
}

// The count is taken from the table, so a new row is included without further change. It counts
// names, not classes: NiParticles::CreateObject, for example, stands under three names.
uint32_t NiMainLibrary::GetClassLoaderCount()
{
    return static_cast<uint32_t>(std::size(ClassLoaders));
}

// Valid indices run from 0 to the count minus one; the count itself and anything above it give
// null, so a caller can also walk the table until null comes back.
const char* NiMainLibrary::GetClassLoaderName(uint32_t index)
{
    return index < GetClassLoaderCount() ? ClassLoaders[index].m_pcName : nullptr;
}

// Sets up the library once; a second call before Shutdown returns at once and leaves the defaults,
// the handler and the registry as they are. After a Shutdown the whole sequence runs again. A step
// added here that holds memory or installs a pointer needs its counterpart in Shutdown.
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
        // Every type from 0 to MAX_TYPES minus one gets its own fresh object, so no type is left
        // without a default once the loop ends.
        NiProperty::SetDefaultProperty(type, NewDefaultProperty(type));
    }
    NiImageHandler::SetImageHandler(new NiImageHandler);

    // The registry has to exist before the loop below adds loaders to it.
    NiSceneStream::CreateRegistry();
    for (const ClassLoader& loader : ClassLoaders)
    {
        // A file that names NiRotatingParticles thus gets an object from
        // NiParticles::CreateObject. Its data class differs from the other older names:
        // NiRotatingParticlesData has a function of its own, CreateRotatingObject, while
        // NiAutoNormalParticlesData shares the one of NiParticlesData. Pointing both at the same
        // function would lose that distinction.
        NiSceneStream::RegisterClassLoader(loader.m_pcName, loader.m_pfnCreate);
    }

    NiScreenGeometryData::CreatePolygonPool();
    NiTexture::SetErrorImageLayout(NiPixelLayout::RGBA32);
    // A texture shared by name may come from an earlier load, not only this one.
    NiSharedTextureTable::SetGlobalSearch(&NiSourceTexture::FindByFileName);
    // Selects the transform routines for the process; NiResetTransformRoutines at the end of
    // Shutdown is the counterpart.
    NiSelectTransformRoutines();
}

// Does nothing unless Startup has run, so calling it twice, or without a start, releases nothing a
// second time. The steps are not the exact reverse of Startup; the order that matters on the page
// is that the loaders leave the registry before it is destroyed.
void NiMainLibrary::Shutdown()
{
    if (!g_bStarted)
    {
        return;
    }
    g_bStarted = false;
    // Walking the same table as Startup removes exactly the names that were registered there, with
    // no second list to keep in step.
    for (const ClassLoader& loader : ClassLoaders)
    {
        NiSceneStream::UnregisterClassLoader(loader.m_pcName);
    }
    NiProperty::ReleaseDefaultProperties();
    // Null takes the place of the handler that Startup installed.
    NiImageHandler::SetImageHandler(nullptr);
    NiSceneStream::DestroyRegistry();

    // Startup sets no renderer, so the one dropped here was made current by other code while the
    // library was running.
    NiRenderer::ResetCurrentRenderer();
    NiScreenGeometryData::DestroyPolygonPool();
    NiTexture::ReleaseErrorImages();
    // Clears the function pointer set in Startup, so the shared texture table no longer calls into
    // NiSourceTexture after shutdown.
    NiSharedTextureTable::SetGlobalSearch(nullptr);
    NiResetTransformRoutines();
}
