#pragma once
// The host's accounts: per user name a user id and the login key derived from the password.
// The file holds one account a line, "<name> <user id> <key as 64 hex digits>", and must be
// readable by its owner only; any other file is refused unread.

#include "core/SecretString.h"
#include "core/Strings.h"

#include <cstdint>
#include <filesystem>
#include <map>

class AccountBook
{
public:
    struct Account
    {
        uint32_t userId = 0;
        SecretString key;
    };

    // False, with a log entry naming the path and the cause, when the file is readable by
    // others, cannot be read or holds a bad line; the book is then empty.
    bool Load(const std::filesystem::path& path);
    // Adds or replaces the account and writes the file (owner-only, through a temporary file).
    bool Store(const std::filesystem::path& path, const String& name, uint32_t userId,
               const SecretString& key);

    const Account* Find(const String& name) const;
    void Add(const String& name, uint32_t userId, const SecretString& key);
    size_t GetCount() const { return m_accounts.size(); }

private:
    std::map<String, Account, std::less<>> m_accounts;
};
