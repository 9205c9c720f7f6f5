/*
 * Provides one shared cursor that shows a square cell of a larger image sheet. Create sets the
 * cell, hot spot and screen rectangle, loads the sheet and then calls RebuildGeometry, which turns
 * those values into the corners and texture coordinates of the cursor's polygon. The order matters
 * because RebuildGeometry reads all but the rectangle directly and does nothing without a texture.
 */
#include "graphics/gui/CursorGraphic.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "engine/main/object/NiDebugText.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphicobjects/data/InstalledGraphicData.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(CursorGraphic, NiCursor);

NiRefPtr<CursorGraphic> CursorGraphic::ms_spShared;

NiRefPtr<CursorGraphic> CursorGraphic::Create(const RECT& screen, NiRenderer* renderer)
{
    // Once a cursor exists, the screen and renderer arguments of later calls are ignored.
    if (ms_spShared)
    {
        return ms_spShared;
    }
    NiRefPtr<CursorGraphic> cursor = new CursorGraphic(renderer);
    cursor->m_uiImageState = kImageState;
    cursor->m_uiImageX = kImageX;
    cursor->m_uiImageY = kImageY;
    cursor->SetHotSpot(kHotSpotX, kHotSpotY);
    cursor->SetRect(screen.left, screen.top, screen.right, screen.bottom);
    const GraphicDataLink* data = InstalledGraphicData(u"Source\\CursorGraphic", __LINE__);
    if (!data)
    {
        return nullptr;
    }
    const GraphicDataEntry* sheet = data->LookupEntry(u"cursor", u"system");
    if (!sheet)
    {
        ERRORLOG()
            .At(u"Source\\Cursor", __LINE__)
            .Error(u"graphic resource not found (#/#)", WString(u"cursor"), WString(u"system"));
        return nullptr;
    }
    if (!cursor->SetImage(WStringToString(sheet->GetPath()).c_str()))
    {
        return nullptr;
    }
    cursor->RebuildGeometry();
    // Stored only after every step has succeeded, so a failed call leaves the pointer null and the
    // next call tries again.
    ms_spShared = cursor;
    return cursor;
}

void CursorGraphic::RebuildGeometry()
{
    if (!m_spTexture)
    {
        return;
    }
    if (!m_spPolygon)
    {
        // The base class makes the polygon the first time; its corners are then overwritten below.
        NiCursor::RebuildGeometry();
    }
    NiScreenGeometryData* data = m_spPolygon->GetScreenData();
    NiScreenGeometryData::ScreenPolygon* polygon = data->GetPolygon(0);
    if (!polygon || !polygon->m_pkVertex)
    {
        return;
    }
    // Shifts the square so that the hot spot falls on the origin: a hot spot of (4, 6) puts the
    // top left corner at (-4, -6).
    const auto left = -static_cast<float>(m_uiHotSpotX);
    const auto top = -static_cast<float>(m_uiHotSpotY);
    const auto size = static_cast<float>(SIZE);
    const auto width = static_cast<float>(m_spTexture->GetWidth());
    const auto height = static_cast<float>(m_spTexture->GetHeight());
    // Pixels become fractions of the sheet: a cell starting at pixel 64 of a sheet 256 wide starts
    // at u = 0.25.
    const float u = static_cast<float>(m_uiImageX) / width;
    const float v = static_cast<float>(m_uiImageY) / height;
    const float du = size / width;
    const float dv = size / height;
    const NiScreenGeometryData::Point corners[4] = {
        {left, top}, {left, top + size}, {left + size, top + size}, {left + size, top}};
    // Must keep the order of corners (top left, bottom left, bottom right, top right), or the
    // image would appear turned or mirrored.
    const NiTexCoordPair uv[4] = {NiTexCoordPair(u, v), NiTexCoordPair(u, v + dv),
                                  NiTexCoordPair(u + du, v + dv), NiTexCoordPair(u + du, v)};
    // Never writes past the polygon's own vertex count, should it have fewer than four.
    const uint16_t written = std::min<uint16_t>(polygon->m_usVertices, 4);
    for (uint16_t i = 0; i < written; ++i)
    {
        polygon->m_pkVertex[i] = corners[i];
        if (polygon->m_pkTexture)
        {
            polygon->m_pkTexture[i] = uv[i];
        }
    }
    data->MarkAsChanged(NiGeometryData::DIRTY_MASK);
    data->RebuildBuffers();
}

void CursorGraphic::GetDebugStrings(NiDebugStrings& strings) const
{
    strings.push_back(NiDebugClassHeader("CursorGraphic"));
    NiCursor::GetDebugStrings(strings);
}
