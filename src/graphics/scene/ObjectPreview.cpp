/*
 * Renders one object into a texture, with its own camera and an optional animation clock.
 * Initialize must succeed first; SetObject or SetObjectCopy then supplies the graphic, and each
 * Render advances the animation, updates the object tree, places the camera and draws the graphic
 * and its children. The mode records who owns the graphic, which decides whether Clear recycles it
 * and whether the preview may drive its time. The host is used up to the destructor, so it must
 * outlive the preview.
 */
#include "graphics/scene/ObjectPreview.h"

#include "core/ErrorImpl.h"
#include "engine/main/math/NiViewFrustum.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "graphicobjects/SceneGraphHelpers.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphics/shaders/CShaderSystem.h"
#include "graphics/system/ObjectPreviewHost.h"
#include "objects/AnimCode.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>

namespace {
constexpr std::string_view kObjectPreviewSource = "ObjectPreview.cpp";
constexpr float kPreviewNear = 10.0f;
constexpr float kPreviewFar = 50000.0f;
constexpr uint32_t kClearColourAndDepth = NiRenderer::CLEAR_BACKBUFFER | NiRenderer::CLEAR_ZBUFFER;

// 32-bit pixels with full alpha and no mipmaps: the panel shows the texture
// as it is drawn.
const NiTexture::FormatPreferences kPreviewTexturePrefs{NiTexture::FormatPreferences::LAYOUT_32BIT,
                                                        NiTexture::FormatPreferences::MIPMAP_NO,
                                                        NiTexture::FormatPreferences::ALPHA_FULL};

// Whether the object's animation is driven by the preview's own clock.
bool IsPreviewAnimated(const GameObject& object)
{
    // For PLAY it is enough that the variable exists, whatever its value; ACTOR has to be set.
    return object.HasVariable<bool>(PLAY) || object.GetFlag(ACTOR);
}

// The centre and half extents of the graphic's model box, placed by the
// model root's world transform.
bool PreviewModelBox(const GraphicObject& graphic, NiPoint3& centre, NiPoint3& halfExtents)
{
    NiAVObject* root = graphic.GetRoot();
    if (!root)
    {
        return false;
    }
    constexpr float kHuge = std::numeric_limits<float>::max();
    // The box starts inside out so that the first vertex replaces both corners. If low.x is still
    // above high.x afterwards, the tree had no vertices, and the box shrinks to a point at the
    // root's origin.
    NiPoint3 low(kHuge, kHuge, kHuge);
    NiPoint3 high(-kHuge, -kHuge, -kHuge);
    GrowBoxByTreeVertices(root, low, high);
    if (low.x > high.x)
    {
        low = high = NiPoint3(0.0f, 0.0f, 0.0f);
    }
    const NiXform& world = root->GetWorldTransform();
    centre = world * ((low + high) * 0.5f);
    // Half the size times the root's scale: corners (0, 0, 0) and (2, 4, 6) at scale 2 give (2, 4,
    // 6). The extents are not rotated with the root.
    halfExtents = (high - low) * (0.5f * world.m_fScale);
    return true;
}
} // namespace

ObjectPreview::ObjectPreview(ObjectPreviewHost& host) : m_kHost(host) {}

ObjectPreview::~ObjectPreview()
{
    Clear();
    if (m_spCamera)
    {
        m_spCamera->SetScene(nullptr);
        m_spCamera->SetRenderer(nullptr);
    }
}

bool ObjectPreview::Initialize(uint32_t width, uint32_t height)
{
    NiDX9Renderer* renderer = m_kHost.GetRenderer();
    if (!renderer)
    {
        return false;
    }
    // The camera has to exist before CreateTexture, which clears the new texture through the
    // camera's view port.
    m_spCamera = new NiCamera;
    m_spCamera->SetRenderer(renderer);
    NiViewFrustum frustum = m_spCamera->GetViewFrustum();
    frustum.m_fNear = kPreviewNear;
    frustum.m_fFar = kPreviewFar;
    m_spCamera->SetViewFrustum(frustum);
    m_bInitialised = CreateTexture(width, height);
    return m_bInitialised;
}

// The previous texture is let go even when creation fails; Render then does nothing, as it checks
// for a null texture.
bool ObjectPreview::CreateTexture(uint32_t width, uint32_t height)
{
    NiDX9Renderer* renderer = m_kHost.GetRenderer();
    m_spTexture = renderer
                      ? NiRenderedTexture::Create(width, height, renderer, kPreviewTexturePrefs)
                      : nullptr;
    if (!m_spTexture)
    {
        ERRORLOG()
            .At(kObjectPreviewSource, __LINE__)
            .Error("object preview texture of # x # cannot be created", width, height);
        return false;
    }
    ClearTexture();
    return true;
}

void ObjectPreview::ClearTexture()
{
    NiDX9Renderer* renderer = m_kHost.GetRenderer();
    if (m_spTexture && renderer && renderer->SetRenderTargetTexture(m_spTexture))
    {
        ClearTarget();
        renderer->SetRenderTargetTexture(nullptr);
    }
}

// Expects the render target to be set already and both renderer and camera to exist; it checks
// none of them.
void ObjectPreview::ClearTarget()
{
    NiDX9Renderer* renderer = m_kHost.GetRenderer();
    renderer->SetBackgroundColor(m_kBackground);
    m_spCamera->ClearViewport(kClearColourAndDepth);
}

// Clearing comes before the lookup, so an unknown id also ends the current preview.
GameObjectPtr ObjectPreview::Begin(uint32_t objectId)
{
    Clear();
    return objectId ? GAMEOBJECTMANAGER().FindObject(objectId) : GameObjectPtr();
}

// On null the state stays as Begin left it: no graphic and MODE_NONE.
bool ObjectPreview::AdoptNewGraphic(GraphicObject* graphic)
{
    if (!graphic)
    {
        return false;
    }
    m_spGraphic = graphic;
    m_iMode = MODE_OWN_GRAPHIC;
    m_bHasGraphic = true;
    return true;
}

bool ObjectPreview::SetObject(uint32_t objectId)
{
    // Asking again for the object on show keeps its graphic and animation time, whether that
    // graphic is borrowed or owned.
    if (m_bHasGraphic && m_spObject && m_spObject->id == objectId)
    {
        return true;
    }
    GameObjectPtr object = Begin(objectId);
    if (!object)
    {
        return false;
    }
    m_spObject = object;
    if (GraphicObject* registered = m_kHost.GetGraphic(objectId))
    {
        m_spGraphic = registered;
        m_iMode = MODE_BORROWED_GRAPHIC;
        m_bHasGraphic = true;
    }
    else if (AdoptNewGraphic(m_kHost.CreateGraphic(*object)) &&
             m_spGraphic->GetResourceKind() == GRAPHIC_KFM)
    {
        if (AnimCode* animation = object->FindVariableQuiet<AnimCode>(ANIMATION))
        {
            *animation = ANIM_STAND;
        }
    }
    return m_bHasGraphic;
}

bool ObjectPreview::SetObjectCopy(uint32_t objectId)
{
    // A borrowed graphic of the same object does not count, since this method promises one of its
    // own.
    if (m_bHasGraphic && m_iMode == MODE_OWN_GRAPHIC && m_spObject && m_spObject->id == objectId)
    {
        return true;
    }
    GameObjectPtr object = Begin(objectId);
    if (!object)
    {
        return false;
    }
    m_spObject = object;
    if (AdoptNewGraphic(m_kHost.CreateGraphic(*object)))
    {
        if (m_spGraphic->GetResourceKind() == GRAPHIC_KFM)
        {
            m_kHost.RequestBoneScales(*m_spGraphic);
        }
        m_spGraphic->SetStateBits(GraphicObject::STATE_PLAY, false);
    }
    return m_bHasGraphic;
}

void ObjectPreview::Clear()
{
    // A borrowed graphic still belongs to the game, so neither it nor its object's TIME is
    // touched. An owned one goes back to the host while m_spGraphic still holds it.
    if (m_spGraphic && m_iMode != MODE_BORROWED_GRAPHIC)
    {
        if (m_spObject && IsPreviewAnimated(*m_spObject))
        {
            if (float* time = m_spObject->FindVariableQuiet<float>(TIME))
            {
                *time = -1.0f;
            }
        }
        m_kHost.RecycleGraphic(m_spGraphic);
    }
    m_spGraphic = nullptr;
    m_iMode = MODE_NONE;
    // A cleared object stays set until the next object replaces it, so its
    // texture index can still be reset.
    if (!m_bHasGraphic)
    {
        // The first Clear after showing a graphic keeps the object and drops the flag; a second
        // Clear in a row lands here and releases the object.
        m_spObject = nullptr;
    }
    m_bHasGraphic = false;
    m_kTargetOffset = NiPoint3(0.0f, 0.0f, 0.0f);
}

// Acts only between a Clear and the next object, when the graphic is gone but the object is still
// held.
void ObjectPreview::ResetTextureIndex()
{
    if (m_spGraphic || !m_spObject)
    {
        return;
    }
    const auto* textures = m_spObject->FindVariableQuiet<STDvector<String>>(TEXTURELIST);
    int32_t* index = m_spObject->FindVariableQuiet<int32_t>(TEXTUREINDEX);
    if (textures && !textures->empty() && index)
    {
        *index = 0;
    }
}

void ObjectPreview::UpdateCamera()
{
    NiPoint3 centre;
    NiPoint3 half;
    if (!m_spCamera || !m_spGraphic || !PreviewModelBox(*m_spGraphic, centre, half))
    {
        return;
    }
    const float extent = std::max({half.x, half.y, half.z});
    if (m_bRotate)
    {
        // 36 degrees per second make a full turn in ten seconds; a step of 0.5 s turns the camera
        // by 18 degrees.
        const float step = kDegreesPerSecond * m_kHost.GetStepTime();
        m_fAngle += m_bClockwise ? step : -step;
        if (m_fAngle >= 360.0f)
        {
            m_fAngle -= 360.0f;
        }
    }
    const float a = -m_fAngle * std::numbers::pi_v<float> / 180.0f;
    // The orbit's radius follows the largest half extent, so large and small objects fill the
    // picture alike. With the centre at the origin, half extents (1, 2, 1.5), no eye offset and an
    // angle of 90, the camera stands at (0, -7, 4.5).
    m_spCamera->SetTranslate(NiPoint3(centre.x + 3.5f * extent * std::cos(a) - m_kEyeOffset.x,
                                      centre.y + 3.5f * extent * std::sin(a) - m_kEyeOffset.y,
                                      3.0f * half.z - m_kEyeOffset.z));
    NiViewFrustum frustum = m_spCamera->GetViewFrustum();
    // A larger zoom narrows the view: 2 gives -0.5 to 0.5, showing things twice as large as 1
    // does. Zoom is a divisor and must not be 0.
    frustum.m_fLeft = -1.0f / m_fZoom;
    frustum.m_fRight = 1.0f / m_fZoom;
    frustum.m_fTop = 1.0f / m_fZoom;
    frustum.m_fBottom = -1.0f / m_fZoom;
    m_spCamera->SetViewFrustum(frustum);
    m_spCamera->Update(0.0f);
    m_spCamera->LookAt(centre + m_kTargetOffset, NiPoint3(0.0f, 0.0f, 1.0f));
}

void ObjectPreview::Render(bool advanceTime)
{
    NiDX9Renderer* renderer = m_kHost.GetRenderer();
    if (!m_bInitialised || !renderer || !m_spTexture || !m_spGraphic || !m_spGraphic->GetRoot() ||
        !m_spObject)
    {
        return;
    }
    // Setting the target is the last test, so it happens only when the device need not be reset
    // first, and no early return leaves the texture set as target.
    IDirect3DDevice9* device = renderer->GetD3DDevice();
    if (!device || device->TestCooperativeLevel() == D3DERR_DEVICENOTRESET ||
        !renderer->SetRenderTargetTexture(m_spTexture))
    {
        return;
    }
    AdvanceAnimation(advanceTime);

    NiCamera* mainCamera = m_kHost.GetMainCamera();
    m_kHost.SetObjectShaderConstants(mainCamera, nullptr);
    m_kHost.ResetDrawList();
    m_kHost.UpdateObjectTree(GAMEOBJECTMANAGER(), m_kHost.GetGameTime(), m_spObject.Get(),
                             m_spGraphic, m_spCamera, nullptr, true, nullptr);

    // The camera is placed from the root's world transform, so this follows the tree update, and
    // SetCameraData below needs the result.
    UpdateCamera();
    ClearTarget();
    if (renderer->BeginFrame())
    {
        renderer->SetCameraData(m_spCamera->GetWorldLocation(), m_spCamera->GetWorldDirection(),
                                m_spCamera->GetWorldUpVector(), m_spCamera->GetWorldRightVector(),
                                m_spCamera->GetViewFrustum(), m_spCamera->GetViewPort());
        DrawFur(*m_spGraphic);
        DrawChildren();
        renderer->EndFrame();
    }
    // Also reached when BeginFrame fails, so later drawing does not land in the texture, which
    // then shows just the background.
    renderer->SetRenderTargetTexture(nullptr);
}

void ObjectPreview::AdvanceAnimation(bool advanceTime)
{
    // The time of a borrowed graphic is left alone, as the preview would otherwise move an object
    // that the game is showing.
    if (m_iMode == MODE_BORROWED_GRAPHIC || !IsPreviewAnimated(*m_spObject))
    {
        return;
    }
    float* time = m_spObject->FindVariableQuiet<float>(TIME);
    if (!time)
    {
        return;
    }
    if (advanceTime)
    {
        *time += m_kHost.GetStepTime();
    }
    // Runs with advanceTime false too, which holds the pose at the current time.
    m_spGraphic->UpdateAnimation(*time);
}

// A graphic without a fur shader is drawn once as it is. A fur graphic is first drawn with variant
// 1, unless its applied shader is a LoD one, and drawn again only when the second pass is switched
// on.
void ObjectPreview::DrawFur(GraphicObject& graphic)
{
    const bool fur = CShaderSystem::IsFurShader(EShader(graphic.GetShaderId()));
    if (fur && !m_kHost.IsLoDShader(graphic.GetAppliedShaderId()))
    {
        graphic.SelectShaderVariant(1, false);
    }
    DrawWithConstants(graphic);
    if (fur && m_bSecondFurPass)
    {
        // Variant 0 is selected only when the applied shader differs from the graphic's own.
        if (graphic.GetShaderId() != graphic.GetAppliedShaderId())
        {
            graphic.SelectShaderVariant(0, false);
        }
        DrawWithConstants(graphic);
    }
}

// Children are drawn with their registered graphics only; none is made for a child that has none.
// Their own children are not followed.
void ObjectPreview::DrawChildren()
{
    const auto* children = m_spObject->FindVariableQuiet<STDvector<uint32_t>>(CHILDIDLIST);
    if (!children)
    {
        return;
    }
    for (const uint32_t id : *children)
    {
        GameObjectPtr child = GAMEOBJECTMANAGER().FindObject(id);
        if (!child || !child->GetFlag(GRAPHIC))
        {
            continue;
        }
        if (GraphicObject* graphic = m_kHost.GetGraphic(id))
        {
            DrawWithConstants(*graphic);
        }
    }
}

void ObjectPreview::DrawWithConstants(GraphicObject& graphic)
{
    // The constants belong to one graphic and have to be set before each draw. They use the main
    // camera, while culling uses the preview's.
    m_kHost.SetObjectShaderConstants(m_kHost.GetMainCamera(), &graphic);
    DrawGraphic(graphic);
}

void ObjectPreview::DrawGraphic(GraphicObject& graphic)
{
    NiRenderer* renderer = m_spCamera->GetRenderer();
    // This counted reference keeps the sorter alive while the renderer is without it.
    NiAccumulatorPtr sorter = renderer->GetSorter();
    if (sorter && !sorter->StartAccumulating(m_spCamera))
    {
        // If accumulation cannot start, the sorter is taken out for this draw, so that culling
        // does not hand objects to an accumulator that never began.
        renderer->SetSorter(nullptr);
    }
    graphic.Cull(*m_spCamera);
    if (NiAccumulator* accumulator = renderer->GetSorter())
    {
        // Objects held back for sorting are drawn here, so this must follow Cull.
        accumulator->FinishAccumulating();
    }
    renderer->SetSorter(sorter);
}
