// Secrets are wiped when replaced or cleared and move without copies.
#include "core/SecretString.h"

#include <gtest/gtest.h>

namespace {

TEST(SecretString, HoldsMovesAndClears)
{
    SecretString secret("pass");
    EXPECT_EQ(secret.Size(), 4u);
    EXPECT_EQ(std::string(secret.Bytes().begin(), secret.Bytes().end()), "pass");
    // The text must arrive intact through both kinds of move, construction here and assignment
    // below; the sources are not read again.
    SecretString moved(std::move(secret));
    EXPECT_EQ(moved.Size(), 4u);
    SecretString target;
    target = std::move(moved);
    EXPECT_EQ(std::string(target.Bytes().begin(), target.Bytes().end()), "pass");
    // Assigning over a held secret must leave only the new text.
    target.Assign(std::string_view("other"));
    EXPECT_EQ(std::string(target.Bytes().begin(), target.Bytes().end()), "other");
    target.Clear();
    EXPECT_TRUE(target.IsEmpty());
}

} // namespace
