#pragma once
// A sprite repository over a recording-device renderer, whose textures come
// from TGA files in a temporary cast root and whose atlases go to a temporary
// user folder; the shader system knows "Billboard" (36) and "BillboardUnlit" (38).

#include "DeviceRendererFixture.h"
#include "engine/main/object/NiMainLibrary.h"
#include "graphicobjects/GraphicData.h"
#include "graphicobjects/GraphicsCoreLink.h"
#include "graphicobjects/SpriteRepository.h"
#include "platform/win32/FileSystem.h"
#include "support/TempFolder.h"

#include <map>
#include <memory>
#include <string>

class FakeGraphicsCore : public GraphicsCoreLink
{
public:
    uint32_t GetShaderNumber(const String& name) const override
    {
        return name == "Billboard" ? 36 : name == "BillboardUnlit" ? 38 : 0;
    }
    NiShader* GetShader(uint32_t) const override { return nullptr; }
    uint32_t ShadowVariantOf(uint32_t number) const override { return number == 38 ? 120 : 0; }
    NiPoint3 GetSunDirection() const override { return sun; }
    NiColor GetSunAmbient() const override { return NiColor(0.25f, 0.5f, 0.5f); }
    NiColor GetSunDiffuse() const override { return NiColor(0.5f, 0.75f, 0.25f); }
    float GetLightDimmer() const override { return 1.0f; }
    NiCamera* GetCurrentCamera() const override { return camera; }
    bool SetGlobalConstant(const char* name, uint32_t size, const void* data) override
    {
        constants[name].assign(static_cast<const float*>(data),
                               static_cast<const float*>(data) + size / sizeof(float));
        return true;
    }

    std::map<std::string, std::vector<float>> constants;
    NiPoint3 sun{0.0f, 0.0f, -1.0f};
    NiCamera* camera = nullptr;
};

class SpriteFixture : public DeviceRendererFixture
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }

    SpriteFixture()
    {
        m_kMachine.m_kExtraTextureFormats = {{D3DRTYPE_TEXTURE, D3DFMT_A8R8G8B8},
                                             {D3DRTYPE_TEXTURE, D3DFMT_DXT3}};
        m_spRenderer = nullptr;
        m_spRenderer = m_kMachine.Create();
    }
    ~SpriteFixture() override
    {
        m_pkRepository.reset();
        GRAPHICDATA().Clear();
    }

    // A square 32-bit TGA of one colour (ARGB) in the cast "icons".
    void AddIcon(const std::string& name, uint32_t edge, uint32_t argb)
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
        m_kCastRoot.Write("icons/" + name + ".tga", tga);
    }
    // Scans the cast root and makes the repository.
    SpriteRepository& Start()
    {
        GRAPHICDATA().SetCastRoots({m_kCastRoot.Wide()});
        GRAPHICDATA().Initialize(false);
        return Restart();
    }
    SpriteRepository& Restart()
    {
        m_pkRepository.reset();
        m_pkRepository = std::make_unique<SpriteRepository>(m_spRenderer, &m_kCore,
                                                            m_kUserFolder.Wide() + u"\\");
        return *m_pkRepository;
    }
    // A set of 8-pixel sprites on 32 x 32 pages holding the icons named 0 to count - 1.
    uint16_t BuildIconSet(SpriteRepository& repository, uint32_t count)
    {
        const uint16_t set = repository.AddTextureSet(0, u"Billboard", 8, 32, 32);
        for (uint32_t i = 0; i < count; ++i)
        {
            EXPECT_TRUE(repository.AddGraphicDataSprite(set, ToWide(i), u"icons")) << i;
        }
        EXPECT_TRUE(repository.BuildSet(set));
        return set;
    }
    static WString ToWide(uint32_t value)
    {
        const std::string digits = std::to_string(value);
        return WString(digits.begin(), digits.end());
    }

    TempFolder m_kCastRoot;
    TempFolder m_kUserFolder;
    FakeGraphicsCore m_kCore;
    std::unique_ptr<SpriteRepository> m_pkRepository;
};
