#pragma once
// A temporary cast root for the graphic-object tests: files by relative
// path, models written by the engine, small TGA textures, and a scan of
// the folder by a graphic data registry, which is in its park slot for as
// long as the folder lives.

#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiSceneStream.h"
#include "graphicobjects/data/GraphicData.h"
#include "park/ParkServices.h"
#include "platform/win32/FileSystem.h"
#include "support/InstalledService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class CastFolder
{
public:
    void WriteFile(const std::string& relative, const std::string& bytes) const
    {
        const std::filesystem::path path = m_kRoot.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // An uncompressed TGA of 32 bits.
    void WriteTexture(const std::string& relative, uint16_t width = 2, uint16_t height = 2) const
    {
        std::string tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        tga += {static_cast<char>(width & 0xFF),
                static_cast<char>(width >> 8),
                static_cast<char>(height & 0xFF),
                static_cast<char>(height >> 8),
                32,
                8};
        WriteFile(relative, tga + std::string(4u * width * height, '\x7f'));
    }
    void WriteModel(const std::string& relative, NiNode* root) const
    {
        NiSceneStream stream;
        stream.AddRoot(root);
        std::unique_ptr<char[]> data;
        uint32_t size = 0;
        ASSERT_TRUE(stream.SaveToBuffer(data, size));
        WriteFile(relative, std::string(data.get(), size));
    }
    void Scan()
    {
        m_kRegistry.Clear();
        m_kRegistry.SetCastRoots({WString(platform::FromHostPath(m_kRoot.Path().string()))});
        ASSERT_TRUE(m_kRegistry.Initialize(false));
    }
    GraphicData& Registry() { return m_kRegistry; }

private:
    TempFolder m_kRoot;
    InstalledService<GraphicData, &ParkServices::graphicData> m_kRegistry;
};
