/*
 * Checks that message boxes print caption, colon and text to standard error and return a button at
 * once, with no user to press it. The calls take the text before the caption, the reverse of the
 * printed order.
 */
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

TEST(MessageBox, HeadlessBoxesAnswerWithTheirFirstButton)
{
    struct Case
    {
        UINT type;
        int answer;
    };
    for (const Case& c :
         {Case{MB_OK, IDOK}, Case{MB_OKCANCEL, IDOK}, Case{MB_ABORTRETRYIGNORE, IDABORT},
          Case{MB_YESNO, IDYES}, Case{MB_RETRYCANCEL, IDRETRY}})
    {
        // GetCapturedStderr ends the capture, so each case starts its own.
        testing::internal::CaptureStderr();
        EXPECT_EQ(MessageBoxW(nullptr, u"Sp\u00e4ter?", u"Frage", c.type), c.answer) << c.type;
        // The wide call takes UTF-16, and the output is UTF-8: U+00E4 becomes the two bytes C3 A4.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Frage: Sp\xc3\xa4ter?\n");
    }
}
