#pragma once
// The host's accounts: per user name a user id and what the login checks a password against
// (salt, iteration count, stored key and server key; see LoginProof.h), never the password
// nor a key that would log in. The file holds one account a line,
//   "<name> <user id> <iterations> <salt: 32 hex digits> <stored key: 64> <server key: 64>",
// and must be readable by its owner only; any other file is refused unread. A file of the
// older form ("<name> <user id> <key>") is refused with the way to make a new one.

#include "core/Strings.h"
#include "online/login/LoginProof.h"

#include <cstdint>
#include <filesystem>
#include <map>

class AccountBook
{
public:
    struct Account
    {
        uint32_t userId = 0;
        LoginVerifier verifier;
    };

    // False, with a log entry naming the path and the cause, when the file is readable by
    // others, cannot be read or holds a bad line; the book is then empty.
    bool Load(const std::filesystem::path& path);
    // Why the last Load refused its file (what the log entry says); empty after a good one.
    const String& GetRefusal() const { return m_refusal; }
    // Adds or replaces the account and writes the file (owner-only, through a temporary file).
    bool Store(const std::filesystem::path& path, const String& name, uint32_t userId,
               const LoginVerifier& verifier);

    const Account* Find(const String& name) const;
    void Add(const String& name, uint32_t userId, const LoginVerifier& verifier);
    size_t GetCount() const { return m_accounts.size(); }

private:
    bool Refuse(const String& reason);

    String m_refusal;
    std::map<String, Account, std::less<>> m_accounts;
};
