/*
 * Draws a lens flare as a row of screen rectangles on the line from the sun's screen position
 * through the screen centre to the mirrored point. Initialize loads the textures and builds the
 * elements, which share one material; SetEnabled moves them in and out of the GUI screen. Update
 * finds the sun and the camera and passes them to Place, which positions the elements and sets
 * their brightness, or hides them all when there is nothing to show.
 */
#include "environment/CLensFlareImpl.h"

#include "core/ErrorImpl.h"
#include "core/files/FolderRelations.h"
#include "engine/main/geometry/screen/NiScreenGeometryData.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/lights/NiDirectionalLight.h"
#include "graphics/gui/GuiGraphicSystem.h"
#include "park/ParkServices.h"
#include "park/ui/ParkCamera.h"
#include "park/world/LightSystemLink.h"

#include <cmath>
#include <string>

namespace {
constexpr const char* kFlareSource = "Source\\CLensFlareImpl";
constexpr uint32_t kFlareTextures = 3;
// Blending on, source one plus destination one: the flare brightens.
constexpr uint16_t kFlareAlphaFlags = 0x0001;
// The rectangle spans a fifth of the screen around the element's origin.
constexpr float kHalfSide = 0.1f;
constexpr float kElementDepth = 0.3f;
const NiPoint3 kStartPosition(100.5f, 100.5f, kElementDepth);

// Corners and texture coordinates run in the same order, so the corner at (-0.1, -0.1) shows
// texture point (0, 0). The data takes over both arrays. The element comes back as a raw pointer,
// for the caller to put into a reference-counting one.
NiScreenGeometry* MakeFlareElement()
{
    auto* data = new NiScreenGeometryData;
    auto corners = std::make_unique<NiScreenGeometryData::Point[]>(4);
    corners[0] = {-kHalfSide, -kHalfSide};
    corners[1] = {-kHalfSide, kHalfSide};
    corners[2] = {kHalfSide, kHalfSide};
    corners[3] = {kHalfSide, -kHalfSide};
    auto coordinates = std::make_unique<NiTexCoordPair[]>(4);
    coordinates[0] = {0.0f, 0.0f};
    coordinates[1] = {0.0f, 1.0f};
    coordinates[2] = {1.0f, 1.0f};
    coordinates[3] = {1.0f, 0.0f};
    data->AddPolygon(4, std::move(corners), nullptr, std::move(coordinates), 1);
    data->RebuildBuffers();
    auto* element = new NiScreenGeometry(data);
    element->SetTranslate(kStartPosition);
    return element;
}
} // namespace

// The whole number in each row picks a flare texture and is used as an array index unchecked, so
// it must stay below kFlareTextures.
const std::array<CLensFlareImpl::ElementLayout, LensFlareLink::ElementCount>
    CLensFlareImpl::kLayout = {{{1.0f, 1.0f, 0},
                                {0.75f, 0.5f, 1},
                                {0.58f, 0.33f, 2},
                                {0.33f, 0.75f, 1},
                                {0.25f, 0.5f, 2},
                                {0.125f, 0.25f, 1},
                                {0.05f, 0.25f, 2}}};

CLensFlareImpl::~CLensFlareImpl()
{
    Shutdown();
}

// Returns true even when textures are missing. It only builds the elements; putting them on the
// GUI screen is a separate step.
bool CLensFlareImpl::Initialize()
{
    m_kTimerUpdate.Register();
    NiRefPtr<NiAlphaProperty> alpha = new NiAlphaProperty;
    alpha->SetFlags(kFlareAlphaFlags);
    alpha->SetTestRef(0);
    NiRefPtr<NiVertexColorProperty> vertexColors = new NiVertexColorProperty;
    vertexColors->SetFlags(0);
    vertexColors->SetSourceMode(NiVertexColorProperty::SOURCE_IGNORE);
    // With emissive light only, the material's emittance alone sets how bright the flare is.
    vertexColors->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
    m_spMaterial = new NiMaterialProperty;
    m_spMaterial->SetEmittance(NiColor(0.5f, 0.5f, 0.5f));
    m_spMaterial->SetRevisionID(m_spMaterial->GetRevisionID() + 1);

    m_kResources.ReleaseAll();
    const WString folder = GetGuiRelation(u"environment");
    std::array<NiRefPtr<NiTexturingProperty>, kFlareTextures> texturing;
    for (uint32_t n = 0; n < kFlareTextures; ++n)
    {
        const WString name = u"Flare" + WString(1, char16_t(u'0' + n));
        NiTexturePtr texture = m_kResources.LoadTexture(folder, name);
        if (!texture)
        {
            ERRORLOG()
                .At(kFlareSource, __LINE__)
                .Console("load graphic data (#/#) failed", folder, name);
            // The flare goes on without this picture: its entry stays null, and elements that use
            // it get no texture.
            continue;
        }
        texturing[n] = new NiTexturingProperty;
        texturing[n]->SetMap(NiTexturingProperty::BASE_INDEX,
                             std::make_unique<NiTexturingProperty::Map>(
                                 texture, 0, NiTexturingProperty::WRAP_S_WRAP_T,
                                 NiTexturingProperty::FILTER_BILERP));
    }
    for (uint32_t i = 0; i < ElementCount; ++i)
    {
        NiScreenGeometry* element = MakeFlareElement();
        if (texturing[kLayout[i].texture])
        {
            element->AttachProperty(texturing[kLayout[i].texture]);
        }
        element->AttachProperty(alpha);
        element->AttachProperty(vertexColors);
        // One material for all elements lets Place dim the whole flare with one change.
        element->AttachProperty(m_spMaterial);
        element->Update(0.0f);
        element->RefreshPropertyStates();
        element->RefreshEffectLists();
        m_aspElements[i] = element;
    }
    enabled = true;
    permitted = true;
    m_bInitialized = true;
    return true;
}

void CLensFlareImpl::Shutdown()
{
    m_kTimerUpdate.Remove();
    for (auto& element : m_aspElements)
    {
        element = nullptr;
    }
    m_spMaterial = nullptr;
    m_kResources.ReleaseAll();
    // Cleared so that a later SetEnabled(true) counts as a change and builds everything anew.
    enabled = false;
    permitted = false;
}

NiAVObject* CLensFlareImpl::GetElement(uint32_t index) const
{
    return index < ElementCount ? m_aspElements[index].Get() : nullptr;
}

void CLensFlareImpl::SetEnabled(bool on)
{
    if (enabled == on)
    {
        return;
    }
    // The GUI screen holds the elements it was given at start-up: the old
    // ones leave it hidden, and new ones join it, so the flare follows the
    // option during a run.
    GuiGraphicSystem& screen = GUIGRAPHICSYSTEM();
    if (!on)
    {
        Hide();
        for (const auto& element : m_aspElements)
        {
            screen.DetachNode(element);
        }
        // Shutdown clears the element pointers that detaching needs, so it comes last.
        Shutdown();
        return;
    }
    Initialize();
    for (const auto& element : m_aspElements)
    {
        screen.AttachNode(element);
    }
}

bool CLensFlareImpl::Update(const EventData&)
{
    if (!enabled)
    {
        return false;
    }
    const LightSystemLink* lights = PARKSERVICES().lights;
    // A master light of another kind counts as no sun.
    const auto* sun =
        NiDynamicCast<NiDirectionalLight>(lights ? lights->GetMasterLight() : nullptr);
    const NiRenderer* renderer = NiRenderer::GetCurrentRenderer();
    if (!sun || !renderer)
    {
        Hide();
        return false;
    }
    Place(CurrentCamera(), sun->GetWorldDirection(), float(renderer->GetBackBufferWidth()),
          float(renderer->GetBackBufferHeight()));
    return false;
}

void CLensFlareImpl::Place(const NiCamera* camera, const NiPoint3& sunDirection, float width,
                           float height)
{
    if (!camera || !permitted || !m_spMaterial)
    {
        Hide();
        return;
    }
    // A directional light has no position, so a point one unit from the camera, against the
    // light's direction, stands for the sun. Unitize cancels the factor 2; only the sign matters.
    NiPoint3 towardsSun = sunDirection * -2.0f;
    towardsSun.Unitize();
    float sx = 0.0f;
    float sy = 0.0f;
    if (!camera->WorldPtToScreenPt(camera->GetWorldLocation() + towardsSun, sx, sy))
    {
        Hide();
        return;
    }
    const float centreX = width * 0.5f;
    const float centreY = height * 0.5f;
    // The horizontal axis is flipped and the vertical is not: at width 800, sx 0 gives 799 and sx
    // 1 gives 0.
    const float sunX = (1.0f - sx) * (width - 1.0f);
    const float sunY = sy * (height - 1.0f);
    const float reach = std::sqrt(centreX * centreX + centreY * centreY);
    const float distance = std::hypot(sunX - centreX, sunY - centreY);
    // Full at the centre, zero at a corner's distance: at 800 by 600 the reach is 500, so a sun at
    // (700, 300) is 300 away and gives 0.4. A zero-sized buffer gives 0 instead of a division by
    // zero.
    const float brightness = reach > 0.0f ? (reach - distance) / reach : 0.0f;
    // The negated test also catches NaN.
    if (!(brightness > 0.0f))
    {
        Hide();
        return;
    }
    m_spMaterial->SetEmittance(NiColor(brightness, brightness, brightness));
    m_spMaterial->SetRevisionID(m_spMaterial->GetRevisionID() + 1);
    const float mirrorX = 2.0f * centreX - sunX;
    const float mirrorY = 2.0f * centreY - sunY;
    for (uint32_t i = 0; i < ElementCount; ++i)
    {
        NiScreenGeometry* element = m_aspElements[i];
        if (!element)
        {
            continue;
        }
        // 0 is the sun and 1 its mirror image: with the sun at x 700 and the mirror at 100, 0.75
        // gives 250 and 0.5 gives the centre, 400.
        const float t = kLayout[i].position;
        // A size of 0.5 gives scale 1, the rectangle as built.
        element->SetScale(std::fabs(2.0f * kLayout[i].size));
        element->SetAppCulled(false);
        element->SetTranslate(NiPoint3(t * mirrorX + (1.0f - t) * sunX,
                                       t * mirrorY + (1.0f - t) * sunY, kElementDepth));
        element->Update(0.0f);
    }
}

// Elements are null before Initialize and after Shutdown, and Place may still call this then.
void CLensFlareImpl::Hide()
{
    for (const auto& element : m_aspElements)
    {
        if (element)
        {
            element->SetAppCulled(true);
        }
    }
}
