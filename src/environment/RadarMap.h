#pragma once
// A top-down overview of the park in two textures: the map, one texel per
// terrain vertex, coloured by the objects standing on a cell, by water or by
// the lit ground surface brightened by snow; and a 128 x 128 overlay with the
// camera's view area and the marks of two tracked objects. Timers fill the
// map a band of rows at a time and redraw the overlay; listeners receive the
// finished textures.

#include "core/Singleton.h"
#include "engine/main/math/NiColor.h"
#include "engine/main/math/NiPoint3.h"
#include "graphics/textures/DynamicTexture.h"
#include "objects/variables/HashKey.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

struct EventData;
class TerrainImpl;

class RadarMap
{
public:
    static constexpr int32_t kOverlaySize = 128;
    static constexpr uint32_t kSurfaceColors = 32;
    static constexpr std::string_view kMapTimerName = "RadarMap::UpdateTexture";
    static constexpr std::string_view kOverlayTimerName = "RadarMap::UpdateFovTexture";
    // Seconds between two timer calls.
    static constexpr float kTimerSeconds = 0.2f;

    using CreatedListener =
        std::function<void(DynamicTexture& map, DynamicTexture& overlay, float scale)>;
    using TextureListener = std::function<void(DynamicTexture& texture)>;

    RadarMap();
    explicit RadarMap(TerrainImpl& terrain);
    ~RadarMap();
    RadarMap(const RadarMap&) = delete;
    RadarMap& operator=(const RadarMap&) = delete;

    // Settings, then textures; a failed creation shuts the map down.
    bool Initialize();
    // True; a missing record is logged and the defaults kept.
    bool LoadSettings();
    // Both textures for the current terrain; the timers are registered once.
    bool CreateTextures();
    void Shutdown();

    bool UpdateTexture(const EventData& event);
    bool UpdateFovTexture(const EventData& event);
    // Where the current camera's ray through the window pixel meets the
    // ground plane of the overview.
    bool ScreenToGround(int32_t x, int32_t y, NiPoint3& point) const;

    void SetShown(bool shown) { m_bShown = shown; }
    void SetMarkedObject(uint32_t id) { m_uiMarkedObject = id; }
    void SetHighlightedObject(uint32_t id) { m_uiHighlightedObject = id; }
    // The camera controller's mode: true shows the view as a triangle from
    // the camera, false as the ground under the four window corners.
    void SetCameraModeQuery(std::function<bool()> query) { m_kCameraMode = std::move(query); }
    void AddCreatedListener(CreatedListener listener);
    void AddMapListener(TextureListener listener);
    void AddOverlayListener(TextureListener listener);

    // The surface's configured colour, else its built-in one.
    NiColor GetSurfaceColor(int32_t surface) const;
    const std::vector<HashKey>& GetTypes() const { return m_kTypes; }
    const NiColor& GetHighlightColor() const { return m_kHighlightColor; }
    const NiColor& GetWaterColor() const { return m_kWaterColor; }
    int32_t GetVertices() const { return m_iVertices; }
    int32_t GetSide() const { return m_iSide; }
    float GetScale() const { return m_fScale; }
    float GetTexelsPerUnit() const { return m_fTexelsPerUnit; }
    int32_t GetBandRow() const { return m_iBandRow; }
    int32_t GetRowsPerCall() const;
    uint16_t GetTimerInterval() const;
    bool AreTexturesCreated() const { return m_bCreated; }
    bool AreTimersRegistered() const { return m_bTimersRegistered; }
    DynamicTexture& GetMapTexture() { return m_kMap; }
    DynamicTexture& GetOverlayTexture() { return m_kOverlay; }

private:
    // The colour of the first listed type that an object on the cell has.
    bool FindObjectColor(int32_t cell, NiColor& color) const;
    NiColor GroundColor(int32_t cell, const NiPoint3& sun) const;
    void WriteTexel(int64_t texel, const NiColor& color);
    void MarkObject(uint32_t id, uint8_t red, uint8_t green, uint8_t blue);
    void DrawViewArea(const NiPoint3& eye, int32_t width, int32_t height);
    std::pair<int32_t, int32_t> OverlayTexel(float x, float y) const;

    TerrainImpl& m_kTerrain;
    std::vector<HashKey> m_kTypes;
    std::map<HashKey, NiColor> m_kTypeColors;
    NiColor m_kHighlightColor{1.0f, 0.0f, 0.0f};
    NiColor m_kWaterColor{0.31f, 0.47f, 0.82f};
    std::map<int32_t, NiColor> m_kSurfaceColors;
    DynamicTexture m_kMap;
    DynamicTexture m_kOverlay;
    int32_t m_iVertices = 0;
    int32_t m_iSide = 0;
    float m_fScale = 0.0f;
    float m_fTexelsPerUnit = 0.0f;
    int32_t m_iBandRow = 0;
    bool m_bCreated = false;
    bool m_bShown = false;
    bool m_bTimersRegistered = false;
    uint32_t m_uiMarkedObject = 0;
    uint32_t m_uiHighlightedObject = 0;
    std::function<bool()> m_kCameraMode;
    std::vector<CreatedListener> m_kCreatedListeners;
    std::vector<TextureListener> m_kMapListeners;
    std::vector<TextureListener> m_kOverlayListeners;
};

RadarMap& RADARMAP();
