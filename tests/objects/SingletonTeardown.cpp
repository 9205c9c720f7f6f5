// Destroys the services that tests created through their accessors once all
// tests have run, as the program's entry does at exit, so that the leak check
// sees only real leaks.
#include "core/SingletonRegistry.h"
#include "objects/HashKeyCache.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
class SingletonTeardown : public ::testing::Environment
{
public:
    void TearDown() override { SingletonRegistry::Instance().DestroyAll(); }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new SingletonTeardown);

// The keyword handles create the hash-key cache before any test runs, and a
// run that only lists the tests tears no environment down: destroy the
// services at exit then, before the accessors forget them.
const bool exitTeardown = [] {
    HASHKEYCACHE();
    std::atexit([] { SingletonRegistry::Instance().DestroyAll(); });
    return true;
}();
} // namespace
