// Feeds any bytes to the sprite repository as "sprites.def". The user folder
// (the current folder, below the run folder) holds one real atlas,
// "BBTex_0_0_8x8.dds", that a file may name; the shader system knows
// "Billboard". Whatever loads must answer every query within its atlases.
#include "FuzzSupport.h"
#include "engine/renderer/NiDX9RendererMachine.h"
#include "graphicobjects/FakeGraphicsCore.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "graphicobjects/sprites/SpriteRepository.h"
#include "platform/d3dx9/images/D3DX9Tex.h"

#include <cstdint>
#include <cstdlib>

namespace {
struct SpriteFuzzWorld
{
    SpriteFuzzWorld()
    {
        fuzzing::QuietServices<>();
        std::filesystem::create_directories(fuzzing::RunFolder::Path() / "user");
        std::filesystem::current_path(fuzzing::RunFolder::Path() / "user");
        m_kMachine.m_kExtraTextureFormats = {{D3DRTYPE_TEXTURE, D3DFMT_A8R8G8B8},
                                             {D3DRTYPE_TEXTURE, D3DFMT_DXT3}};
        m_spRenderer = m_kMachine.Create();
        IDirect3DTexture9* atlas = CreateDeviceTexture(8, 8, true, true);
        if (!atlas ||
            FAILED(D3DXSaveTextureToFileW(u"BBTex_0_0_8x8.dds", D3DXIFF_DDS, atlas, nullptr)))
        {
            std::abort(); // without the atlas no input could load
        }
        atlas->Release();
    }

    NiDX9RendererMachine m_kMachine;
    NiDX9RendererPtr m_spRenderer;
    FakeGraphicsCore m_kCore;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SpriteFuzzWorld world;
    if (size > (1u << 20))
    {
        return 0;
    }
    const fuzzing::InputPath file("user/sprites.def");
    file.Write(data, size);
    SpriteRepository repository(world.m_spRenderer, &world.m_kCore, u"");
    if (!repository.Load(0))
    {
        return 0;
    }
    for (uint32_t sprite = 0; sprite < 0x10000; ++sprite)
    {
        const SpriteInfo* info = repository.GetSpriteInfo(uint16_t(sprite));
        float uMin = 0, vMin = 0, uMax = 0, vMax = 0;
        if (!info)
        {
            break;
        }
        // A sprite with an atlas lies inside it.
        if (repository.GetSpriteTexCoords(uint16_t(sprite), 0, uMin, vMin, uMax, vMax) &&
            (uMin < 0.0f || vMin < 0.0f || uMax > 1.0f || vMax > 1.0f))
        {
            std::abort();
        }
    }
    return 0;
}
