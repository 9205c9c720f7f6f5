/*
 * Checks which texture names stored in a scene the engine will follow to disk. Each test builds a
 * folder tree under the system's temp folder, saves a scene that names a texture, loads it back
 * and looks at the resolved name. The first test also installs file hooks that log a path before
 * passing it to the default functions, so it can show that a refused name is not even probed.
 * Preloading is off in both, so that a texture does not read its image until asked.
 */
#include "engine/main/ImageTestSupport.h"
#include "engine/main/RecordedReports.h"
#include "engine/main/image/NiFullImageHandler.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/system/NiBufferedFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {
// Every path the engine asks about or opens while it lives.
class TouchedFiles
{
public:
    TouchedFiles()
    {
        // The hooks write through this pointer, so it is set before they are installed and cleared
        // after they are removed. One instance can be active at a time.
        ms_pkActive = this;
        NiBufferedFile::SetFileCreateFunction(&Create);
        NiBufferedFile::SetFileAccessFunction(&Access);
    }
    ~TouchedFiles()
    {
        NiBufferedFile::SetFileCreateFunction(&NiBufferedFile::DefaultCreate);
        NiBufferedFile::SetFileAccessFunction(&NiBufferedFile::DefaultAccess);
        ms_pkActive = nullptr;
    }

    bool AnyNamed(const std::string& part) const
    {
        for (const std::string& path : m_paths)
        {
            if (path.find(part) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

private:
    static std::unique_ptr<NiBufferedFile> Create(const char* path, NiBufferedFile::OpenMode mode,
                                                  uint32_t size)
    {
        // Logged before the open is tried, so a path that fails to open counts too.
        ms_pkActive->m_paths.push_back(path);
        return NiBufferedFile::DefaultCreate(path, mode, size);
    }
    static bool Access(const char* path, NiBufferedFile::OpenMode mode)
    {
        ms_pkActive->m_paths.push_back(path);
        return NiBufferedFile::DefaultAccess(path, mode);
    }

    static inline TouchedFiles* ms_pkActive = nullptr;
    std::vector<std::string> m_paths;
};
} // namespace

TEST(NiTextureName, NamesReachingOutsideTheDataFoldersAreNeverOpened)
{
    EnsureImageEngineStarted();
    NiSourceTexture::SetPreload(false);
    // Holding the old handler in a smart pointer keeps it alive until it is put back at the end.
    NiImageHandlerPtr previous = NiImageHandler::GetImageHandler();
    NiImageHandler::SetImageHandler(new NiFullImageHandler);

    // root/outside.dds is a real, readable texture beside the data folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / "tolvenar_texture_names";
    std::filesystem::create_directories(root / "data" / "scenes");
    std::filesystem::copy_file(ImageFixturePath("dds_565.dds"), root / "outside.dds",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string scene = (root / "data" / "scenes" / "scene.nif").string();
    const std::string absolute = (root / "outside.dds").string();

    // Seen from data/scenes, the first name climbs two folders to root/outside.dds; the second
    // reaches the same file by its full path. The file exists, so a lookup that got through would
    // find it.
    for (const std::string& name : {std::string("..\\..\\outside.dds"), absolute})
    {
        {
            NiSceneStream saver;
            saver.AddRoot(NiSourceTexture::Create(name.c_str()));
            ASSERT_TRUE(saver.SaveFile(scene.c_str())) << name;
        }
        RecordedReports reports;
        // Installed after the scene is saved, so the log covers the load and the image request
        // that follows.
        TouchedFiles touched;
        NiSceneStream stream;
        ASSERT_TRUE(stream.LoadFile(scene.c_str())) << stream.GetLastErrorMessage();
        auto* texture = NiDynamicCast<NiSourceTexture>(stream.GetRootAt(0));
        ASSERT_NE(texture, nullptr);
        texture->LoadImageFromFile();

        EXPECT_FALSE(touched.AnyNamed("outside")) << name;
        EXPECT_EQ(texture->GetSourcePixelData(), nullptr) << name;
        // The refused name is kept as it was stored, while no platform name is made from it.
        EXPECT_STREQ(texture->GetFileName(), name.c_str());
        EXPECT_EQ(texture->GetPlatformFileName(), nullptr);
        // One report is expected although both a load and an image request have run. It starts
        // with the path of the scene that held the name.
        EXPECT_EQ(reports.entries,
                  std::vector<std::string>{scene + ": a file name leaves the data folders: \"" +
                                           name + "\""});
    }

    std::filesystem::remove_all(root);
    NiImageHandler::SetImageHandler(previous);
    NiSourceTexture::SetPreload(true);
}

TEST(NiTextureName, RelativeNamesAreFoundBelowTheScenesFolder)
{
    EnsureImageEngineStarted();
    NiSourceTexture::SetPreload(false);
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / "tolvenar_texture_names_inside";
    std::filesystem::create_directories(root / "textures");
    std::filesystem::copy_file(ImageFixturePath("dds_565.dds"), root / "textures" / "wall.dds",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string scene = (root / "scene.nif").string();
    {
        NiSceneStream saver;
        saver.AddRoot(NiSourceTexture::Create("textures\\wall.dds"));
        ASSERT_TRUE(saver.SaveFile(scene.c_str()));
    }
    RecordedReports reports;
    NiSceneStream stream;
    ASSERT_TRUE(stream.LoadFile(scene.c_str()));
    auto* texture = NiDynamicCast<NiSourceTexture>(stream.GetRootAt(0));
    ASSERT_NE(texture, nullptr);
    // The stored name resolves against the scene's folder, here to root/textures/wall.dds, and the
    // result has to be readable on the host platform despite the backslash in the stored form.
    ASSERT_NE(texture->GetPlatformFileName(), nullptr);
    EXPECT_TRUE(NiBufferedFile::Access(texture->GetPlatformFileName(), NiBufferedFile::READ_ONLY))
        << texture->GetPlatformFileName();
    EXPECT_TRUE(reports.entries.empty());
    std::filesystem::remove_all(root);
    NiSourceTexture::SetPreload(true);
}
