#pragma once
// A graphics core for tests, benchmarks and fuzz targets of the graphic
// objects: shaders by number with a few variant mappings taken from the
// program's shader table, "Billboard" (36) and "BillboardUnlit" (38, shadow
// variant 120) by name, a settable sun and camera, precache answers chosen per
// geometry, a record of the global shader constants set, and graphic objects
// over the models a test gives per record. Also the square TGA icons the
// sprite tests are made of.

#include "core/StringConvert.h"
#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/render/NiShader.h"
#include "engine/main/render/NiShaderCreator.h"
#include "graphicobjects/GraphicObject.h"
#include "graphicobjects/GraphicsCoreLink.h"
#include "objects/GameObject.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// A graphic object over a model a test made.
class ModelGraphic : public GraphicObject
{
public:
    explicit ModelGraphic(NiAVObject* model) : GraphicObject(u"model", u"test") { SetRoot(model); }
    bool Build(GraphicDataEntry*, const WString&) override { return false; }
};

class FakeGraphicsCore : public GraphicsCoreLink
{
public:
    FakeGraphicsCore()
    {
        for (int32_t number = 1; number <= 136; ++number)
        {
            m_kShaders[number] = new NiShader(("shader" + std::to_string(number)).c_str(), 0);
        }
        m_kSun.direction = NiPoint3(0.0f, 0.0f, -1.0f);
        m_kSun.ambient = NiColor(0.25f, 0.5f, 0.5f);
        m_kSun.diffuse = NiColor(0.5f, 0.75f, 0.25f);
    }

    NiShader* GetShader(int32_t number) override
    {
        auto it = m_kShaders.find(number);
        return it != m_kShaders.end() ? it->second.Get() : nullptr;
    }
    String GetShaderName(int32_t number) override { return String("shader") + ToString(number); }
    int32_t GetShaderNumber(std::string_view name) override
    {
        return name == "Billboard" ? 36 : name == "BillboardUnlit" ? 38 : 0;
    }
    bool IsShaderName(std::string_view) override { return false; }
    int64_t GetNewestShaderTime() override { return 0; }
    int32_t LodVariantOf(int32_t number, bool) override { return number == 22 ? 23 : 0; }
    int32_t ShadowedVariantOf(int32_t number) override { return number == 11 ? 13 : 0; }
    int32_t ShadowVariantOf(int32_t number) override
    {
        return number == 11 ? 116 : number == 38 ? 120 : 0;
    }
    int32_t PickingVariantOf(int32_t number) override
    {
        return number == 0 || number == 11 ? 8 : number == 22 ? 20 : 0;
    }
    int32_t HighlightVariantOf(int32_t number) override
    {
        return number == 11 || number == 22 ? 134 : 0;
    }
    int32_t NormalMapVariantOf(int32_t number) override { return number == 11 ? 22 : 0; }
    int32_t DynamicTextureVariantOf(int32_t number) override { return number == 11 ? 27 : 0; }
    bool IsNormalMapShader(int32_t number) override { return number >= 22 && number <= 26; }
    NiCamera* GetCurrentCamera() override { return m_pkCamera; }
    Sun GetSun() override { return m_kSun; }
    uint32_t GetPostProcessBlurSize() override { return m_uiBlurSize; }
    GraphicObject* CreateGraphicObject(GameObject& object) override
    {
        const auto model = m_kModels.find(object.recordName);
        if (model == m_kModels.end())
        {
            return nullptr;
        }
        auto* graphic = new ModelGraphic(model->second);
        graphic->SetOwnerId(object.id);
        graphic->SetScale(m_fModelScale);
        ++m_iLiveGraphics;
        return graphic;
    }
    void DestroyGraphicObject(GraphicObject*) override { --m_iLiveGraphics; }
    void UpdateGraphicObject(GameObject&, float, GraphicObject&, NiCamera*, bool, bool,
                             bool) override
    {
        ++m_uiGraphicUpdates;
    }
    bool IsObjectVisible(GraphicObject&, NiCamera*, bool) override { return true; }
    void SetShaderConstants(NiCamera*, GraphicObject*) override {}
    bool DrawLayerGeometry(const LayerRequest&) override { return false; }
    NiTexture* GetGroundSurfaceTexture() override { return nullptr; }
    uint32_t PrecacheGeometry(NiGeometry* geometry, uint32_t mask) override
    {
        m_kPrecached.push_back({geometry, mask});
        return m_kFailingPrecache.contains(geometry) ? 0 : 1;
    }
    bool SetGlobalConstant(std::string_view name, uint32_t size, const void* data) override
    {
        const auto* floats = static_cast<const float*>(data);
        m_kConstants.push_back({std::string(name), std::vector<float>(floats, floats + size / 4)});
        return true;
    }
    // The values last set under the name; empty when never set.
    std::vector<float> LastConstant(std::string_view name) const
    {
        for (auto it = m_kConstants.rbegin(); it != m_kConstants.rend(); ++it)
        {
            if (it->name == name)
            {
                return it->values;
            }
        }
        return {};
    }

    struct Constant
    {
        std::string name;
        std::vector<float> values;
    };
    std::map<int32_t, NiShaderPtr> m_kShaders;
    uint32_t m_uiBlurSize = 128;
    Sun m_kSun;
    NiCamera* m_pkCamera = nullptr;
    std::vector<std::pair<NiGeometry*, uint32_t>> m_kPrecached;
    std::set<NiGeometry*> m_kFailingPrecache;
    std::vector<Constant> m_kConstants;
    // Models of the graphic objects made for game objects, by record name.
    std::map<WString, NiAVObjectPtr> m_kModels;
    float m_fModelScale = 1.0f;
    int32_t m_iLiveGraphics = 0;
    uint32_t m_uiGraphicUpdates = 0;
};

// Binds shaders by setting them on the geometry, as the renderer's creator
// does, so tests can read which shader a geometry has.
class BindingShaderCreator : public NiShaderCreator
{
public:
    bool BindShader(NiGeometry* geometry, NiShader* shader) override
    {
        geometry->SetShader(shader);
        return true;
    }
    bool ReleaseGeometryShader(NiGeometry* geometry) override
    {
        geometry->SetShader(nullptr);
        return true;
    }
};

// A square 32-bit TGA file of one colour (ARGB), top row first.
inline std::string SolidTga(uint32_t edge, uint32_t argb)
{
    std::string tga(18, '\0');
    tga[2] = 2;
    tga[12] = char(edge & 0xFF);
    tga[13] = char(edge >> 8);
    tga[14] = char(edge & 0xFF);
    tga[15] = char(edge >> 8);
    tga[16] = 32;
    tga[17] = 0x28;
    for (uint32_t i = 0; i < edge * edge; ++i)
    {
        tga += {char(argb), char(argb >> 8), char(argb >> 16), char(argb >> 24)};
    }
    return tga;
}
