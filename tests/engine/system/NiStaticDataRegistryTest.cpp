/*
 * Checks the order in which registered libraries are started and stopped, and the log file table
 * that is set up and taken down with them. The registry and the table are static and shared by all
 * tests here, so the registry tests clear their state on both sides and the table tests pair
 * Initialize with Shutdown. Callbacks add their names to one string, which turns the order of
 * calls into a plain comparison. Log contents are read back from disk after Shutdown has closed
 * the files.
 */
#include "engine/system/NiStaticDataRegistry.h"
#include "engine/system/NiLogFileTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {
// Shared by all callbacks below and emptied before each registry test. The trailing comma keeps
// the names apart.
std::string g_calls;
void StartA()
{
    g_calls += "startA,";
}
void StopA()
{
    g_calls += "stopA,";
}
void StartB()
{
    g_calls += "startB,";
}
void StopB()
{
    g_calls += "stopB,";
}
void HookStart()
{
    g_calls += "hookStart,";
}
void HookStop()
{
    g_calls += "hookStop,";
}
void LogStart()
{
    g_calls += "log,";
}

class NiStaticDataRegistryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Registrations outlive a test, so they are dropped here as well as in TearDown.
        NiStaticDataRegistry::Clear();
        g_calls.clear();
    }
    void TearDown() override { NiStaticDataRegistry::Clear(); }
};
} // namespace

TEST_F(NiStaticDataRegistryTest, RunsStartupAndShutdownInRegistrationOrder)
{
    EXPECT_TRUE(NiStaticDataRegistry::AddLibrary(&StartA, &StopA));
    EXPECT_TRUE(NiStaticDataRegistry::AddLibrary(&StartB, &StopB));
    NiStaticDataRegistry::SetHooks(&HookStart, &HookStop);
    NiStaticDataRegistry::SetLogStartup(&LogStart);
    NiStaticDataRegistry::Init();
    EXPECT_TRUE(NiLogFileTable::IsInitialized());
    NiStaticDataRegistry::Shutdown();
    EXPECT_FALSE(NiLogFileTable::IsInitialized());
    // The log callback was set last but runs first, and the start hook comes before the libraries.
    // Shutdown does not reverse the libraries: A stops before B, and the stop hook follows both.
    EXPECT_EQ(g_calls, "log,hookStart,startA,startB,stopA,stopB,hookStop,");
}

TEST_F(NiStaticDataRegistryTest, SeventeenthLibraryIsRefused)
{
    for (uint32_t i = 0; i < NiStaticDataRegistry::MaxLibraries; ++i)
    {
        EXPECT_TRUE(NiStaticDataRegistry::AddLibrary(&StartA, &StopA));
    }
    // All 16 places hold A, so B can be told apart: its name must not turn up in the calls after
    // Init.
    EXPECT_FALSE(NiStaticDataRegistry::AddLibrary(&StartB, &StopB));
    EXPECT_EQ(NiStaticDataRegistry::GetNumLibraries(), 16u);
    NiStaticDataRegistry::Init();
    NiStaticDataRegistry::Shutdown();
    EXPECT_EQ(g_calls.find("startB"), std::string::npos);
}

TEST(NiLogFileTable, SeventeenthLogIsRefusedAndBadModesTakeASlot)
{
    NiLogFileTable::Initialize();
    for (int i = 0; i < NiLogFileTable::MaxFiles; ++i)
    {
        // With mode 5 no file is opened, yet the call takes the next slot and returns its number.
        // This fills the table without leaving files behind, and the call after the last slot
        // gives -1.
        EXPECT_EQ(NiLogFileTable::Open("unused.log", 5, false), i);
        EXPECT_FALSE(NiLogFileTable::Get(i)->IsOpen());
    }
    EXPECT_EQ(NiLogFileTable::Open("unused.log", 5, false), -1);
    NiLogFileTable::Shutdown();
    EXPECT_EQ(NiLogFileTable::GetNumOpen(), 0);
    EXPECT_EQ(NiLogFileTable::Get(0), nullptr);
}

TEST(NiLogFileTable, WritesTheOpeningAndClosingFrame)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / ("ni_log_" + std::to_string(::getpid())))
            .string();
    NiLogFileTable::Initialize();
    const int slot = NiLogFileTable::Open(path.c_str(), 1, true);
    ASSERT_GE(slot, 0);
    NiLogFileTable::Get(slot)->Write("entry\n");
    // Writes the closing frame and closes the file, so it has to come before the file is read.
    NiLogFileTable::Shutdown();

    std::ifstream in(path);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line))
    {
        lines.push_back(line);
    }
    // Removed before the checks, so a failed one does not leave the file behind.
    std::filesystem::remove(path);
    // Four lines of opening frame, one entry and four lines of closing frame make 9.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "/" + std::string(54, '*'));
    EXPECT_EQ(lines[1], "* " + path + " - Log File Opened");
    // The time changes with each run, so only the length of the line is compared.
    EXPECT_EQ(lines[2].size(), std::string("*     12/13/2026 - 13:24:08").size());
    EXPECT_EQ(lines[3], std::string(54, '*') + "/");
    EXPECT_EQ(lines[4], "entry");
    EXPECT_EQ(lines[6], "* " + path + " - Log File Closed");
}

TEST(NiLogFileTable, EngineLogsMapTheirChannels)
{
    const auto previous = std::filesystem::current_path();
    const auto folder =
        std::filesystem::temp_directory_path() / ("ni_channels_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The engine logs are created under bare names in the current directory, so the test moves
    // into its own folder and goes back once Shutdown has closed them.
    std::filesystem::current_path(folder);
    NiLogFileTable::Initialize();
    EXPECT_FALSE(NiLogFileTable::IsMemoryLogging());
    // No memory log is open yet, so this text must be lost and not kept for later; its absence is
    // checked below.
    NiLogFileTable::WriteChannel(NiLogFileTable::MEMORY_CHANNEL_2, "dropped\n");
    EXPECT_TRUE(NiLogFileTable::OpenMemoryLog());
    EXPECT_TRUE(NiLogFileTable::IsMemoryLogging());
    EXPECT_TRUE(NiLogFileTable::OpenProfileLog());
    NiLogFileTable::WriteChannel(NiLogFileTable::MEMORY_CHANNEL_2, "memory line\n");
    NiLogFileTable::WriteChannel(NiLogFileTable::PROFILE_CHANNEL_0, "profile line\n");
    NiLogFileTable::Shutdown();
    std::filesystem::current_path(previous);

    auto contents = [&folder](const char* name) {
        std::ifstream in(folder / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Both files are read into strings first because the folder is deleted before the checks.
    const std::string memory = contents("NiMemory.log");
    const std::string profile = contents("NiProfile.log");
    std::filesystem::remove_all(folder);
    EXPECT_NE(memory.find("* NiMemory.log - Log File Opened\n"), std::string::npos);
    EXPECT_NE(memory.find("memory line\n"), std::string::npos);
    EXPECT_EQ(memory.find("dropped"), std::string::npos);
    EXPECT_EQ(memory.find("profile line"), std::string::npos);
    EXPECT_NE(profile.find("profile line\n"), std::string::npos);
}
