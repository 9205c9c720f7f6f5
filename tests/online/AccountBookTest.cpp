#include "online/AccountBook.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

namespace {

const std::string kKeyHex(64, 'a');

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
        {"well formed", "alice 7 " + kKeyHex, 0600, true},
        {"readable by others", "alice 7 " + kKeyHex, 0644, false},
        {"user id 0", "alice 0 " + kKeyHex, 0600, false},
        {"short key", "alice 7 " + kKeyHex.substr(1), 0600, false},
        {"non-hex digit", "alice 7 " + kKeyHex.substr(1) + "g", 0600, false},
        {"signed byte", "alice 7 +f" + kKeyHex.substr(2), 0600, false},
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
        if (alice)
        {
            EXPECT_EQ(alice->userId, 7u);
            ASSERT_EQ(alice->key.Bytes().size(), 32u);
            EXPECT_EQ(alice->key.Bytes()[31], 0xaa);
        }
    }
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

} // namespace
