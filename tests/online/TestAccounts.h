#pragma once
// An account's record for tests: the password under a random salt and the smallest count a
// client accepts, so that logins in tests stretch their keys little.
#include "online/login/LoginProof.h"

#include <string_view>

inline LoginVerifier TestVerifier(std::string_view password)
{
    LoginChallenge challenge;
    challenge.iterations = kMinLoginIterations;
    LoginVerifier verifier;
    if (!FillLoginRandom(challenge.salt) || !MakeLoginVerifier(password, challenge, verifier))
    {
        verifier.storedKey.Clear();
    }
    return verifier;
}
