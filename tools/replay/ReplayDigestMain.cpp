// The replay regression's digest program:
//   replay_digest <folder> <recording>   prints the digest the recording replays to
//   replay_digest --fixtures <folder>    writes the fixture park and the scripted recordings
// A golden digest of tests/game/data/replays/digests.txt is renewed with its output when a
// change of the game is meant to change the replayed world.
#include "ReplaySession.h"
#include "core/ErrorImpl.h"
#include "core/SingletonRegistry.h"
#include "objects/RecordFolderReader.h"
#include "parkdata/AppGameObject.h"
#include "support/UserFolderTree.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
namespace fs = std::filesystem;

// Plays the recording, or writes the fixtures, with the services it creates
// on first use; 0 on success.
int Run(const fs::path& folder, bool fixtures, const char* recording)
{
    ERRORLOG().SetConsoleFlag(false);
    ERRORLOG().SetDebugFlag(false);
    if (!ReadRecordFolder(REPLAY_RECORDS) || !BuildUserFolderTree())
    {
        std::fprintf(stderr, "replay_digest: the fixture records could not be read\n");
        return 1;
    }
    AppGameObject::Initialize();
    ReplaySession session(folder);
    if (fixtures)
    {
        return session.WriteFixtures() ? 0 : 1;
    }
    const String digest = session.Play(recording);
    std::printf("%s\n", digest.c_str());
    return digest.empty() ? 1 : 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: replay_digest <folder> <recording> | --fixtures <folder>\n");
        return 2;
    }
    const bool fixtures = std::string(argv[1]) == "--fixtures";
    const fs::path folder = fs::absolute(fixtures ? argv[2] : argv[1]);
    const fs::path start = fs::current_path();
    // The session's saves and logs go to a folder of its own.
    const fs::path work =
        fs::temp_directory_path() / ("replay_digest_" + std::to_string(::getpid()));
    fs::create_directories(work);
    fs::current_path(work);
    ::setenv("XDG_DATA_HOME", (work / "userdata").c_str(), 1);
    const int status = Run(folder, fixtures, argv[2]);
    // The services are freed the way the game's entry frees them, while the
    // work folder their logs write to still exists.
    SingletonRegistry::Instance().DestroyAll();
    fs::current_path(start);
    fs::remove_all(work);
    return status;
}
