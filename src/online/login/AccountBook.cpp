/*
 * Keeps the accounts in a map by user name and moves them between that map and a text file. Load
 * checks the file's mode, then parses it line by line and gives up the whole book at the first bad
 * line. Store writes the whole map each time, so an existing file has to be loaded first or its
 * other accounts are lost.
 */
#include "online/login/AccountBook.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <span>
#include <sstream>
#include <vector>

namespace {

constexpr char kAccountLogSource[] = "Source\\AccountBook";

String FileText(const std::filesystem::path& path)
{
    return String(path.string().c_str());
}

// Exactly two hex digits a byte: no sign, blank or shorter field slips through.
bool ParseHex(const std::string& hex, std::span<uint8_t> bytes)
{
    // Checked first, so that the reads below stay within the string.
    if (hex.size() != 2 * bytes.size())
    {
        return false;
    }
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        const char* first = hex.data() + 2 * i;
        // Parsing stops at the first character that is no hex digit: for "4g" it ends after one
        // digit, and the field is refused.
        if (std::from_chars(first, first + 2, bytes[i], 16).ptr != first + 2)
        {
            return false;
        }
    }
    return true;
}

// The secret is assigned only when the whole field parses; a bad field leaves it as it was.
bool ParseSecret(const std::string& hex, SecretString& secret)
{
    LoginDigest bytes{};
    const bool parsed = ParseHex(hex, bytes);
    if (parsed)
    {
        secret.Assign(bytes);
    }
    std::fill(bytes.begin(), bytes.end(), 0);
    return parsed;
}

void AppendHex(std::string& text, std::span<const uint8_t> bytes)
{
    for (uint8_t byte : bytes)
    {
        char hex[3];
        // Padded to two digits, as ParseHex needs: byte 10 becomes "0a". The third character is
        // the terminator.
        std::snprintf(hex, sizeof hex, "%02x", byte);
        text += hex;
    }
}

// A line of the file: false when it is not one well-formed account.
bool ParseAccount(const std::string& line, std::string& name, uint32_t& userId,
                  LoginVerifier& verifier)
{
    std::istringstream fields(line);
    std::string salt;
    std::string storedKey;
    std::string serverKey;
    std::string rest;
    // Reading a further field must fail, so a line with seven fields is bad. A name cannot hold a
    // blank: "a b 7" would read "b" as the user id and fail. Id 0 is refused because the service
    // host takes it for no user. On failure the outputs may be partly filled and must not be used.
    const bool parsed =
        fields >> name >> userId >> verifier.iterations >> salt >> storedKey >> serverKey &&
        !(fields >> rest) && userId != 0 && verifier.iterations >= kMinLoginIterations &&
        verifier.iterations <= kMaxLoginIterations && ParseHex(salt, verifier.salt) &&
        ParseSecret(storedKey, verifier.storedKey) && ParseSecret(serverKey, verifier.serverKey);
    std::fill(storedKey.begin(), storedKey.end(), '\0');
    std::fill(serverKey.begin(), serverKey.end(), '\0');
    return parsed;
}

// The older form: a name, an id and one key of 64 hex digits.
bool IsOlderAccountLine(const std::string& line)
{
    std::istringstream fields(line);
    std::string name;
    uint32_t userId = 0;
    std::string key;
    std::string rest;
    // The key's digits are not checked, as the result only chooses the text of a refusal.
    return fields >> name >> userId >> key && !(fields >> rest) && key.size() == 64;
}

} // namespace

bool AccountBook::Refuse(const String& reason)
{
    m_refusal = reason;
    ERRORLOG().At(kAccountLogSource, __LINE__).Error("#", reason);
    return false;
}

bool AccountBook::Load(const std::filesystem::path& path)
{
    // Cleared before any check, so a refused file never leaves the accounts of an earlier one in
    // place.
    m_accounts.clear();
    m_refusal.clear();
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0)
    {
        return Refuse("Account file " + FileText(path) + " not found");
    }
    // Any group or other bit refuses the file, not only the read bits: 0640 leaves 0040 and is
    // refused, 0600 leaves 0.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    {
        return Refuse("Account file " + FileText(path) + " is readable by others, refused");
    }
    std::ifstream file(path);
    if (!file)
    {
        return Refuse("Account file " + FileText(path) + " cannot be read");
    }
    std::string line;
    int number = 0;
    while (std::getline(file, line))
    {
        // Empty lines count too, so the number in a refusal matches the line in an editor.
        ++number;
        if (line.empty())
        {
            continue;
        }
        std::string name;
        uint32_t userId = 0;
        LoginVerifier verifier;
        if (!ParseAccount(line, name, userId, verifier))
        {
            // Has to be asked before the line is overwritten below.
            const bool older = IsOlderAccountLine(line);
            std::fill(line.begin(), line.end(), '\0');
            m_accounts.clear();
            if (older)
            {
                return Refuse("Account file " + FileText(path) +
                              " is of an older version whose keys would let anyone who reads "
                              "it log in, refused: move it aside and make each account anew "
                              "with tolvenar-account " +
                              FileText(path) + " <user name> <user id>");
            }
            return Refuse("Account file " + FileText(path) + " has a bad line " + ToString(number) +
                          ", refused");
        }
        std::fill(line.begin(), line.end(), '\0');
        // A name that appears twice keeps the values of its later line.
        Add(String(name.data(), name.size()), userId, verifier);
    }
    // A read that broke off must not pass for the whole book: a store would drop the rest.
    if (file.bad())
    {
        m_accounts.clear();
        return Refuse("Account file " + FileText(path) + " cannot be read");
    }
    return true;
}

void AccountBook::Add(const String& name, uint32_t userId, const LoginVerifier& verifier)
{
    // Finds the account or makes a new one, so a known name is overwritten in place.
    Account& account = m_accounts[name];
    account.userId = userId;
    account.verifier.salt = verifier.salt;
    account.verifier.iterations = verifier.iterations;
    account.verifier.storedKey.Assign(verifier.storedKey.Bytes());
    account.verifier.serverKey.Assign(verifier.serverKey.Bytes());
}

// The pointer leads into the map and holds until a Load clears the book.
const AccountBook::Account* AccountBook::Find(const String& name) const
{
    const auto found = m_accounts.find(name);
    return found == m_accounts.end() ? nullptr : &found->second;
}

bool AccountBook::Store(const std::filesystem::path& path, const String& name, uint32_t userId,
                        const LoginVerifier& verifier)
{
    // Added first because the file is written from the map; the account stays in the book even
    // when writing fails.
    Add(name, userId, verifier);
    // Lies beside the real file, so the rename stays within one directory and replaces the old
    // file in one step.
    const std::filesystem::path temporary = path.string() + ".tmp";
    // The mode given here counts only when the file is created. A temporary file left from before
    // keeps its own, so fchmod sets it again; Load would refuse a wider one.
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
        text += " " + std::to_string(account.userId) + " " +
                std::to_string(account.verifier.iterations) + " ";
        AppendHex(text, account.verifier.salt);
        text += " ";
        AppendHex(text, account.verifier.storedKey.Bytes());
        text += " ";
        AppendHex(text, account.verifier.serverKey.Bytes());
        text += "\n";
    }
    // A short write counts as a failure. The data is flushed before the rename, so the real name
    // is not given to a file whose contents have yet to reach the disk.
    const bool written =
        ::write(fd, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    std::fill(text.begin(), text.end(), '\0');
    // When the write failed, the rename is not tried. Either way the old account file stays as it
    // was and the temporary one is removed.
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        ::unlink(temporary.c_str());
        ERRORLOG().At(kAccountLogSource, __LINE__).Error("Cannot write #", path.string());
        return false;
    }
    return true;
}
