// The links through which lower layers reach the graphic system: the
// graphic objects' core link, the park objects' graphics and the application
// frame's switches.

#include "graphics/screenshot/ScreenshotWriterLink.h"
#include "graphics/system/GraphicSystemImpl.h"

#include "core/StringConvert.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "graphicobjects/indication/IndicationSystem.h"
#include "graphics/effects/PostProcessingLink.h"
#include "graphics/focus/FocusSystemLink.h"
#include "graphics/scene/GroundViewerLink.h"
#include "graphics/shaders/CShaderSystem.h"
#include "park/ParkServices.h"
#include "park/ui/ParkCamera.h"
#include "park/world/LightSystemLink.h"

#include <string>

// Shader numbers cross this link as plain int32_t and are cast to EShader without a range check,
// here and in the methods below, so callers should pass only numbers that the shader system knows.
NiShader* GraphicSystemImpl::GetShader(int32_t number)
{
    return SHADERSYSTEM().GetShader(static_cast<EShader>(number));
}

String GraphicSystemImpl::GetShaderName(int32_t number)
{
    return CShaderSystem::GetShaderName(static_cast<EShader>(number));
}

int32_t GraphicSystemImpl::GetShaderNumber(std::string_view name)
{
    // The shader system looks names up as wide strings, hence the conversion.
    return SHADERSYSTEM().GetShaderIndex(ToWideString(name));
}

// Performs the full lookup and compares the result with SHADER_NONE. A caller that needs the
// number as well can call GetShaderNumber once and make the same comparison.
bool GraphicSystemImpl::IsShaderName(std::string_view name)
{
    return GetShaderNumber(name) != SHADER_NONE;
}

int64_t GraphicSystemImpl::GetNewestShaderTime()
{
    return SHADERSYSTEM().GetNewestEffectStamp();
}

// This and the following variant methods are static mappings from one shader number to another.
// They do not go through the SHADERSYSTEM() instance, and their result can be passed on to
// GetShader.
int32_t GraphicSystemImpl::LodVariantOf(int32_t number, bool lower)
{
    return CShaderSystem::GetLoDShader(static_cast<EShader>(number), lower);
}

int32_t GraphicSystemImpl::ShadowedVariantOf(int32_t number)
{
    return CShaderSystem::GetShadowedShader(static_cast<EShader>(number));
}

int32_t GraphicSystemImpl::ShadowVariantOf(int32_t number)
{
    return CShaderSystem::GetShadowMapShader(static_cast<EShader>(number));
}

int32_t GraphicSystemImpl::PickingVariantOf(int32_t number)
{
    return CShaderSystem::GetPickingShader(static_cast<EShader>(number));
}

int32_t GraphicSystemImpl::HighlightVariantOf(int32_t number)
{
    return CShaderSystem::GetHighlightShader(static_cast<EShader>(number));
}

int32_t GraphicSystemImpl::NormalMapVariantOf(int32_t number)
{
    return CShaderSystem::GetNBTShader(static_cast<EShader>(number));
}

int32_t GraphicSystemImpl::DynamicTextureVariantOf(int32_t number)
{
    return CShaderSystem::GetSpecialShader(static_cast<EShader>(number));
}

bool GraphicSystemImpl::IsNormalMapShader(int32_t number)
{
    return CShaderSystem::IsNBTShader(static_cast<EShader>(number));
}

NiCamera* GraphicSystemImpl::GetCurrentCamera()
{
    return CurrentCamera();
}

GraphicsCoreLink::Sun GraphicSystemImpl::GetSun()
{
    Sun sun;
    const LightSystemLink* lights = PARKSERVICES().lights;
    // Without a light system the caller gets a default-constructed Sun, not an error.
    if (!lights)
    {
        return sun;
    }
    // Ambient and diffuse come from the active colour set, while direction and dimmer are read
    // from the light system directly.
    const LightSystemLink::ColorSet& colours = lights->GetColorSet(lights->GetActiveColorSet());
    sun.direction = lights->GetSunDirection();
    sun.ambient = colours.ambient;
    sun.diffuse = colours.diffuse;
    sun.dimmer = lights->GetDimmer();
    return sun;
}

uint32_t GraphicSystemImpl::GetPostProcessBlurSize()
{
    // A size of 0 is also the answer when no post-processing is bound.
    return m_kSlots.post ? m_kSlots.post->GetBlurSize() : 0;
}

GraphicObject* GraphicSystemImpl::CreateGraphicObject(GameObject& object)
{
    return CreateGraphic(object);
}

void GraphicSystemImpl::DestroyGraphicObject(GraphicObject* graphic)
{
    // The raw pointer is wrapped because RecycleGraphic is handed a GraphicObjectPtr. Callers
    // should treat their pointer as given up after this call.
    RecycleGraphic(GraphicObjectPtr(graphic));
}

void GraphicSystemImpl::UpdateGraphicObject(GameObject& object, float time, GraphicObject& graphic,
                                            NiCamera* camera, bool first, bool second, bool third)
{
    UpdateGraphic(object, time, &graphic, camera, nullptr, first, second, third);
}

// The graphic leads back to its game object through the registry, keyed by owner id. The unnamed
// last parameter has no effect on the result.
bool GraphicSystemImpl::IsObjectVisible(GraphicObject& graphic, NiCamera* camera, bool)
{
    const auto found = m_pkRegistry->Entries().find(graphic.GetOwnerId());
    // The order matters: the entry may be read only after the comparison with end(). A missing
    // camera, an unregistered owner or an entry without an object all count as not visible.
    if (!camera || found == m_pkRegistry->Entries().end() || !found->second.object)
    {
        return false;
    }
    return TestObjectVisibility(&graphic, *found->second.object, *camera, nullptr);
}

void GraphicSystemImpl::SetShaderConstants(NiCamera* camera, GraphicObject* graphic)
{
    SetObjectShaderConstants(camera, graphic);
}

bool GraphicSystemImpl::DrawLayerGeometry(const LayerRequest& request)
{
    // False can mean that no focus system is bound or that it declined the request.
    return m_kSlots.focus && m_kSlots.focus->DrawLayerGeometry(request);
}

NiTexture* GraphicSystemImpl::GetGroundSurfaceTexture()
{
    return m_kSlots.ground ? m_kSlots.ground->GetSurfaceTexture() : nullptr;
}

uint32_t GraphicSystemImpl::PrecacheGeometry(NiGeometry* geometry, uint32_t /*textureSetMask*/)
{
    auto* renderer = GetCurrentDX9Renderer();
    // The result is a count for a single geometry: 1 if the renderer accepted it, 0 if it refused
    // or there is no DX9 renderer. The texture set mask is ignored.
    return renderer && renderer->PrecacheGeometry(geometry) ? 1 : 0;
}

bool GraphicSystemImpl::SetGlobalConstant(std::string_view name, uint32_t size, const void* data)
{
    // A string_view need not end in a null character, so a temporary std::string supplies one and
    // lives until the call returns. Unlike PublishTextureFilter, a failed update is not followed
    // by a registration; the caller just gets false.
    return NiShaderCreator::SetGlobalConstant(std::string(name).c_str(), size, data);
}

// Both outputs are written only on success. A null parent or a failed attachment returns false and
// leaves out and world as the caller had them.
bool GraphicSystemImpl::GetNodeTransform(const String& nodeName, GameObjectPtr parent, bool update,
                                         NiXform& out, bool& world)
{
    if (!parent)
    {
        return false;
    }
    // Filled locally first, so that a failed attachment cannot leave a half-written transform in
    // out.
    NiXform transform;
    if (!AttachChildGraphic(nodeName, *parent, transform, update))
    {
        return false;
    }
    // The flag tells whether the parent has a graphic of its own at this point, after the
    // attachment has been resolved.
    world = GetGraphic(parent->id) != nullptr;
    out = transform;
    return true;
}

void GraphicSystemImpl::EnableParticles(GameObject& object, bool on)
{
    SetParticlesActive(object, on);
}

void GraphicSystemImpl::SetActivationHook(ActivationHook hook)
{
    m_pfnActivationHook = hook;
    // An indication system that already exists gets the hook at once. Otherwise only the member
    // holds it, and whoever creates the system later has to pass it on.
    if (m_pkIndications)
    {
        m_pkIndications->objectCreatedCallback = hook;
    }
}

void GraphicSystemImpl::SetDeveloperSwitch(bool on)
{
    m_bDrawAll = on;
}

bool GraphicSystemImpl::SaveScreenshot(std::u16string_view folder, std::u16string_view name)
{
    return m_kSlots.screenshots && m_kSlots.screenshots->SaveScreenshot(folder, name);
}

void GraphicSystemImpl::ToggleReplayView(int which)
{
    // Only 1 and 2 select a switch; any other value does nothing.
    if (which == 1)
    {
        ToggleDebugView();
    }
    else if (which == 2)
    {
        ToggleSceneDrawing();
    }
}
