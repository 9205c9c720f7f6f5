/*
 * Opens the curve calculator through the fixture and compares the radius text with length /
 * atan(angle in radians), first for the start values, then after each typed pair; differing signs
 * or a zero angle must give "no result".
 */
#include "editor/level/CurveCalculatorDialog.h"
#include "EditorDialogFixture.h"

#include <cstdlib>

namespace {
using Curve = CurveCalculatorDialog;

class CurveCalculatorDialogTest : public EditorDialogFixture
{
};

TEST_F(CurveCalculatorDialogTest, ShowsTheRadiusOfTheStartValues)
{
    ASSERT_NE(Open(DialogSystem::kCurveCalculator), nullptr);
    EXPECT_EQ(Text(Curve::kLength), "100");
    EXPECT_EQ(Text(Curve::kAngle), "5");
    // 100 / atan(5 degrees in radians), not 100 / (5 degrees in radians).
    EXPECT_EQ(Text(Curve::kRadius), "1148.82");
}

TEST_F(CurveCalculatorDialogTest, RecomputesWhileTyping)
{
    ASSERT_NE(Open(DialogSystem::kCurveCalculator), nullptr);
    const struct
    {
        const char16_t* length;
        const char16_t* angle;
        const char* radius;
    } cases[] = {
        {u"100", u"90", "99.613"},
        {u"100", u"0", "no result"},
        {u"100", u"-5", "no result"},
        {u"-100", u"5", "no result"},
        {u"-100", u"-5", "1148.82"},
        // Text that is no number keeps the last value.
        {u"100", u"-", "no result"},
    };
    // The rows share one open dialog, so their order counts: "-" leaves the -5 typed in the row
    // before, and 100 with -5 gives "no result".
    for (const auto& c : cases)
    {
        Type(Curve::kLength, c.length);
        Type(Curve::kAngle, c.angle);
        EXPECT_EQ(Text(Curve::kRadius), c.radius)
            << platform::Utf16ToUtf8(c.length) << " " << platform::Utf16ToUtf8(c.angle);
    }
}
} // namespace
