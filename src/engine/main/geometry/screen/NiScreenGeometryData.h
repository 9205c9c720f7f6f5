#pragma once
// A triangle shape rebuilt from a list of flat screen polygons, each drawn as
// a fan: sprites, overlays, lens flares and the cursor. Coordinates are
// fractions of the back buffer unless the data is pixel accurate.

#include "engine/main/geometry/NiTriShapeData.h"

#include <memory>
#include <vector>

class NiScreenGeometryData : public NiTriShapeData
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    struct Point
    {
        float x = 0.0f;
        float y = 0.0f;
        bool operator==(const Point&) const = default;
    };

    class ScreenPolygon
    {
    public:
        virtual ~ScreenPolygon() = default;
        // Takes the arrays; a new vertex count drops every held array first.
        void Set(uint16_t vertices, std::unique_ptr<Point[]> positions,
                 std::unique_ptr<NiColorA[]> colors, std::unique_ptr<NiTexCoordPair[]> textures,
                 uint16_t sets);
        void Clear();
        bool operator==(const ScreenPolygon& other) const;

        uint16_t m_usVertices = 0;
        uint16_t m_usNumTextureSets = 0;
        std::unique_ptr<Point[]> m_pkVertex;
        std::unique_ptr<NiColorA[]> m_pkColor;
        std::unique_ptr<NiTexCoordPair[]> m_pkTexture;
    };

    static constexpr int32_t InvalidPolygon = -1;

    NiScreenGeometryData();
    ~NiScreenGeometryData() override;

    bool GetPixelAccurate() const { return m_bPixelAccurate; }
    void SetPixelAccurate(bool on) { m_bPixelAccurate = on; }
    bool GetReuseFreeSlots() const { return m_bReuseFreeSlots; }
    void SetReuseFreeSlots(bool on) { m_bReuseFreeSlots = on; }

    // The polygon's index; InvalidPolygon for fewer than three vertices.
    int32_t AddPolygon(uint16_t vertices, std::unique_ptr<Point[]> positions,
                       std::unique_ptr<NiColorA[]> colors,
                       std::unique_ptr<NiTexCoordPair[]> textures, uint16_t sets);
    int32_t AddRectangle(float x, float y, float width, float height,
                         std::unique_ptr<NiColorA[]> colors,
                         std::unique_ptr<NiTexCoordPair[]> textures, uint16_t sets);
    ScreenPolygon* GetPolygon(uint32_t index) const;
    bool RemovePolygon(uint32_t index);
    void RemoveAllPolygons();
    uint32_t GetPolygonSlotCount() const { return static_cast<uint32_t>(m_kPolygons.size()); }
    uint32_t GetPolygonCount() const;
    void RebuildBuffers();

    uint16_t GetActiveVertexCount() const override { return m_usActiveVertices; }
    void CalculateNormals() override {}

    // The process-wide pool of polygon records, between engine start-up and
    // shutdown; records are taken from it and given back to it.
    static void CreatePolygonPool();
    static void DestroyPolygonPool();

    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    static std::unique_ptr<ScreenPolygon> TakeRecord();
    static void GiveBack(std::unique_ptr<ScreenPolygon> record);
    int32_t Store(std::unique_ptr<ScreenPolygon> record);

    bool m_bPixelAccurate = false;
    bool m_bReuseFreeSlots = false;
    uint16_t m_usActiveVertices = 0;
    std::vector<std::unique_ptr<ScreenPolygon>> m_kPolygons;
};

using NiScreenGeometryDataPtr = NiRefPtr<NiScreenGeometryData>;
