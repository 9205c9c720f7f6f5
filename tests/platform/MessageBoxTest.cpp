#include "platform/win32/MessageBox.h"

#include <gtest/gtest.h>

TEST(MessageBox, WritesCaptionAndTextToStandardError)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(nullptr, "Failed to run shader parsers!", "ERROR", MB_OK | MB_TOPMOST),
              IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: Failed to run shader parsers!\n");
}

TEST(MessageBox, NullTextsPrintEmpty)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(nullptr, nullptr, nullptr, MB_OK), IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), ": \n");
}
