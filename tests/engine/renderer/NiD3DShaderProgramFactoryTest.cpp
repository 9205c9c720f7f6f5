/*
 * Checks how shader programs are found and made: a file name is resolved against a list of
 * directories, its extension selects a loader, and the program that the loader makes is kept under
 * its program name. The factory's static functions work on one shared instance, which some tests
 * obtain and one destroys on purpose. A counting loader stands in for real ones, so an unchanged
 * count proves that a program came from the cache. Loaders are registered by address and have to
 * be unregistered before they are destroyed.
 */
#include "engine/renderer/programs/NiD3DShaderProgramFactory.h"
#include "engine/renderer/ProgramTestSupport.h"
#include "engine/renderer/ShaderFactoryMessages.h"
#include "engine/renderer/programs/NiD3DProgramLoader.h"

#include <gtest/gtest.h>

namespace {
// Makes named programs without code and counts what it is asked for.
class CountingProgramLoader : public NiD3DProgramLoader
{
public:
    // Ignores the path and makes a program that carries just the requested name, so the tests need
    // no file on disk.
    NiD3DAsmVertexShaderPtr CreateVertexShaderFromFile(const char*, const char* name, const char*,
                                                       const char*, const VertexSettings&) override
    {
        ++m_iCalls;
        NiD3DAsmVertexShaderPtr program = new NiD3DAsmVertexShader(nullptr);
        program->SetName(name);
        return program;
    }
    // The tests load by file name, so the buffer variants yield nothing and are not counted.
    NiD3DAsmVertexShaderPtr CreateVertexShaderFromBuffer(const void*, uint32_t, const char*,
                                                         const char*, const char*,
                                                         const VertexSettings&) override
    {
        return nullptr;
    }
    NiD3DAsmPixelShaderPtr CreatePixelShaderFromFile(const char*, const char* name, const char*,
                                                     const char*) override
    {
        ++m_iCalls;
        NiD3DAsmPixelShaderPtr program = new NiD3DAsmPixelShader(nullptr);
        program->SetName(name);
        return program;
    }
    NiD3DAsmPixelShaderPtr CreatePixelShaderFromBuffer(const void*, uint32_t, const char*,
                                                       const char*, const char*) override
    {
        return nullptr;
    }

    // Shared by vertex and pixel programs, so expected values add up over both kinds.
    int m_iCalls = 0;
};

// The loader registered under "fake" while a test runs.
class RegisteredCountingLoader : public CountingProgramLoader
{
public:
    RegisteredCountingLoader() { NiD3DShaderProgramFactory::RegisterLoader("fake", this); }
    // Runs before the base class is torn down, so the factory cannot be left with the address of a
    // dead loader, even when a test stops early at a failed assertion.
    ~RegisteredCountingLoader() override { NiD3DShaderProgramFactory::UnregisterLoader(this); }
};
} // namespace

TEST(NiD3DShaderProgramFactory, DirectoriesKeepBackslashesAndAreUniqueIgnoringCase)
{
    ShaderFactoryMessages messages;
    NiD3DShaderProgramFactory* factory = NiD3DShaderProgramFactory::GetInstance();
    // Stored as a\b with the slash turned round. The next call gives the same directory in other
    // letter case and is dropped, as are the empty and the null name.
    factory->AddDirectory("a/b");
    factory->AddDirectory("A\\B");
    factory->AddDirectory("");
    factory->AddDirectory(nullptr);
    factory->AddDirectory("c");
    // The first spelling is kept, and directories stay in the order they were added, which is also
    // the search order.
    EXPECT_EQ(factory->GetDirectories(), (std::vector<std::string>{"a\\b", "c"}));

    // Removal ignores case and slash direction in the same way, so this matches the stored a\b.
    factory->RemoveDirectory("A/b");
    EXPECT_EQ(factory->GetDirectories(), std::vector<std::string>{"c"});
    factory->RemoveAllDirectories();
    EXPECT_TRUE(factory->GetDirectories().empty());
}

TEST(NiD3DShaderProgramFactory, FindsAFileInTheFirstDirectoryHoldingItAndReportsEachMiss)
{
    ShaderFactoryMessages messages;
    TempFolder folder;
    folder.Write("d2/x.vsh", "vs_1_1\n");
    // The first directory exists but is empty, so the search has to record a miss there and go on
    // to the second.
    std::filesystem::create_directories(folder.Host("d1"));
    // One directory ends in a backslash and the other does not. The message repeats the first as
    // it was given, and the path built from the second must gain a separator.
    const std::string first = ProgramPathOf(folder, "d1") + "\\";
    const std::string second = ProgramPathOf(folder, "d2");
    NiD3DShaderProgramFactory::GetInstance()->AddDirectory(first.c_str());
    NiD3DShaderProgramFactory::GetInstance()->AddDirectory(second.c_str());

    std::string path;
    ASSERT_TRUE(NiD3DShaderProgramFactory::FindProgramFile("x.vsh", path));
    EXPECT_EQ(path, second + "\\x.vsh");
    // One message for the one miss: the search stops at the first hit.
    EXPECT_EQ(ShaderFactoryMessages::Texts(),
              std::vector<std::string>{"1 1: Shader program file not found x.vsh in directory " +
                                       first + "\n"});

    // A name that exists as given is taken as it is, whatever the directories.
    const std::string direct = second + "\\x.vsh";
    ASSERT_TRUE(NiD3DShaderProgramFactory::FindProgramFile(direct.c_str(), path));
    EXPECT_EQ(path, direct);
    EXPECT_FALSE(NiD3DShaderProgramFactory::FindProgramFile("y.vsh", path));
}

TEST(NiD3DShaderProgramFactory, WithoutFactoryAFileNotFoundAsGivenIsReported)
{
    ShaderFactoryMessages messages;
    // With no instance there are no directories to search, so only the name as given can be tried.
    NiD3DShaderProgramFactory::Destroy();
    std::string path;
    EXPECT_FALSE(NiD3DShaderProgramFactory::FindProgramFile("x.vsh", path));
    EXPECT_EQ(ShaderFactoryMessages::Texts(),
              std::vector<std::string>{"1 0: No valid shader program factory\n"});
    EXPECT_EQ(NiD3DShaderProgramFactory::CreatePixelShader("x.fake", "x", nullptr, nullptr),
              nullptr);
}

TEST(NiD3DShaderProgramFactory, LoadersAreKeptByLowerCaseExtensionWithoutDot)
{
    CountingProgramLoader loader;
    // An extension must be given without any dot, so one inside it is refused, as is a null
    // extension.
    EXPECT_FALSE(NiD3DShaderProgramFactory::RegisterLoader("v.sh", &loader));
    EXPECT_FALSE(NiD3DShaderProgramFactory::RegisterLoader(nullptr, &loader));
    // One loader may serve several extensions. The upper-case one is stored in lower case and
    // matches any spelling.
    ASSERT_TRUE(NiD3DShaderProgramFactory::RegisterLoader("TSTA", &loader));
    ASSERT_TRUE(NiD3DShaderProgramFactory::RegisterLoader("tstb", &loader));

    // A name without a dot is taken as the extension itself, which is why plain "tsta" finds the
    // loader.
    for (const char* name : {"shaders\\skin.tsta", "SKIN.TsTa", "tsta", "b.tstb"})
    {
        EXPECT_EQ(NiD3DShaderProgramFactory::FindLoader(name), &loader) << name;
    }
    // "tst" is only the beginning of a registered extension, and "skin" counts as an extension
    // that nobody registered.
    for (const char* name : {"", "skin.tst", "skin"})
    {
        EXPECT_EQ(NiD3DShaderProgramFactory::FindLoader(name), nullptr) << name;
    }
    EXPECT_EQ(NiD3DShaderProgramFactory::FindLoader(nullptr), nullptr);

    // A single call drops the loader under both extensions. It has to come before the local loader
    // goes out of scope.
    NiD3DShaderProgramFactory::UnregisterLoader(&loader);
    EXPECT_EQ(NiD3DShaderProgramFactory::FindLoader("a.tsta"), nullptr);
    EXPECT_EQ(NiD3DShaderProgramFactory::FindLoader("a.tstb"), nullptr);
}

TEST(NiD3DShaderProgramFactory, AProgramNameIsMadeOnceAndReleasedByName)
{
    ShaderFactoryMessages messages;
    RegisteredCountingLoader loader;
    NiD3DShaderProgramFactory* factory = NiD3DShaderProgramFactory::GetInstance();

    NiD3DAsmPixelShaderPtr pixel =
        NiD3DShaderProgramFactory::CreatePixelShader("water.fake", "water", nullptr, nullptr);
    ASSERT_NE(pixel, nullptr);
    // The program name alone is the key: a different file under a known name returns the existing
    // program, and the loader is not called.
    EXPECT_EQ(NiD3DShaderProgramFactory::CreatePixelShader("other.fake", "water", nullptr, nullptr),
              pixel);
    EXPECT_EQ(loader.m_iCalls, 1);

    // Vertex programs are a name space of their own.
    NiD3DAsmVertexShaderPtr vertex = NiD3DShaderProgramFactory::CreateVertexShader(
        "water.fake", "water", nullptr, nullptr, 0, nullptr, false);
    ASSERT_NE(vertex, nullptr);
    // The vertex program shares the name "water" with the pixel program and still had to be made.
    EXPECT_EQ(loader.m_iCalls, 2);

    factory->ReleasePixelShader(pixel);
    // The test's own reference keeps the released program alive, so its address cannot be reused
    // and a different pointer proves that a new program was made.
    EXPECT_NE(NiD3DShaderProgramFactory::CreatePixelShader("water.fake", "water", nullptr, nullptr),
              pixel);
    EXPECT_EQ(loader.m_iCalls, 3);

    // "water2" is not cached, so neither call can be answered without a loader. An empty file name
    // and an unregistered extension both give null.
    EXPECT_EQ(NiD3DShaderProgramFactory::CreatePixelShader("", "water2", nullptr, nullptr),
              nullptr);
    EXPECT_EQ(
        NiD3DShaderProgramFactory::CreatePixelShader("water.none", "water2", nullptr, nullptr),
        nullptr);
    // Still 3, so neither failed request reached the loader.
    EXPECT_EQ(loader.m_iCalls, 3);
}
