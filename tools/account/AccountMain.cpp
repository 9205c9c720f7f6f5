// Adds or replaces an account in the host's account file:
//   tolvenar-account <account file> <user name> <user id>
// The password is read from standard input (one line) and wiped once the account's record is
// made from it under a new random salt: the file holds what checks a login (salt, count,
// stored key, server key), nothing that makes one, and is written readable by its owner alone.
#include "core/SingletonRegistry.h"
#include "online/login/AccountBook.h"
#include "online/login/LoginProof.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

int AddAccount(int argc, char** argv)
{
    if (argc != 4)
    {
        std::cerr << "usage: tolvenar-account <account file> <user name> <user id>\n"
                     "The password is read from standard input.\n";
        return 2;
    }
    const std::filesystem::path path = argv[1];
    const String name = argv[2];
    // The account file splits its fields at any blank, and a sign or trailing text must not
    // turn into another id.
    const bool oneWord = !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return std::isspace(byte) || std::iscntrl(byte);
    });
    uint32_t userId = 0;
    const char* idEnd = argv[3] + std::strlen(argv[3]);
    const bool idRead = std::from_chars(argv[3], idEnd, userId).ptr == idEnd;
    if (!oneWord || !idRead || userId == 0)
    {
        std::cerr << "tolvenar-account: the name must be one word and the id 1 to 4294967295\n";
        return 2;
    }
    AccountBook book;
    if (std::filesystem::exists(path) && !book.Load(path))
    {
        std::cerr << "tolvenar-account: " << book.GetRefusal() << "\n";
        return 1;
    }
    std::string password;
    std::getline(std::cin, password);
    LoginChallenge challenge;
    challenge.iterations = kLoginIterations;
    LoginVerifier verifier;
    const bool made = !password.empty() && FillLoginRandom(challenge.salt) &&
                      MakeLoginVerifier(password, challenge, verifier);
    explicit_bzero(password.data(), password.size());
    if (!made)
    {
        std::cerr << "tolvenar-account: no password given\n";
        return 1;
    }
    if (!book.Store(path, name, uint32_t(userId), verifier))
    {
        std::cerr << "tolvenar-account: cannot write " << path << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const int result = AddAccount(argc, argv);
    SingletonRegistry::Instance().DestroyAll();
    return result;
}
