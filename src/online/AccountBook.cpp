/*
 * Reads the account file into a map by user name and writes the map back as a whole. Load takes a
 * file entirely or leaves the book empty. Store changes the map first and then writes out every
 * account in it, so an existing file must be loaded before Store, or the accounts found only there
 * are lost.
 */
#include "online/AccountBook.h"

#include "core/ErrorImpl.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

constexpr char kAccountLogSource[] = "Source\\AccountBook";

bool ParseHexKey(const std::string& hex, std::vector<uint8_t>& key)
{
    if (hex.size() != 64)
    {
        return false;
    }
    key.resize(32);
    for (size_t i = 0; i < 32; ++i)
    {
        // Exactly two hex digits a byte: no sign, blank or shorter field slips through.
        const char* first = hex.data() + 2 * i;
        // For "0a" the byte becomes 10 and ptr ends two characters on; for "a " it stops after one
        // and the key is refused, with the bytes parsed so far left in key.
        if (std::from_chars(first, first + 2, key[i], 16).ptr != first + 2)
        {
            return false;
        }
    }
    return true;
}

} // namespace

bool AccountBook::Load(const std::filesystem::path& path)
{
    m_accounts.clear();
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0)
    {
        ERRORLOG().At(kAccountLogSource, __LINE__).Error("Account file # not found", path.string());
        return false;
    }
    // A permission bit of any sort for group or others refuses the file, not just reading: 0600
    // passes, 0640 and 0601 do not.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    {
        ERRORLOG()
            .At(kAccountLogSource, __LINE__)
            .Error("Account file # is readable by others, refused", path.string());
        return false;
    }
    std::ifstream file(path);
    if (!file)
    {
        ERRORLOG()
            .At(kAccountLogSource, __LINE__)
            .Error("Account file # cannot be read", path.string());
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(file, line))
    {
        ++number;
        if (line.empty())
        {
            continue;
        }
        std::istringstream fields(line);
        std::string name;
        uint32_t userId = 0;
        std::string hex;
        std::vector<uint8_t> key;
        // ParseHexKey comes last, so it runs only once all three fields were read.
        if (!(fields >> name >> userId >> hex) || userId == 0 || !ParseHexKey(hex, key))
        {
            ERRORLOG()
                .At(kAccountLogSource, __LINE__)
                .Error("Account file # has a bad line #, refused", path.string(), number);
            std::fill(key.begin(), key.end(), 0);
            m_accounts.clear();
            return false;
        }
        SecretString secret;
        secret.Assign(key);
        std::fill(key.begin(), key.end(), 0);
        std::fill(hex.begin(), hex.end(), '\0');
        std::fill(line.begin(), line.end(), '\0');
        Add(String(name.data(), name.size()), userId, secret);
    }
    // A read that broke off must not pass for the whole book: a store would drop the rest.
    if (file.bad())
    {
        ERRORLOG()
            .At(kAccountLogSource, __LINE__)
            .Error("Account file # cannot be read", path.string());
        m_accounts.clear();
        return false;
    }
    return true;
}

void AccountBook::Add(const String& name, uint32_t userId, const SecretString& key)
{
    // Finds the account or creates it, so of two lines with the same name the later one wins.
    Account& account = m_accounts[name];
    account.userId = userId;
    account.key.Assign(key.Bytes());
}

const AccountBook::Account* AccountBook::Find(const String& name) const
{
    const auto found = m_accounts.find(name);
    return found == m_accounts.end() ? nullptr : &found->second;
}

bool AccountBook::Store(const std::filesystem::path& path, const String& name, uint32_t userId,
                        const SecretString& key)
{
    // When a later step fails, the map keeps this account while the file at path stays as it was.
    Add(name, userId, key);
    const std::filesystem::path temporary = path.string() + ".tmp";
    // The mode given to open applies only to a newly made file, so fchmod sets it also on a
    // temporary file left from before; Load would refuse a wider mode.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        ERRORLOG().At(kAccountLogSource, __LINE__).Error("Cannot write #", temporary.string());
        return false;
    }
    ::fchmod(fd, 0600);
    std::string text;
    for (const auto& [accountName, account] : m_accounts)
    {
        text.append(accountName.data(), accountName.size());
        text += " " + std::to_string(account.userId) + " ";
        for (uint8_t byte : account.key.Bytes())
        {
            char hex[3];
            // The leading zero matters: byte 10 becomes "0a", as ParseHexKey reads exactly two
            // digits a byte.
            std::snprintf(hex, sizeof hex, "%02x", byte);
            text += hex;
        }
        text += "\n";
    }
    // A short write counts as failure. The sync comes before the rename, so that path is not given
    // to a file whose contents have yet to reach the disk.
    const bool written =
        ::write(fd, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    std::fill(text.begin(), text.end(), '\0');
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        ::unlink(temporary.c_str());
        ERRORLOG().At(kAccountLogSource, __LINE__).Error("Cannot write #", path.string());
        return false;
    }
    return true;
}
