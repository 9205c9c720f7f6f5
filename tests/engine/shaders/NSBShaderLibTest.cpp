/*
 * Turns folders of NSB files into a shader library and checks the file search, the loading, the
 * list that holds the shaders and the description gathered from them. The fixture installs a small
 * loader that records each path it is given and takes the shader's name from the file's content,
 * so paths and messages can be compared exactly. The loader, the renderer pointer and the recorded
 * paths are shared static state, which is why they are set and cleared around each fixture test.
 * Tests near the end install the real file reader through the module and load what the parser
 * wrote.
 */
#include "engine/shaders/nsb/NSBShaderLib.h"
#include "engine/shaders/FindShaderFiles.h"
#include "engine/shaders/nsb/NSBShaderLibEntry.h"
#include "engine/shaders/nsb/NSBShaderLibModule.h"
#include "engine/shaders/nsf/NSFParserLib.h"

#include "platform/win32/FileSystem.h"
#include "platform/win32/Utf.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
// Paths in the order the loader was asked for them. Tests that create a library more than once
// must clear it in between.
std::vector<std::string> g_loadedNSBFiles;

// A binary shader that answers the renderer shader it was asked for.
class RecordingNSBShader : public NSBShader
{
public:
    using NSBShader::NSBShader;
    NiShader* GetD3DShader(NiRenderer* renderer, uint32_t implementation) override
    {
        m_pkRenderer = renderer;
        m_uiImplementation = implementation;
        // Returns its own address in disguise, so a pointer comparison shows which shader
        // answered. The result must not be dereferenced as a NiShader.
        return reinterpret_cast<NiShader*>(this);
    }

    NiRenderer* m_pkRenderer = nullptr;
    uint32_t m_uiImplementation = 0;
};

// The test files hold the shader's name; "bad" stands for a file that does
// not load.
NSBShaderPtr LoadTestNSBFile(const char* fileName)
{
    // Recorded before the file is opened, so a file that then fails to load is counted too.
    g_loadedNSBFiles.push_back(fileName);
    // The library names files with "\" between levels, as the renderer's
    // reader receives them.
    std::string content;
    if (FILE* file = _wfopen(platform::Utf8ToUtf16(fileName).c_str(), u"rb"))
    {
        char buffer[64];
        // A single read of at most 64 bytes, so a name longer than that would be cut.
        content.assign(buffer, std::fread(buffer, 1, sizeof(buffer), file));
        std::fclose(file);
    }
    // A file that cannot be opened leaves the content empty and fails in the same way as an empty
    // or "bad" one.
    if (content.empty() || content == "bad")
    {
        return nullptr;
    }
    return new RecordingNSBShader(content.c_str());
}

class NSBShaderLibFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        g_loadedNSBFiles.clear();
        NSBShaderLib::SetShaderLoader(&LoadTestNSBFile);
    }
    void TearDown() override
    {
        // Both are static and would outlast the test. The renderer pointer aims into this fixture
        // object, so leaving it set would let it dangle.
        NSBShaderLib::SetShaderLoader(nullptr);
        SetNSBRenderer(nullptr);
    }

    std::string Folder(const std::string& below) const { return m_kFolder.Host(below).string(); }

    // Creates the library and returns everything written to the message output.
    std::string Create(const std::vector<std::string>& folders, bool recurse,
                       NiShaderLibBasePtr& library, bool& created)
    {
        // The pointers borrow from the strings in folders, which stay unchanged until the call
        // below has returned.
        std::vector<const char*> directories;
        for (const std::string& folder : folders)
        {
            directories.push_back(folder.c_str());
        }
        // Captures only the creation itself. GoogleTest allows one stderr capture at a time, so
        // callers must not have one open when they call this.
        testing::internal::CaptureStderr();
        created = CreateNSBShaderLib(m_pkRenderer, static_cast<int>(directories.size()),
                                     directories.data(), recurse, library);
        return testing::internal::GetCapturedStderr();
    }

    TempFolder m_kFolder;
    // A distinct, non-null address is enough here, because the tests compare it and never use it
    // as a renderer.
    NiRenderer* m_pkRenderer = reinterpret_cast<NiRenderer*>(&m_kFolder);
};
} // namespace

TEST_F(NSBShaderLibFixture, NoDirectoryGivesNoLibrary)
{
    // Starts with an existing library and created set to true, so the checks prove that a failed
    // call overwrites both.
    NiShaderLibBasePtr library = new NiShaderLibBase("stale");
    bool created = true;
    testing::internal::CaptureStderr();
    created = CreateNSBShaderLib(m_pkRenderer, 0, nullptr, false, library);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Releasing Binary Shaders!\n");
    EXPECT_FALSE(created);
    EXPECT_EQ(library, nullptr);
    // The renderer is remembered even though no library was made.
    EXPECT_EQ(GetNSBRenderer(), m_pkRenderer);
}

TEST_F(NSBShaderLibFixture, FailedFolderIsReportedAndAnotherFolderStillMakesTheLibrary)
{
    m_kFolder.Write("a/Broken.NSB", "bad");
    m_kFolder.Write("b/water.nsb", "water");
    NiShaderLibBasePtr library;
    bool created = false;
    const std::string a = Folder("a");
    const std::string b = Folder("b");
    const std::string output = Create({a, b}, false, library, created);

    // The whole text is compared, which fixes the order: an attempt and its outcome for the file,
    // then the failure of its folder, and only then the next folder.
    EXPECT_EQ(output, "Attempting to load " + a + "\\Broken.NSB\n" + "Failed to load " + a +
                          "\\Broken.NSB\n" + "LoadNSBShaders failed on " + a + "\n" +
                          "Attempting to load " + b + "\\water.nsb\n" + "Loaded " + b +
                          "\\water.nsb\n");
    ASSERT_TRUE(created);
    ASSERT_NE(library, nullptr);
    EXPECT_STREQ(library->GetName(), "NSBShaderLib");
    EXPECT_EQ(library->GetRenderer(), m_pkRenderer);
    auto* nsb = static_cast<NSBShaderLib*>(library.Get());
    EXPECT_EQ(nsb->GetShaderCount(), 1u);
    EXPECT_NE(nsb->FindShader("water"), nullptr);
}

TEST_F(NSBShaderLibFixture, FolderWithoutShaderFilesIsSilentAndGivesNoLibrary)
{
    m_kFolder.Write("plain/readme.txt", "water");
    // A file named just "nsb" has no dot before it, so it does not count as having the extension.
    m_kFolder.Write("plain/nsb", "water");
    NiShaderLibBasePtr library;
    bool created = true;
    // A folder that does not exist is treated like one without shader files: there is no failure
    // message, only the release message for the empty result.
    EXPECT_EQ(Create({Folder("plain"), Folder("missing")}, false, library, created),
              "Releasing Binary Shaders!\n");
    EXPECT_FALSE(created);
    EXPECT_EQ(library, nullptr);
    EXPECT_TRUE(g_loadedNSBFiles.empty());
}

TEST_F(NSBShaderLibFixture, WithoutALoaderEveryFileFails)
{
    // Takes away the loader that SetUp installed. The file is still found, but it counts as a
    // failure and its folder is reported.
    NSBShaderLib::SetShaderLoader(nullptr);
    m_kFolder.Write("a/Water.NSB", "Water");
    NiShaderLibBasePtr library;
    bool created = true;
    const std::string output = Create({Folder("a")}, false, library, created);
    EXPECT_NE(output.find("LoadNSBShaders failed on " + Folder("a") + "\n"), std::string::npos);
    EXPECT_FALSE(created);
}

TEST_F(NSBShaderLibFixture, SubfoldersAreSearchedOnlyWhenRecursing)
{
    m_kFolder.Write("top/deep/Skin.NSB", "Skin");
    const std::string top = Folder("top");
    for (bool recurse : {false, true})
    {
        g_loadedNSBFiles.clear();
        NiShaderLibBasePtr library;
        bool created = false;
        const std::string output = Create({top}, recurse, library, created);
        // The only shader lies one level down, so a library can come about only in the recursing
        // round.
        EXPECT_EQ(created, recurse);
        if (recurse)
        {
            // Searching from position 0 backwards makes rfind a test for "starts with", so the
            // folder message must come before any message about a file.
            EXPECT_EQ(output.rfind("    Recurse directory " + top + "\\deep\n", 0), 0u) << output;
            ASSERT_EQ(g_loadedNSBFiles.size(), 1u);
            EXPECT_EQ(g_loadedNSBFiles[0], top + "\\deep\\Skin.NSB");
        }
        else
        {
            EXPECT_EQ(output, "Releasing Binary Shaders!\n");
        }
    }
}

TEST_F(NSBShaderLibFixture, FolderLinkCycleEndsTheSearch)
{
    m_kFolder.Write("top/Skin.NSB", "Skin");
    std::error_code error;
    // The link top/loop leads back to top, so a search that follows links meets Skin.NSB again
    // under a longer path. The error_code form lets systems that refuse links skip the test
    // instead of throwing.
    std::filesystem::create_directory_symlink(m_kFolder.Host("top"), m_kFolder.Host("top/loop"),
                                              error);
    if (error)
    {
        GTEST_SKIP() << "no folder links here: " << error.message();
    }
    NiShaderLibBasePtr library;
    bool created = false;
    const std::string output = Create({Folder("top")}, true, library, created);
    EXPECT_TRUE(created);
    // Reached more than once but loaded once. The "already loaded?" message shows that the link
    // really was followed, and getting here at all shows that the search ends.
    EXPECT_EQ(g_loadedNSBFiles.size(), 1u);
    EXPECT_NE(output.find("already loaded?"), std::string::npos);
}

TEST_F(NSBShaderLibFixture, ShaderNameAlreadyLoadedIsSkipped)
{
    m_kFolder.Write("a/Water.NSB", "Water");
    m_kFolder.Write("b/Water.nsb", "Water");
    NiShaderLibBasePtr library;
    bool created = false;
    const std::string output = Create({Folder("a"), Folder("b")}, false, library, created);
    EXPECT_TRUE(created);
    // The loader ran once, so the second file was recognised before it was opened, by its file
    // name without the extension.
    EXPECT_EQ(g_loadedNSBFiles.size(), 1u);
    EXPECT_NE(output.find("Water (" + Folder("b") + "\\Water.nsb) already loaded?\n"),
              std::string::npos)
        << output;
    // A skipped file is no failure.
    EXPECT_EQ(output.find("LoadNSBShaders failed"), std::string::npos);
}

TEST(NSBShaderLib, FindShaderComparesNamesExactly)
{
    NSBShaderLibPtr library = new NSBShaderLib;
    NSBShaderPtr lower = new NSBShader("water");
    ASSERT_TRUE(library->InsertShader(lower));
    // The lookups around the exact name cover a difference in case, a name one letter too short,
    // one letter too long, and null.
    EXPECT_EQ(library->FindShader("Water"), nullptr);
    EXPECT_EQ(library->FindShader("water"), lower.Get());
    EXPECT_EQ(library->FindShader("wate"), nullptr);
    EXPECT_EQ(library->FindShader("waters"), nullptr);
    EXPECT_EQ(library->FindShader(nullptr), nullptr);
}

TEST(NSBShaderLib, InsertRefusesUnnamedAndDuplicateShaders)
{
    NSBShaderLibPtr library = new NSBShaderLib;
    NSBShaderPtr first = new NSBShader("Water");
    NSBShaderPtr second = new NSBShader("Water");
    NSBShaderPtr unnamed = new NSBShader;
    ASSERT_TRUE(library->InsertShader(first));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(library->InsertShader(second));
    // The first shader keeps its place; the later one with the same name is refused with a
    // message. The capture ends here, so nothing is checked about messages for the unnamed and
    // null shaders.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Shader Water already in list??\n");
    EXPECT_FALSE(library->InsertShader(unnamed));
    EXPECT_FALSE(library->InsertShader(nullptr));
    EXPECT_EQ(library->GetShaderCount(), 1u);
    EXPECT_EQ(library->FindShader("Water"), first.Get());
}

TEST(NSBShaderLib, ListHoldsItsShadersUntilTheLibraryGoes)
{
    NSBShaderPtr shader = new NSBShader("Water");
    NSBShaderLibPtr library = new NSBShaderLib;
    library->InsertShader(shader);
    // One reference belongs to the local pointer and one to the library's list. Releasing the
    // library gives its reference back, which leaves 1.
    EXPECT_EQ(shader->GetRefCount(), 2u);
    library = nullptr;
    EXPECT_EQ(shader->GetRefCount(), 1u);
}

TEST(NSBShaderLib, GetShaderAsksTheNamedShaderForItsRendererShader)
{
    NSBShaderLibPtr library = new NSBShaderLib;
    NiRefPtr<RecordingNSBShader> shader = new RecordingNSBShader("Water");
    library->InsertShader(shader);
    // Only passed on and compared, never used: any address stands for the renderer.
    auto* renderer = reinterpret_cast<NiRenderer*>(library.Get());
    EXPECT_EQ(library->GetShader(renderer, "Water", 3), reinterpret_cast<NiShader*>(shader.Get()));
    EXPECT_EQ(shader->m_pkRenderer, renderer);
    EXPECT_EQ(shader->m_uiImplementation, 3u);
    // Null because no shader of that name is in the list yet. Further down the name is found, and
    // the null has another cause.
    EXPECT_EQ(library->GetShader(renderer, "Sky", 0), nullptr);

    // The plain binary shader makes its renderer shader only for a Direct3D renderer.
    library->InsertShader(new NSBShader("Sky"));
    EXPECT_EQ(library->GetShader(nullptr, "Sky", 0), nullptr);
}

TEST(NSBShaderLib, InsertedShadersFillTheLibraryDescription)
{
    NSBShaderLibPtr library = new NSBShaderLib;
    // There is no description until a shader has been inserted, so callers must expect null from
    // an empty library.
    EXPECT_EQ(library->GetShaderLibraryDesc(), nullptr);
    NSBShaderPtr water = new NSBShader("Water");
    NSBRequirements requirements;
    requirements.m_uiPSVersion = 0xFFFF0200;
    requirements.m_uiPlatformFlags = 2;
    water->AddRequirements(requirements);
    NSBShaderPtr sky = new NSBShader("Sky");
    // The same object is changed and reused for Sky. The maximum of 0xFFFF0200 below holds only if
    // Water kept its own values when they were added.
    requirements.m_uiPSVersion = 0xFFFF0101;
    requirements.m_uiPlatformFlags = 4;
    sky->AddRequirements(requirements);
    ASSERT_TRUE(library->InsertShader(water));
    ASSERT_TRUE(library->InsertShader(sky));
    NiShaderLibraryDesc* desc = library->GetShaderLibraryDesc();
    ASSERT_NE(desc, nullptr);
    ASSERT_EQ(desc->GetShaderCount(), 2u);
    EXPECT_EQ(desc->GetShaderDesc(0), water->GetShaderDesc());
    // The range spans both shaders, with Sky giving the minimum and Water the maximum. The
    // platform flags are combined bit by bit: 2 | 4 = 6.
    EXPECT_EQ(desc->GetPixelShaderVersions().m_uiMin, 0xFFFF0101u);
    EXPECT_EQ(desc->GetPixelShaderVersions().m_uiMax, 0xFFFF0200u);
    EXPECT_EQ(desc->GetPlatformFlags(), 6u);
}

TEST(NSBShaderLib, ModuleStartupInstallsTheFileReader)
{
    // Shuts down first so that the result does not depend on whether the module was already
    // started.
    NSBShaderLibModule::Shutdown();
    EXPECT_EQ(NSBShaderLib::GetShaderLoader(), nullptr);
    // The return value tells whether the module was already started, not whether starting worked:
    // false the first time, true the second.
    EXPECT_FALSE(NSBShaderLibModule::Startup());
    EXPECT_TRUE(NSBShaderLibModule::Startup());
    EXPECT_EQ(NSBShaderLib::GetShaderLoader(), &NSBShader::LoadShaderFile);
    // Starts are not counted, so one shutdown undoes both of them and removes the loader.
    NSBShaderLibModule::Shutdown();
    EXPECT_FALSE(NSBShaderLibModule::IsStarted());
    EXPECT_EQ(NSBShaderLib::GetShaderLoader(), nullptr);
}

TEST(FindShaderFiles, ExtensionsMatchWithoutRegardToCase)
{
    TempFolder folder;
    for (const char* name :
         {"Water.nsb", "WATER.NSB", "water.nsb.bak", "water.nsf", "sub/Deep.NSB"})
    {
        folder.Write(name, "x");
    }
    // The folder is given with and without a trailing slash, and both forms must find the same two
    // files.
    for (const std::string& directory : {folder.Host().string(), folder.Host().string() + "/"})
    {
        std::vector<std::string> paths;
        testing::internal::CaptureStderr();
        EXPECT_EQ(FindShaderFiles(directory.c_str(), ".NSB", false, paths), 2u);
        testing::internal::GetCapturedStderr();
        // Directory order is not fixed, so the paths are sorted. Upper case sorts before lower
        // case, which puts WATER.NSB first.
        std::sort(paths.begin(), paths.end());
        ASSERT_EQ(paths.size(), 2u);
        EXPECT_NE(paths[0].find("WATER.NSB"), std::string::npos);
        EXPECT_NE(paths[1].find("Water.nsb"), std::string::npos);
    }
    std::vector<std::string> paths;
    testing::internal::CaptureStderr();
    EXPECT_EQ(FindShaderFiles(folder.Host().string().c_str(), ".nsb", true, paths), 3u);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(FindShaderFiles("", ".nsb", true, paths), 0u);
    // The extension has to end the whole path, so ".nsb" in a folder name does not make the file a
    // match.
    EXPECT_FALSE(AddShaderFile("dir.nsb\\file", ".nsb", paths));
}

TEST(NSBShaderLib, LibraryOverTheCompilersOutput)
{
    TempFolder folder;
    std::ifstream fixture(std::string(TOLVENAR_TEST_DATA) + "/water.nsf", std::ios::binary);
    std::stringstream text;
    text << fixture.rdbuf();
    folder.Write("water.nsf", text.str());
    testing::internal::CaptureStderr();
    ASSERT_EQ(RunParser(folder.Host().string().c_str(), false), 2u);
    // The real reader must be installed before the library is created. It can be removed straight
    // afterwards, because the files are read during Create.
    NSBShaderLibModule::Startup();
    const std::string directory = folder.Host().string();
    const char* directories[] = {directory.c_str()};
    NSBShaderLibPtr library = NSBShaderLib::Create(1, directories, false);
    NSBShaderLibModule::Shutdown();
    testing::internal::GetCapturedStderr();
    ASSERT_NE(library, nullptr);
    EXPECT_NE(library->FindShader("Water"), nullptr);
    EXPECT_EQ(library->FindShader("water"), nullptr);
    NiShaderLibraryDesc* desc = library->GetShaderLibraryDesc();
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->GetShaderCount(), 2u);
    EXPECT_EQ(desc->GetPixelShaderVersions().m_uiMax, 0xFFFF0200u);
    // A version of 0 is not skipped when the range is formed, so it pulls the minimum down to 0.
    EXPECT_EQ(desc->GetPixelShaderVersions().m_uiMin, 0u);
    EXPECT_EQ(desc->GetPlatformFlags(), 6u);
}
