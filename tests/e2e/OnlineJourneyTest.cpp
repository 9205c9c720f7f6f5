// The online mode as the README has a host and a player take it, through the real programs:
// the account tool makes the player's account, the run command starts the location service
// on the small level (on 127.0.0.1, any free port, which its log names) and then the client,
// headless, whose script types into the login screen. Every run is bounded in time, and the
// service is stopped with SIGTERM at the end of each test.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kSource = TOLVENAR_SOURCE_DIR;
const fs::path kSharedShaderCache = TOLVENAR_SHARED_SHADER_CACHE;
constexpr auto kStartBound = std::chrono::seconds(300);
constexpr auto kStopBound = std::chrono::seconds(60);
constexpr char kUser[] = "anna";
constexpr char kPassword[] = "meadow7";

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string Quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "tolvenar-online.XXXXXX").string();
        m_path = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// The console log of a user data folder (XDG_DATA_HOME) of the program.
fs::path ConsoleLog(const fs::path& dataHome)
{
    return dataHome / "tolvenar" / "documents" / "Tolvenar" / "Tolvenar" / "Log" / "console.log";
}

// Waits, within the bound, until the file holds the text; false when it never does.
bool WaitForText(const fs::path& file, const std::string& text, Clock::duration bound)
{
    const auto deadline = Clock::now() + bound;
    while (Clock::now() < deadline)
    {
        if (ReadText(file).find(text) != std::string::npos)
        {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// A run command in a process group of its own, so that a signal reaches the game it starts.
class RunProcess
{
public:
    explicit RunProcess(const std::string& command)
    {
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        const char* arguments[] = {"/bin/sh", "-c", command.c_str(), nullptr};
        if (posix_spawn(&m_pid, "/bin/sh", nullptr, &attributes,
                        const_cast<char* const*>(arguments), environ) != 0)
        {
            m_pid = -1;
        }
        posix_spawnattr_destroy(&attributes);
    }
    ~RunProcess()
    {
        if (m_pid > 0 && !m_ended)
        {
            kill(-m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    bool IsRunning() const { return m_pid > 0 && !m_ended; }

    // Sends SIGTERM to the group; true when it then ended by itself within the bound.
    bool Stop()
    {
        if (m_pid > 0 && !m_ended)
        {
            kill(-m_pid, SIGTERM);
        }
        Wait(kStopBound);
        return !m_killed;
    }
    // The exit status once it ended within the bound; -1 when it had to be killed.
    int Wait(Clock::duration bound)
    {
        const auto deadline = Clock::now() + bound;
        while (m_pid > 0 && !m_ended && Clock::now() < deadline)
        {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
            {
                m_ended = true;
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                return m_status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (m_pid > 0 && !m_ended)
        {
            kill(-m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_ended = true;
            m_killed = true;
        }
        return m_status;
    }

private:
    pid_t m_pid = -1;
    bool m_ended = false;
    bool m_killed = false;
    int m_status = -1;
};

std::string RunCommandLine(const std::string& environment, const std::string& arguments)
{
    // In the foreground timeout keeps the group, so that the signals of RunProcess reach the
    // game the run command starts.
    return "exec env " + environment + " TOLVENAR_PROGRAM=" + Quoted(TOLVENAR_PROGRAM) +
           " timeout --foreground -k 10 600 " + Quoted(kSource / "scripts" / "run") + " " +
           arguments;
}

// The host: the player's account made with the account tool, the location service started
// on the small level; its port is read from its log.
class Host
{
public:
    explicit Host(const fs::path& folder) : m_dataHome(folder / "host")
    {
        const fs::path accounts = m_dataHome / "tolvenar" / "server" / "accounts";
        fs::create_directories(accounts.parent_path());
        const std::string make = std::string("echo ") + kPassword + " | " +
                                 Quoted(TOLVENAR_ACCOUNT_TOOL) + " " + Quoted(accounts) + " " +
                                 kUser + " 7 >/dev/null";
        m_accountMade = std::system(make.c_str()) == 0;
        m_process = std::make_unique<RunProcess>(RunCommandLine(
            "XDG_DATA_HOME=" + Quoted(m_dataHome),
            "--server --level small --port 0 >" + Quoted(folder / "host.out") + " 2>&1"));
        const std::string listens = "LocationService listens on 127.0.0.1:";
        if (m_accountMade && WaitForText(ConsoleLog(m_dataHome), listens, kStartBound))
        {
            const std::string log = ReadText(ConsoleLog(m_dataHome));
            m_port = std::atoi(log.c_str() + log.find(listens) + listens.size());
        }
    }
    ~Host() { m_process->Stop(); }

    int Port() const { return m_port; }
    bool AccountMade() const { return m_accountMade; }
    std::string Log() const { return ReadText(ConsoleLog(m_dataHome)); }
    RunProcess& Process() { return *m_process; }

private:
    fs::path m_dataHome;
    bool m_accountMade = false;
    int m_port = 0;
    std::unique_ptr<RunProcess> m_process;
};

// A player at the client: the script typed in, headless, with a user folder of its own that
// starts from the effects the cold start compiled.
struct Player
{
    fs::path folder;
    fs::path user;
    fs::path script;

    Player(const fs::path& scratch, const std::string& scriptText)
        : folder(scratch), user(scratch / "user"), script(scratch / "player.txt")
    {
        WriteText(script, scriptText);
        std::error_code error;
        if (fs::is_directory(kSharedShaderCache, error))
        {
            const fs::path settings = user / "tolvenar" / "common" / "Tolvenar" / "Settings";
            fs::create_directories(settings, error);
            fs::copy(kSharedShaderCache, settings / "shadercache", fs::copy_options::recursive,
                     error);
        }
    }
    std::string Command(int port) const
    {
        return RunCommandLine("TOLVENAR_RUN_LOGS=" + Quoted(folder / "logs"),
                              "--client --headless --connect 127.0.0.1:" + std::to_string(port) +
                                  " --frames 20000 --userdata " + Quoted(user) + " --script " +
                                  Quoted(script) + " >" + Quoted(folder / "player.out") + " 2>&1");
    }
    std::string Console() const { return ReadText(folder / "logs" / "console.log"); }
    std::string Output() const { return ReadText(folder / "player.out"); }
};

// The login screen's steps: Tab moves from the user name to the password.
std::string LoginSteps(const std::string& password)
{
    return "state login 3000\nclick insertusername\ntext " + std::string(kUser) +
           "\nkey Tab\ntext " + password + "\nclick loginbutton\n";
}

// The game value the script noted last under the name.
std::string Noted(const std::string& console, const std::string& name)
{
    const std::regex noted("\\[" + name + "\\] noted as \\[([^\\]]*)\\]");
    std::string last;
    for (auto it = std::sregex_iterator(console.begin(), console.end(), noted);
         it != std::sregex_iterator(); ++it)
    {
        last = (*it)[1];
    }
    return last;
}

TEST(OnlineJourneyTest, APlayerLogsInWithTabBetweenTheFieldsAndGetsTheHostsPark)
{
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    Host host(scratch.Path());
    ASSERT_TRUE(host.AccountMade());
    ASSERT_NE(host.Port(), 0) << host.Log();
    // The small level holds some 150 objects; the client builds them from what the host sends
    // and looks at them with a camera of its own.
    const Player player(scratch.Path(), LoginSteps(kPassword) +
                                            "until objects > 140 6000\nstate client 6000\nwait 50\n"
                                            "note objects\nexpect camera.distance > 0\nquit\n");
    RunProcess client(player.Command(host.Port()));
    EXPECT_EQ(client.Wait(kStartBound), 0) << player.Output();
    const std::string console = player.Console();
    EXPECT_NE(console.find("Perform state change to state client succeed"), std::string::npos)
        << console;
    EXPECT_GT(std::atoi(Noted(console, "objects").c_str()), 140) << console;
    EXPECT_NE(console.find("using first alternative (small)"), std::string::npos);
    EXPECT_TRUE(host.Process().Stop()) << ReadText(scratch.Path() / "host.out");
}

TEST(OnlineJourneyTest, AWrongPasswordShowsALoginErrorThatClosesBackToTheLoginScreen)
{
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    Host host(scratch.Path());
    ASSERT_NE(host.Port(), 0) << host.Log();
    // After the box the same screen takes the right password: the connection starts again.
    std::string retype = "click insertpassword\n";
    for (size_t i = 0; i < std::string("nottheword").size(); ++i)
    {
        retype += "key Back\n";
    }
    const Player player(scratch.Path(),
                        LoginSteps("nottheword") + "read text 3000\nclick button2\n" + retype +
                            "text " + kPassword +
                            "\nclick loginbutton\nuntil objects > 140 6000\nquit\n");
    RunProcess client(player.Command(host.Port()));
    EXPECT_EQ(client.Wait(kStartBound), 0) << player.Output();
    const std::string console = player.Console();
    EXPECT_NE(console.find("[text] reads [Login failed because: wrong user name or password]"),
              std::string::npos)
        << console;
    EXPECT_NE(console.find("Perform state change to state client succeed"), std::string::npos)
        << console;
    // The password is never written to any log, on either side.
    EXPECT_EQ(console.find("nottheword"), std::string::npos);
    EXPECT_EQ(host.Log().find("nottheword"), std::string::npos);
    EXPECT_NE(host.Log().find("Login of 'anna' from 127.0.0.1:"), std::string::npos);
}

TEST(OnlineJourneyTest, StoppingTheServiceWhileThePlayerPlaysReturnsToTheLoginScreen)
{
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    Host host(scratch.Path());
    ASSERT_NE(host.Port(), 0) << host.Log();
    const Player player(scratch.Path(), LoginSteps(kPassword) +
                                            "until objects > 140 6000\nnote objects\n"
                                            "read text 6000\nclick button2\nstate login 600\n"
                                            "click insertusername\nquit\n");
    RunProcess client(player.Command(host.Port()));
    ASSERT_TRUE(WaitForText(ConsoleLog(player.user), "[objects] noted as", kStartBound))
        << player.Output();
    EXPECT_TRUE(host.Process().Stop()) << ReadText(scratch.Path() / "host.out");
    EXPECT_EQ(client.Wait(kStartBound), 0) << player.Output();
    const std::string console = player.Console();
    EXPECT_NE(console.find("[text] reads [Network connectivity lost]"), std::string::npos)
        << console;
    EXPECT_NE(console.find("Client shuts network down"), std::string::npos);
}

} // namespace
