// Destroys the services that tests created through their accessors once all
// tests have run, as the program's entry does at exit, so that the leak check
// sees only real leaks.
#include "core/SingletonRegistry.h"

#include <gtest/gtest.h>

namespace {
class SingletonTeardown : public ::testing::Environment
{
public:
    void TearDown() override { SingletonRegistry::Instance().DestroyAll(); }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new SingletonTeardown);
} // namespace
