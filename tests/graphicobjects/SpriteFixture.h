#pragma once
// A sprite repository over a recording-device renderer, whose textures come
// from TGA files in a temporary cast root and whose atlases go to a temporary
// user folder.

#include "DeviceRendererFixture.h"
#include "FakeGraphicsCore.h"
#include "engine/main/object/NiMainLibrary.h"
#include "graphicobjects/data/GraphicData.h"
#include "graphicobjects/sprites/SpriteRepository.h"
#include "park/ParkServices.h"
#include "platform/win32/FileSystem.h"
#include "support/InstalledService.h"
#include "support/TempFolder.h"

#include <memory>
#include <string>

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
    ~SpriteFixture() override { m_pkRepository.reset(); }

    // A square icon of one colour (ARGB) in the cast "icons".
    void AddIcon(const std::string& name, uint32_t edge, uint32_t argb)
    {
        m_kCastRoot.Write("icons/" + name + ".tga", SolidTga(edge, argb));
    }
    // Scans the cast root and makes the repository.
    SpriteRepository& Start()
    {
        m_kRegistry.SetCastRoots({m_kCastRoot.Wide()});
        m_kRegistry.Initialize(false);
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
    InstalledService<GraphicData, &ParkServices::graphicData> m_kRegistry;
    TempFolder m_kUserFolder;
    FakeGraphicsCore m_kCore;
    std::unique_ptr<SpriteRepository> m_pkRepository;
};
