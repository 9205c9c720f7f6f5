#include "engine/main/NiMainLibrary.h"

#include "engine/main/NiAlphaProperty.h"
#include "engine/main/NiDitherProperty.h"
#include "engine/main/NiExtraData.h"
#include "engine/main/NiFogProperty.h"
#include "engine/main/NiMaterialProperty.h"
#include "engine/main/NiMath.h"
#include "engine/main/NiNodePool.h"
#include "engine/main/NiRendererSpecificProperty.h"
#include "engine/main/NiSceneStream.h"
#include "engine/main/NiShadeProperty.h"
#include "engine/main/NiSpecularProperty.h"
#include "engine/main/NiStencilProperty.h"
#include "engine/main/NiVertexColorProperty.h"
#include "engine/main/NiWireframeProperty.h"
#include "engine/main/NiZBufferProperty.h"
#include "engine/system/NiStaticDataRegistry.h"

namespace {
bool g_bStarted = false;

struct ClassLoader
{
    const char* m_pcName;
    NiSceneStream::CreateFunction m_pfnCreate;
};

// Registration order: the class names in the order the file format's class
// list gives them.
const ClassLoader ClassLoaders[] = {
    {"NiAlphaProperty", &NiAlphaProperty::CreateObject},
    {"NiDitherProperty", &NiDitherProperty::CreateObject},
    {"NiExtraData", &NiExtraData::CreateObject},
    {"NiFogProperty", &NiFogProperty::CreateObject},
    {"NiMaterialProperty", &NiMaterialProperty::CreateObject},
    {"NiRendererSpecificProperty", &NiRendererSpecificProperty::CreateObject},
    {"NiShadeProperty", &NiShadeProperty::CreateObject},
    {"NiSpecularProperty", &NiSpecularProperty::CreateObject},
    {"NiStencilProperty", &NiStencilProperty::CreateObject},
    {"NiVertexColorProperty", &NiVertexColorProperty::CreateObject},
    {"NiWireframeProperty", &NiWireframeProperty::CreateObject},
    {"NiZBufferProperty", &NiZBufferProperty::CreateObject},
};
} // namespace

void NiMainLibrary::Register()
{
    NiStaticDataRegistry::SetHooks(&Startup, &Shutdown);
}

bool NiMainLibrary::IsStarted()
{
    return g_bStarted;
}

void NiMainLibrary::Startup()
{
    if (g_bStarted)
    {
        return;
    }
    g_bStarted = true;
    NiProperty::SetDefaultProperty(NiProperty::ALPHA, new NiAlphaProperty);
    NiProperty::SetDefaultProperty(NiProperty::DITHER, new NiDitherProperty);
    NiProperty::SetDefaultProperty(NiProperty::FOG, new NiFogProperty);
    NiProperty::SetDefaultProperty(NiProperty::MATERIAL, new NiMaterialProperty);
    NiProperty::SetDefaultProperty(NiProperty::RENDERER_SPECIFIC, new NiRendererSpecificProperty);
    NiProperty::SetDefaultProperty(NiProperty::SHADE, new NiShadeProperty);
    NiProperty::SetDefaultProperty(NiProperty::SPECULAR, new NiSpecularProperty);
    NiProperty::SetDefaultProperty(NiProperty::STENCIL, new NiStencilProperty);
    NiProperty::SetDefaultProperty(NiProperty::VERTEX_COLOR, new NiVertexColorProperty);
    NiProperty::SetDefaultProperty(NiProperty::WIREFRAME, new NiWireframeProperty);
    NiProperty::SetDefaultProperty(NiProperty::ZBUFFER, new NiZBufferProperty);

    NiSceneStream::CreateRegistry();
    for (const ClassLoader& loader : ClassLoaders)
    {
        NiSceneStream::RegisterClassLoader(loader.m_pcName, loader.m_pfnCreate);
    }
    NiSelectTransformRoutines();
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
    NiSceneStream::DestroyRegistry();
    NiResetTransformRoutines();
}
