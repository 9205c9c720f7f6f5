/*
 * Checks ShellExecuteA through a recorder that notes the program and its arguments. An accepted
 * "open" passes the target on as one argument, spaces and semicolon included, while another verb
 * or an empty target is refused with a code.
 */
#include "platform/window/Shell.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The returned HINSTANCE is really a number: above 32 means success, anything else is an error
// code.
uintptr_t ShellCode(HINSTANCE result)
{
    return reinterpret_cast<uintptr_t>(result);
}

TEST(ShellTest, OpenHandsTheTargetToTheDesktopOpenerAsOneArgument)
{
    std::string program;
    std::vector<std::string> arguments;
    int calls = 0;
    platform::SetShellRecorder([&](const std::string& p, const std::vector<std::string>& a) {
        program = p;
        arguments = a;
        ++calls;
    });
    EXPECT_GT(ShellCode(ShellExecuteA(nullptr, "open", "tolvenar.example; rm -rf x", nullptr,
                                      nullptr, SW_SHOWNORMAL)),
              32u);
    EXPECT_EQ(program, "/usr/bin/xdg-open");
    EXPECT_EQ(arguments, std::vector<std::string>{"tolvenar.example; rm -rf x"});

    EXPECT_EQ(ShellCode(ShellExecuteA(nullptr, "print", "a.txt", nullptr, nullptr, 1)), 31u);
    EXPECT_EQ(ShellCode(ShellExecuteA(nullptr, "open", "", nullptr, nullptr, 1)), 2u);
    EXPECT_EQ(calls, 1) << "refused calls start nothing";
    // The recorder refers to this test's local variables, so it must be removed before they go out
    // of scope.
    platform::SetShellRecorder(nullptr);
}

} // namespace
