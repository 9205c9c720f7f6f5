// The keyword handles create the hash-key cache before any test runs, and a
// run that only lists the tests tears no test environment down: destroy the
// services at exit then, so that the leak check sees only real leaks.
#include "core/SingletonRegistry.h"
#include "objects/variables/HashKeyCache.h"

#include <cstdlib>

namespace {
const bool exitTeardown = [] {
    HASHKEYCACHE();
    std::atexit([] { SingletonRegistry::Instance().DestroyAll(); });
    return true;
}();
} // namespace
