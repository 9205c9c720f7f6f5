/*
 * Paints the park's radar from two timer callbacks: a map texture with ground, water and object
 * colours, and an overlay with object marks and the outline of the camera's view. Initialize reads
 * the colours and then creates the textures and timers; both callbacks stay idle until the
 * textures exist and m_bShown is set. The map is filled in bands of rows over several calls and
 * uploaded after the last band, while the overlay is redrawn whole on each call. Listeners receive
 * the textures on creation and after each upload.
 */
#include "environment/RadarMap.h"

#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/SingletonRegistry.h"
#include "engine/main/math/NiViewFrustum.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiCamera.h"
#include "environment/EnvironmentShading.h"
#include "objects/Config.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"
#include "objects/variables/VariableTypes.h"
#include "park/ui/ParkCamera.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace {

constexpr char kRadarSource[] = "RadarMap.cpp";
// Both timers are added and removed under this id together with their names, so the two places
// must agree.
constexpr int32_t kRadarTimerEvent = 2;

NiColor RadarBytes(int red, int green, int blue)
{
    return NiColor(red / 255.0f, green / 255.0f, blue / 255.0f);
}

// The built-in colours of the ground surfaces in bytes; others are black.
struct SurfaceBytes
{
    int32_t surface;
    int red;
    int green;
    int blue;
};
// Searched by surface number, so the order of the entries does not matter.
constexpr SurfaceBytes kSurfaceBytes[] = {
    {4, 232, 237, 239}, {5, 125, 109, 79},  {6, 157, 128, 88},  {7, 102, 134, 37},
    {21, 102, 134, 37}, {22, 102, 134, 37}, {9, 82, 60, 23},    {10, 135, 139, 136},
    {11, 89, 81, 68},   {12, 186, 153, 96}, {13, 145, 120, 71}, {14, 146, 147, 144},
    {15, 109, 89, 56},  {16, 117, 114, 93}, {17, 93, 91, 87},   {18, 154, 138, 75},
    {23, 154, 138, 75}, {24, 154, 138, 75}};

NiColor DefaultSurfaceColor(int32_t surface)
{
    // Surface 8 is a grey between two bytes.
    if (surface == 8)
    {
        return NiColor(0.65f, 0.65f, 0.65f);
    }
    const auto* found =
        std::find_if(std::begin(kSurfaceBytes), std::end(kSurfaceBytes),
                     [surface](const SurfaceBytes& entry) { return entry.surface == surface; });
    return found != std::end(kSurfaceBytes) ? RadarBytes(found->red, found->green, found->blue)
                                            : NiColor(0.0f, 0.0f, 0.0f);
}

// Takes a value already scaled to 0 to 255 and cuts off the fraction.
uint8_t RadarByte(float value)
{
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

// Takes a colour channel from 0 to 1: 0.5 gives 127.5, stored as 127, and anything above 1 is held
// at 255.
uint8_t RadarChannel(float value)
{
    return RadarByte(value * 255.0f);
}

// An overlay coordinate of any float: far and non-finite values land off
// the overlay instead of overflowing the conversion.
int32_t RadarOverlayCoordinate(float value)
{
    if (!std::isfinite(value))
    {
        return -1000000;
    }
    return static_cast<int32_t>(std::clamp(value, -1.0e6f, 1.0e6f));
}

} // namespace

RadarMap& RADARMAP()
{
    return Singleton<RadarMap>::Instance();
}

RadarMap::RadarMap() : RadarMap(TERRAIN()) {}

RadarMap::RadarMap(TerrainImpl& terrain) : m_kTerrain(terrain) {}

RadarMap::~RadarMap()
{
    Shutdown();
}

// A missing settings record does not stop the start, since LoadSettings returns true either way;
// only failing textures do.
bool RadarMap::Initialize()
{
    LoadSettings();
    if (!CreateTextures())
    {
        Shutdown();
        return false;
    }
    return true;
}

bool RadarMap::LoadSettings()
{
    Config record(u"radarmap", u".");
    if (!record.GetObject())
    {
        ERRORLOG().At(kRadarSource, __LINE__).Error(u"Could not load radarmap.ini");
        return true;
    }
    bool found = false;
    m_kTypes.clear();
    m_kTypeColors.clear();
    const auto& types =
        record.GetObject()->FindVariableByName<STDvector<String>>("radarmaptypes", found);
    // The conditional yields a copy of the list, which the loop keeps alive, so reading from the
    // record inside the loop cannot disturb the iteration.
    for (const String& type : found ? types : STDvector<String>())
    {
        const String key = "color" + type;
        // A type without a colour entry is left out altogether, so its objects do not show on the
        // map. The order of the remaining types decides which colour wins in FindObjectColor.
        if (!record.HasVariable<NiColor>(key))
        {
            continue;
        }
        const HashKey handle = HashKeyCache::LookupOrAdd(type);
        m_kTypes.push_back(handle);
        m_kTypeColors[handle] = record.Get<NiColor>(key, found, NiColor(0.0f, 0.0f, 0.0f));
    }
    // Loading again starts from the default, so the colour is scaled once.
    m_kHighlightColor = NiColor(1.0f, 0.0f, 0.0f);
    if (record.HasVariable<NiColor>("colorhighlight"))
    {
        m_kHighlightColor = record.Get<NiColor>("colorhighlight", found, m_kHighlightColor);
    }
    // The highlight colour is kept in 0 to 255 because UpdateFovTexture passes it through
    // RadarByte; the other colours here stay in 0 to 1 for RadarChannel.
    m_kHighlightColor = NiColor(m_kHighlightColor.r * 255.0f, m_kHighlightColor.g * 255.0f,
                                m_kHighlightColor.b * 255.0f);
    // Unlike the highlight colour, the water colour is not reset first, so a reload without this
    // key keeps the former one.
    if (record.HasVariable<NiColor>("colorwater"))
    {
        m_kWaterColor = record.Get<NiColor>("colorwater", found, m_kWaterColor);
    }
    m_kSurfaceColors.clear();
    for (uint32_t i = 0; i < kSurfaceColors; ++i)
    {
        char key[16];
        // Keys count from 1 and surfaces from 0: surface 4 is read from "surfacecolor05". Surfaces
        // without a key are not stored and fall back to the built-in colour.
        std::snprintf(key, sizeof(key), "surfacecolor%02u", i + 1);
        if (record.HasVariable<NiColor>(key))
        {
            m_kSurfaceColors[int32_t(i)] = record.Get<NiColor>(key, found, NiColor());
        }
    }
    return true;
}

int32_t RadarMap::GetRowsPerCall() const
{
    // A terrain of fewer than ten rows still advances a row a call.
    return std::max(m_iVertices / 10, 1);
}

// Converts kTimerSeconds into event system ticks, held between 1 and 65535 so that it fits the
// 16-bit interval.
uint16_t RadarMap::GetTimerInterval() const
{
    const float tick = EVENTSYSTEM().GetTimerInterval();
    const float ticks = tick > 0.0f ? kTimerSeconds / tick : 0.0f;
    // Written as a negation so that a result that is not a number also ends up as 1.
    if (!(ticks >= 1.0f))
    {
        return 1;
    }
    return static_cast<uint16_t>(std::min(ticks, 65535.0f));
}

// Sizes the map for the terrain as it is now. UpdateTexture goes on using the stored row count, so
// a terrain of another size needs this call again. Shutdown runs first and clears m_bShown as
// well, so the map has to be shown again afterwards.
bool RadarMap::CreateTextures()
{
    Shutdown();
    // Before a terrain exists the map is the smallest texture, with no rows.
    const int32_t n = std::max(m_kTerrain.GetVerticesPerSide(), 0);
    // Takes the smallest power of two that holds all rows, at least 2: 100 vertices give a side of
    // 128 and a scale of 100 / 128 = 0.78125, the used share of the texture.
    int32_t side = 2;
    while (side < n)
    {
        side *= 2;
    }
    if (!m_kMap.Create(uint32_t(side), uint32_t(side)) ||
        !m_kOverlay.Create(kOverlaySize, kOverlaySize))
    {
        m_kMap.Release();
        return false;
    }
    m_iVertices = n;
    m_iSide = side;
    m_fScale = static_cast<float>(n) / static_cast<float>(side);
    const float extent = m_kTerrain.GetWorldSize();
    // A terrain without extent gives 0 instead of a division by zero.
    m_fTexelsPerUnit = extent > 0.0f ? static_cast<float>(n) / extent : 0.0f;
    for (const CreatedListener& listener : m_kCreatedListeners)
    {
        listener(m_kMap, m_kOverlay, m_fScale);
    }
    if (!m_bTimersRegistered)
    {
        EventSystem& events = EVENTSYSTEM();
        const uint16_t interval = GetTimerInterval();
        // The callback holds a plain pointer to this object, so Shutdown must remove it before the
        // map goes away.
        events.AddCallback(
            kMapTimerName,
            std::make_unique<MethodEventCallback<RadarMap>>(this, &RadarMap::UpdateTexture),
            kRadarTimerEvent, 0, 0, interval, 1);
        events.AddCallback(
            kOverlayTimerName,
            std::make_unique<MethodEventCallback<RadarMap>>(this, &RadarMap::UpdateFovTexture),
            kRadarTimerEvent, 0, 0, interval, 1);
        m_bTimersRegistered = true;
    }
    m_bCreated = true;
    m_uiMarkedObject = 0;
    m_uiHighlightedObject = 0;
    return true;
}

void RadarMap::Shutdown()
{
    // The event system may already be gone when the destructor runs, so it is asked for only if it
    // still exists. The listeners are kept and will hear of the next creation.
    if (m_bTimersRegistered && Singleton<EventSystem>::Exists())
    {
        EVENTSYSTEM().RemoveCallback(kRadarTimerEvent, kMapTimerName);
        EVENTSYSTEM().RemoveCallback(kRadarTimerEvent, kOverlayTimerName);
    }
    m_bTimersRegistered = false;
    m_kMap.Release();
    m_kOverlay.Release();
    m_iVertices = 0;
    m_iSide = 0;
    m_fScale = 0.0f;
    m_fTexelsPerUnit = 0.0f;
    // A band row left over from a larger terrain could lie beyond the rows of the next one.
    m_iBandRow = 0;
    m_bCreated = false;
    m_bShown = false;
}

// Called on later creations only; a listener added when the textures already exist is not told
// about them.
void RadarMap::AddCreatedListener(CreatedListener listener)
{
    m_kCreatedListeners.push_back(std::move(listener));
}

void RadarMap::AddMapListener(TextureListener listener)
{
    m_kMapListeners.push_back(std::move(listener));
}

void RadarMap::AddOverlayListener(TextureListener listener)
{
    m_kOverlayListeners.push_back(std::move(listener));
}

NiColor RadarMap::GetSurfaceColor(int32_t surface) const
{
    const auto configured = m_kSurfaceColors.find(surface);
    return configured != m_kSurfaceColors.end() ? configured->second : DefaultSurfaceColor(surface);
}

// The types form the outer loop, so their order in the settings decides, not the order of the
// objects. With types A and B, a cell holding a B object and an A object gets the colour of A.
bool RadarMap::FindObjectColor(int32_t cell, NiColor& color) const
{
    const CellIdSet& ids = CELLPARTITIONSYSTEM().GetObjectIds(cell);
    if (ids.empty() || m_kTypes.empty())
    {
        return false;
    }
    const GameObjectManager& objects = GAMEOBJECTMANAGER();
    for (const HashKey type : m_kTypes)
    {
        for (const int32_t id : ids)
        {
            const GameObjectPtr object = objects.FindObject(uint32_t(id));
            if (object && object->GetFlag(type))
            {
                const auto typeColor = m_kTypeColors.find(type);
                color = typeColor != m_kTypeColors.end() ? typeColor->second : NiColor();
                return true;
            }
        }
    }
    return false;
}

NiColor RadarMap::GroundColor(int32_t cell, const NiPoint3& sun) const
{
    if (!m_kTerrain.IsCellDry(cell))
    {
        return m_kWaterColor;
    }
    const GroundGrid& ground = m_kTerrain.GetGroundGrid();
    const SurfaceData& data = ground.Surfaces().GetCell(cell);
    const NiColor surface = GetSurfaceColor(data.baseSurface);
    // The negated product is largest where the ground faces against the sun's direction. The floor
    // of 0.5 keeps slopes turned away from it at half brightness.
    const float shade = std::max(0.5f, -(ground.Normals().GetCell(cell) * sun));
    const float snow = 0.25f * data.surfaceValue;
    const auto lit = [shade, snow](float channel) {
        // A channel of 0.4 at shade 0.5 with a surfaceValue of 1 gives 0.2 + 0.25 = 0.45; bright
        // ground is capped at 1.
        return std::min(1.0f, shade * channel + snow);
    };
    return NiColor(lit(surface.r), lit(surface.g), lit(surface.b));
}

void RadarMap::WriteTexel(int64_t texel, const NiColor& color)
{
    // Object blocks can reach past the last texture row. With 128 vertices and a side of 128,
    // terrain row 0 sits in texture row 127, and the block's second row is dropped here.
    if (texel < 0 || texel >= int64_t(m_iSide) * m_iSide)
    {
        return;
    }
    m_kMap.SetPixel(int32_t(texel % m_iSide), int32_t(texel / m_iSide), RadarChannel(color.r),
                    RadarChannel(color.g), RadarChannel(color.b));
}

bool RadarMap::UpdateTexture(const EventData&)
{
    if (!m_bCreated || !m_bShown || m_iVertices == 0)
    {
        return false;
    }
    const int32_t n = m_iVertices;
    const int64_t side = m_iSide;
    const NiPoint3 sun = SunDirection();
    // With 105 vertices a call paints 10 rows, so a pass takes 11 calls and the last one paints 5.
    // A hidden map keeps its band row and goes on from there when shown.
    const int32_t end = std::min(m_iBandRow + GetRowsPerCall(), n);
    for (int32_t row = m_iBandRow; row < end; ++row)
    {
        for (int32_t column = 0; column < n; ++column)
        {
            const int32_t cell = column + row * n;
            // The map is flipped: the terrain's first row is the texture's last.
            const int64_t texel = int64_t(n - 1 - row) * side + column;
            NiColor color;
            if (FindObjectColor(cell, color))
            {
                // An object covers two by two texels, which makes it easier to see than a single
                // cell.
                for (const int64_t t : {texel, texel + 1, texel + side, texel + side + 1})
                {
                    WriteTexel(t, color);
                }
                continue;
            }
            WriteTexel(texel, GroundColor(cell, sun));
        }
    }
    m_iBandRow = end;
    if (m_iBandRow >= n)
    {
        m_iBandRow = 0;
        // Uploading only after the last band keeps half-painted passes from the listeners.
        m_kMap.Upload();
        for (const TextureListener& listener : m_kMapListeners)
        {
            listener(m_kMap);
        }
    }
    return false;
}

// Scales world units to overlay texels and flips y, as the map does: a point at a quarter of the
// extent on both axes lands a quarter across and three quarters down. A zero extent makes the
// division non-finite, which RadarOverlayCoordinate turns into a place off the overlay.
std::pair<int32_t, int32_t> RadarMap::OverlayTexel(float x, float y) const
{
    const float a = static_cast<float>(kOverlaySize);
    const float extent = m_kTerrain.GetWorldSize();
    return {RadarOverlayCoordinate(x * a / extent),
            kOverlaySize - RadarOverlayCoordinate(y * a / extent)};
}

void RadarMap::MarkObject(uint32_t id, uint8_t red, uint8_t green, uint8_t blue)
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    if (!object)
    {
        return;
    }
    int32_t cell = object->GetVariable<GameInt>(CELL);
    // An object with no cell stored is placed by its position; if that gives no cell either,
    // nothing is drawn.
    if (cell < 0)
    {
        const NiPoint3& position = object->GetVariable<NiPoint3>(TRANSLATION);
        cell = CELLPARTITIONSYSTEM().GetCellIndex(position.x, position.y);
    }
    const int32_t n = m_kTerrain.GetVerticesPerSide();
    if (cell < 0 || n <= 0)
    {
        return;
    }
    const float size = m_kTerrain.GetCellSize();
    // Cells are numbered row by row: with 100 vertices per side, cell 205 is column 5 of row 2.
    const auto [x, y] = OverlayTexel(float(cell % n) * size, float(cell / n) * size);
    for (const int32_t half : {1, 2, 5})
    {
        m_kOverlay.DrawSquare(x, y, half, red, green, blue);
    }
}

bool RadarMap::ScreenToGround(int32_t x, int32_t y, NiPoint3& point) const
{
    const NiCamera* camera = CurrentCamera();
    NiPoint3 origin;
    NiPoint3 direction;
    if (!camera || !camera->WindowPtToRay(x, y, origin, direction))
    {
        return false;
    }
    // The ray meets a flat plane, not the real terrain. The plane lies at least one cell size
    // below the camera, so a falling ray hits it ahead: from height 11 with default height 10 and
    // cell size 2 the plane is at 9, and a direction.z of -0.5 gives t = 4.
    const float height =
        std::min(m_kTerrain.GetDefaultHeight(), origin.z - m_kTerrain.GetCellSize());
    if (direction.z < 0.0f)
    {
        const float t = (height - origin.z) / direction.z;
        point = origin + direction * t;
        return true;
    }
    // A ray that never comes down ends at the frustum's depth.
    const NiViewFrustum& frustum = camera->GetViewFrustum();
    point = origin + direction * (frustum.m_fFar - frustum.m_fNear);
    return true;
}

void RadarMap::DrawViewArea(const NiPoint3& eye, int32_t width, int32_t height)
{
    constexpr uint8_t kRed = 220;
    constexpr uint8_t kGreen = 240;
    constexpr uint8_t kBlue = 110;
    std::vector<NiPoint3> corners;
    // With no camera mode callback set, the view counts as seen from the camera: two points from
    // pixel row 0 and the eye form a triangle. Otherwise the four screen corners form the outline.
    const bool fromCamera = !m_kCameraMode || m_kCameraMode();
    const std::vector<std::pair<int32_t, int32_t>> pixels =
        fromCamera ? std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {width - 1, 0}}
                   : std::vector<std::pair<int32_t, int32_t>>{
                         {0, 0}, {width - 1, 0}, {width - 1, height - 1}, {0, height - 1}};
    for (const auto& [x, y] : pixels)
    {
        NiPoint3 ground;
        if (!ScreenToGround(x, y, ground))
        {
            // One corner without a ray drops the whole outline, as a partial one would show a
            // wrong area.
            return;
        }
        corners.push_back(ground);
    }
    if (fromCamera)
    {
        corners.push_back(eye);
    }
    for (size_t i = 0; i < corners.size(); ++i)
    {
        const NiPoint3& from = corners[i];
        // The remainder joins the last corner back to the first, closing the shape.
        const NiPoint3& to = corners[(i + 1) % corners.size()];
        const auto [x0, y0] = OverlayTexel(from.x, from.y);
        const auto [x1, y1] = OverlayTexel(to.x, to.y);
        m_kOverlay.DrawLine(x0, y0, x1, y1, kRed, kGreen, kBlue);
    }
}

bool RadarMap::UpdateFovTexture(const EventData&)
{
    NiRenderer* renderer = NiRenderer::GetCurrentRenderer();
    if (!m_bCreated || !m_bShown || !m_kOverlay.IsValid() || !renderer)
    {
        return false;
    }
    // Marks from the last call are wiped first, so moved objects leave no trail.
    m_kOverlay.Clear(0);
    MarkObject(m_uiMarkedObject, 255, 0, 0);
    MarkObject(m_uiHighlightedObject, RadarByte(m_kHighlightColor.r),
               RadarByte(m_kHighlightColor.g), RadarByte(m_kHighlightColor.b));
    // Without a camera the object marks are still uploaded, just with no view outline.
    if (const NiCamera* camera = CurrentCamera())
    {
        DrawViewArea(camera->GetWorldLocation(), int32_t(renderer->GetBackBufferWidth()),
                     int32_t(renderer->GetBackBufferHeight()));
    }
    m_kOverlay.Upload();
    for (const TextureListener& listener : m_kOverlayListeners)
    {
        listener(m_kOverlay);
    }
    return false;
}
