/*
 * Loads a cursor image, keeps a position inside a rectangle and draws the image there on a
 * textured screen polygon. The first successful SetImage creates the polygon; later ones only swap
 * the texture in the property it shares. Movement runs from Move through SetPosition to the two
 * axes, and a change in either one moves the polygon. Show attaches the polygon to the camera's
 * screen scene or takes it out, and Draw renders that scene.
 */
#include "engine/input/NiCursor.h"

#include "engine/main/object/NiDebugText.h"
#include "engine/main/texture/NiSourceTexture.h"

#include <memory>

// The cursor's record stands alone: it names no base record.
const NiClassRecord NiCursor::ms_kClassRecord("NiCursor", nullptr);

// The camera gets its renderer before it is asked to match that renderer's size.
NiCursor::NiCursor(NiRenderer* renderer) : m_spRenderer(renderer)
{
    m_spCamera = new NiScreenSpaceCamera;
    m_spCamera->SetRenderer(renderer);
    m_spCamera->MatchRendererSize();
    m_spCamera->Update(0.0f);
}

NiCursor::~NiCursor() = default;

// Both axes start with the empty range 0 to 0, in which Take refuses every value, so the cursor
// cannot move until this is called. The current position is left as it is, even if it lies outside
// the new rectangle.
void NiCursor::SetRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    m_kX.m_iLow = left;
    m_kX.m_iHigh = right;
    m_kY.m_iLow = top;
    m_kY.m_iHigh = bottom;
}

bool NiCursor::SetImage(const char* fileName)
{
    NiTexture::FormatPreferences prefs;
    prefs.m_ePixelLayout = NiTexture::FormatPreferences::LAYOUT_32BIT;
    prefs.m_eMipMapped = NiTexture::FormatPreferences::MIPMAP_DEFAULT;
    prefs.m_eAlphaFmt = NiTexture::FormatPreferences::ALPHA_ONE_BIT;
    NiRefPtr<NiSourceTexture> texture =
        fileName ? NiSourceTexture::Create(fileName, prefs) : nullptr;
    if (texture && texture->GetWidth() == 0)
    {
        // Without a renderer to upload it the image is read here, so that a
        // missing file is noticed now rather than when the cursor is drawn.
        texture->LoadImageFromFile();
    }
    // No member has been changed up to here, so a failed load leaves the old texture, size and
    // polygon in use.
    if (!texture || texture->GetWidth() == 0 || texture->GetHeight() == 0)
    {
        return false;
    }
    m_spTexture = texture.Get();
    if (!m_spTexturing)
    {
        m_spTexturing = new NiTexturingProperty;
    }
    m_spTexturing->SetFirstArrayRef(m_spTexture);
    m_spTexturing->GetMap(NiTexturingProperty::BASE_INDEX)->m_uiIndex = 0;
    // RebuildGeometry attaches the texturing property, so that property has to exist by now.
    if (!m_spPolygon)
    {
        RebuildGeometry();
    }
    m_uiImageWidth = texture->GetWidth();
    m_uiImageHeight = texture->GetHeight();
    if (m_spPolygon)
    {
        m_spPolygon->Update(0.0f);
        m_spPolygon->RefreshPropertyStates();
    }
    return true;
}

void NiCursor::RebuildGeometry()
{
    if (!m_spZBuffer)
    {
        m_spZBuffer = new NiZBufferProperty;
        m_spZBuffer->SetZBufferTest(true);
    }
    // The corners are relative to the hot spot, so translating the polygon to the cursor position
    // puts the hot spot exactly there. A hot spot of (4, 2) gives left -4, top -2, right 28 and
    // bottom 30. It is read only here, so SetHotSpot has to come before the first image.
    const auto left = -static_cast<float>(m_uiHotSpotX);
    const auto top = -static_cast<float>(m_uiHotSpotY);
    const auto size = static_cast<float>(SIZE);
    auto corners = std::make_unique<NiScreenGeometryData::Point[]>(4);
    corners[0] = {left, top};
    corners[1] = {left, top + size};
    corners[2] = {left + size, top + size};
    corners[3] = {left + size, top};
    // The whole image, squeezed into the polygon whatever its size.
    auto uv = std::make_unique<NiTexCoordPair[]>(4);
    uv[0] = NiTexCoordPair(0.0f, 0.0f);
    uv[1] = NiTexCoordPair(0.0f, 1.0f);
    uv[2] = NiTexCoordPair(1.0f, 1.0f);
    uv[3] = NiTexCoordPair(1.0f, 0.0f);
    NiRefPtr<NiScreenGeometryData> data = new NiScreenGeometryData;
    data->SetPixelAccurate(true);
    data->AddPolygon(4, std::move(corners), nullptr, std::move(uv), 1);
    m_spPolygon = new NiScreenGeometry(data);
    m_spPolygon->AttachProperty(m_spTexturing);
    m_spPolygon->AttachProperty(m_spZBuffer);
    data->RebuildBuffers();
    PlacePolygon();
}

void NiCursor::PlacePolygon()
{
    m_spPolygon->SetTranslate(
        NiPoint3(static_cast<float>(m_kX.m_iPosition), static_cast<float>(m_kY.m_iPosition), 0.5f));
}

bool NiCursor::Axis::Take(int32_t value)
{
    if (value == m_iPosition || value < m_iLow || value >= m_iHigh)
    {
        return false;
    }
    m_iPosition = value;
    return true;
}

int32_t NiCursor::Axis::Step(int32_t delta) const
{
    // Only the edge being approached is tested. With a range of 0 to 800 and a position of 798, a
    // delta of 5 targets 803 and yields 798, which Take then ignores as unchanged.
    const int32_t target = m_iPosition + delta;
    const bool allowed = delta < 0 ? target >= m_iLow : delta > 0 && target < m_iHigh;
    return allowed ? target : m_iPosition;
}

bool NiCursor::SetPosition(float /*time*/, int32_t x, int32_t y)
{
    // Both axes are tried before the results are combined, since a short-circuit would skip y
    // whenever x changed. An x outside the rectangle therefore does not hold back a valid y.
    const bool changedX = m_kX.Take(x);
    const bool changedY = m_kY.Take(y);
    if (changedX || changedY)
    {
        UpdateScreenPosition();
    }
    return changedX || changedY;
}

bool NiCursor::Move(float time, int32_t dx, int32_t dy)
{
    return SetPosition(time, m_kX.Step(dx), m_kY.Step(dy));
}

bool NiCursor::UpdateScreenPosition()
{
    // Without a polygon the position still lives in the axes, and RebuildGeometry applies it when
    // the first image arrives.
    if (!m_spPolygon)
    {
        return false;
    }
    PlacePolygon();
    m_spPolygon->Update(0.0f);
    return true;
}

int32_t NiCursor::Show(bool show)
{
    // Calls nest: after two hides from 0 the count is -2, and it takes three shows to reach 1 and
    // bring the cursor back.
    m_iShowCount += show ? 1 : -1;
    NiNode* root = m_spCamera->GetScreenScene();
    if (m_iShowCount <= 0)
    {
        if (m_spPolygon)
        {
            m_spCamera->RemoveFromScene(m_spPolygon);
        }
    }
    else if (m_spPolygon)
    {
        root->AttachChild(m_spPolygon);
        root->RefreshPropertyStates();
        root->RefreshEffectLists();
    }
    root->Update(0.0f);
    return m_iShowCount;
}

void NiCursor::Draw()
{
    // Drawn inside the frame the graphic system has begun, over everything else.
    m_spCamera->DrawOverlay();
}

void NiCursor::GetDebugStrings(NiDebugStrings& strings) const
{
    strings.push_back(NiDebugClassHeader("NiCursor"));
    strings.push_back(NiDebugString("m_uiFlags", m_uiFlags));
    strings.push_back(NiDebugString("m_uiHotSpotX", m_uiHotSpotX));
    strings.push_back(NiDebugString("m_uiHotSpotY", m_uiHotSpotY));
    if (m_spTexture)
    {
        m_spTexture->GetDebugStrings(strings);
    }
    if (m_spPolygon)
    {
        m_spPolygon->GetDebugStrings(strings);
    }
}
