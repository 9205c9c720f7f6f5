#include "online/login/AccountBook.h"
#include "TestAccounts.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kSalt(32, '1');
const std::string kKey(64, 'a');
const std::string kGood = "alice 7 4096 " + kSalt + " " + kKey + " " + kKey;

struct AccountFileCase
{
    const char* what;
    std::string line;
    mode_t mode;
    bool loads;
};

// Each file holds one line; a refused file leaves the book empty and says why.
TEST(AccountBookTest, LoadsOnlyPrivateFilesOfWellFormedLines)
{
    const AccountFileCase cases[] = {
        {"well formed", kGood, 0600, true},
        {"readable by others", kGood, 0644, false},
        {"user id 0", "alice 0 4096 " + kSalt + " " + kKey + " " + kKey, 0600, false},
        {"too few iterations", "alice 7 4095 " + kSalt + " " + kKey + " " + kKey, 0600, false},
        {"short salt", "alice 7 4096 " + kSalt.substr(1) + " " + kKey + " " + kKey, 0600, false},
        {"short key", "alice 7 4096 " + kSalt + " " + kKey.substr(1) + " " + kKey, 0600, false},
        {"non-hex digit", "alice 7 4096 " + kSalt + " " + kKey + " " + kKey.substr(1) + "g", 0600,
         false},
        {"signed byte", "alice 7 4096 " + kSalt + " +f" + kKey.substr(2) + " " + kKey, 0600, false},
        {"a field too many", kGood + " x", 0600, false},
        {"the older form", "alice 7 " + kKey, 0600, false},
    };
    for (const AccountFileCase& c : cases)
    {
        TempFolder folder;
        const std::filesystem::path path = folder.Host("accounts");
        std::ofstream(path) << c.line << "\n";
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        CapturedLog log;
        AccountBook book;
        EXPECT_EQ(book.Load(path), c.loads) << c.what;
        const AccountBook::Account* alice = book.Find("alice");
        EXPECT_EQ(alice != nullptr, c.loads) << c.what;
        EXPECT_EQ(log.errors.empty(), c.loads) << c.what;
        EXPECT_EQ(book.GetRefusal().empty(), c.loads) << c.what;
        if (alice)
        {
            EXPECT_EQ(alice->userId, 7u);
            EXPECT_EQ(alice->verifier.iterations, 4096u);
            EXPECT_EQ(alice->verifier.salt[15], 0x11);
            ASSERT_EQ(alice->verifier.storedKey.Size(), 32u);
            EXPECT_EQ(alice->verifier.serverKey.Bytes()[31], 0xaa);
        }
    }
}

// A file of the older form is refused with the way to make a new one.
TEST(AccountBookTest, AnOlderFileSaysHowToMakeANewOne)
{
    TempFolder folder;
    const std::filesystem::path path = folder.Host("accounts");
    std::ofstream(path) << "alice 7 " << kKey << "\n";
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    CapturedLog log;
    AccountBook book;
    ASSERT_FALSE(book.Load(path));
    EXPECT_NE(book.GetRefusal().find("older version"), String::npos) << book.GetRefusal();
    const std::string how = "tolvenar-account " + path.string() + " <user name> <user id>";
    EXPECT_NE(book.GetRefusal().find(how.c_str()), String::npos) << book.GetRefusal();
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], book.GetRefusal().c_str());
}

// The tool refuses what the file could not hold as written: a name the loader would split, an id
// with a sign or trailing text, or one past 32 bits. A refused call leaves the file loadable.
TEST(AccountBookTest, TheToolRefusesNamesAndIdsTheFileCannotHold)
{
    TempFolder folder;
    const std::filesystem::path path = folder.Host("accounts");
    const auto make = [&](const std::string& name, const std::string& id) {
        const std::string command = "echo pw | '" + std::string(TOLVENAR_ACCOUNT_TOOL) + "' '" +
                                    path.string() + "' '" + name + "' '" + id + "' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    ASSERT_EQ(make("ann", "7"), 0);
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"a\vb", "3"}, {"a\fb", "3"}, {"bob", "-1"},
        {"bob", "3x"}, {"bob", "0"},  {"bob", "4294967296"}};
    for (const auto& [name, id] : refused)
    {
        EXPECT_EQ(make(name, id), 2) << "name \"" << name << "\", id " << id;
    }
    AccountBook book;
    ASSERT_TRUE(book.Load(path)) << book.GetRefusal();
    ASSERT_NE(book.Find("ann"), nullptr);
    EXPECT_EQ(book.Find("ann")->userId, 7u);
    EXPECT_EQ(book.Find("bob"), nullptr);
}

// A private path that cannot be read as a file is a failure, never an empty book that a later
// store would write over the real one.
TEST(AccountBookTest, AnUnreadableFileIsNoEmptyBook)
{
    TempFolder folder;
    const std::filesystem::path path = folder.Host("accounts");
    std::filesystem::create_directory(path);
    ASSERT_EQ(::chmod(path.c_str(), 0700), 0);
    CapturedLog log;
    AccountBook book;
    EXPECT_FALSE(book.Load(path));
    EXPECT_FALSE(log.errors.empty());
}

// Whoever reads the account file cannot log in with it: no field of the line, taken as the
// password or as the client's key itself, makes a proof the host takes. The password does.
TEST(AccountBookTest, NothingInTheFileLogsIn)
{
    TempFolder folder;
    const std::filesystem::path path = folder.Host("accounts");
    {
        AccountBook written;
        ASSERT_TRUE(written.Store(path, "alice", 7, TestVerifier("correct horse")));
    }
    AccountBook book;
    ASSERT_TRUE(book.Load(path));
    const AccountBook::Account* alice = book.Find("alice");
    ASSERT_TRUE(alice);
    std::ifstream file(path);
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    std::vector<std::string> fields{line};
    std::istringstream words(line);
    for (std::string word; words >> word;)
    {
        fields.push_back(word);
    }
    ASSERT_EQ(fields.size(), 7u);

    const LoginNonce clientNonce{1};
    const LoginNonce serverNonce{2};
    const LoginChallenge challenge{alice->verifier.salt, alice->verifier.iterations};
    const std::vector<uint8_t> authMessage =
        LoginAuthMessage("alice", clientNonce, serverNonce, challenge);
    const auto proves = [&](const SecretString& clientKey) {
        return IsClientLoginProofValid(alice->verifier.storedKey, authMessage,
                                       ClientLoginProof(clientKey, authMessage));
    };
    const auto provesPassword = [&](std::string_view password) {
        SecretString clientKey;
        SecretString serverKey;
        return DeriveLoginKeys(password, challenge, clientKey, serverKey) && proves(clientKey);
    };
    for (const std::string& field : fields)
    {
        EXPECT_FALSE(provesPassword(field)) << field;
        if (field.size() == 64)
        {
            LoginDigest bytes{};
            for (size_t i = 0; i < bytes.size(); ++i)
            {
                std::from_chars(field.data() + 2 * i, field.data() + 2 * i + 2, bytes[i], 16);
            }
            SecretString key;
            key.Assign(bytes);
            EXPECT_FALSE(proves(key)) << field << " as the client's key";
        }
    }
    EXPECT_TRUE(provesPassword("correct horse"));
}

} // namespace
