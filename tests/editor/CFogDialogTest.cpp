/*
 * Checks how the fog dialog moves values between the weather, its controls and the renderer.
 * Opening copies the weather's fog into the dialog's own values and lowers the distance maxima to
 * the range given by the panorama. Dragging and typing change only those values; a timer tick then
 * writes them to the weather, the device and the ground viewer and freezes the intensity. Closing
 * the dialog must release the intensity again, whichever way it happens. The tests send the ticks
 * themselves, so each step is checked at a known moment.
 */
#include "editor/level/CFogDialog.h"
#include "EditorDialogFixture.h"
#include "engine/main/scene/NiNode.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "environment/ground/GroundViewer.h"
#include "environment/weather/CWeatherSystemImpl.h"
#include "park/ParkServices.h"
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/CommonDialogs.h"
#include "support/InstalledService.h"

namespace {
using Fog = CFogDialog;

class CFogDialogTest : public EditorDialogFixture
{
protected:
    // The maxima 2000 and 5000 lie above the distance range on purpose, so that opening has to
    // lower them.
    CFogDialogTest()
    {
        weather.light.fogStartMin = 100.0F;
        weather.light.fogStartMax = 2000.0F;
        weather.light.fogEndMin = 300.0F;
        weather.light.fogEndMax = 5000.0F;
        weather.light.fogDensityMin = 0.1F;
        weather.light.fogDensityMax = 0.9F;
        weather.intensity = 0.5F;
        weather.light.fogMode = false;
        weather.light.fogColor = NiColor(1.0F, 0.5F, 0.0F);
        weather.device = device;
        // A panorama of 800 gives the distance range 1000.
        EXTERIORAREA().panorama = new NiNode;
        EXTERIORAREA().panoramaSize = 800.0F;
    }
    // The dialogs close first because closing still writes to the weather. The device is detached
    // from the weather before its reference is released, and the global exterior area is emptied
    // for the next test.
    ~CFogDialogTest() override
    {
        dialogs.CloseAll();
        weather.device = nullptr;
        device->Release();
        EXTERIORAREA().panorama = nullptr;
        EXTERIORAREA().panoramaSize = 0.0F;
        platform::ResetChoosers();
    }
    const Fog::FogValues& Values() { return Dialog<Fog>().GetValues(); }
    // Sends the timer message directly; the handler has finished when the call returns, so no test
    // has to wait for a real timer.
    void Tick() const { SendMessageW(m_window, WM_TIMER, Fog::kTimer, 0); }
    DWORD FogTableMode()
    {
        DWORD mode = 0;
        device->GetRenderState(D3DRS_FOGTABLEMODE, &mode);
        return mode;
    }

    InstalledService<CWeatherSystemImpl, &ParkServices::weather> weather;
    RecordingDevice9* device = new RecordingDevice9;
};

TEST_F(CFogDialogTest, OpeningReadsTheWeatherAndMapsItOntoTheControls)
{
    ASSERT_NE(Open(DialogSystem::kFog), nullptr);
    EXPECT_FLOAT_EQ(Dialog<Fog>().GetDistanceRange(), 1000.0F);
    // The maxima are lowered to the range, the minima are not.
    EXPECT_FLOAT_EQ(Values().start.max, 1000.0F);
    EXPECT_FLOAT_EQ(Values().end.max, 1000.0F);
    EXPECT_FLOAT_EQ(Values().start.min, 100.0F);
    // Distance trackbars have 500 steps for the range of 1000, so 100 sits at 50 and 300 at 150.
    // Density and intensity use hundredths, 0.1 giving 10. Colours are bytes with the fraction cut
    // off: 0.5 * 255 = 127.5 gives 127.
    const std::pair<int, LONG> positions[] = {
        {Fog::kStartMin, 50},   {Fog::kStartMax, 500},  {Fog::kEndMin, 150}, {Fog::kEndMax, 500},
        {Fog::kDensityMin, 10}, {Fog::kDensityMax, 90}, {Fog::kValue, 50},   {Fog::kRed, 255},
        {Fog::kGreen, 127},     {Fog::kBlue, 0}};
    for (const auto& [id, position] : positions)
    {
        EXPECT_EQ(Position(id), position) << id;
    }
    EXPECT_EQ(Text(Fog::kStartMinEdit), "100.00");
    EXPECT_EQ(Text(Fog::kGreenText), "127");
    EXPECT_TRUE(Checked(Fog::kExponential));
    EXPECT_FALSE(Checked(Fog::kLinear));
    // Opening changes nothing yet; the timer holds the intensity.
    EXPECT_FALSE(weather.intensityFrozen);
    Tick();
    EXPECT_TRUE(weather.intensityFrozen);
    // The tick also writes the lowered maximum, so the weather's own 2000 is now 1000.
    EXPECT_FLOAT_EQ(weather.light.fogStartMax, 1000.0F);
}

TEST_F(CFogDialogTest, TrackbarsKeepStartBelowEndAndMinimaBelowMaxima)
{
    ASSERT_NE(Open(DialogSystem::kFog), nullptr);
    // Position 200 means 400, but a start may not pass its end: it stops at the end minimum of
    // 300, and the thumb is put back to 150.
    Drag(Fog::kStartMin, 200);
    EXPECT_FLOAT_EQ(Values().start.min, 300.0F);
    EXPECT_EQ(Position(Fog::kStartMin), 150);
    // An end moved down is not stopped but takes the start along: position 100 means 200, and the
    // start maximum drops from 1000 to 200.
    Drag(Fog::kEndMax, 100);
    EXPECT_FLOAT_EQ(Values().end.max, 200.0F);
    EXPECT_FLOAT_EQ(Values().start.max, 200.0F);
    EXPECT_EQ(Text(Fog::kStartMaxEdit), "200.00");
    Drag(Fog::kEndMin, 50);
    EXPECT_FLOAT_EQ(Values().end.min, 100.0F);
    EXPECT_FLOAT_EQ(Values().start.min, 100.0F);
    // The release of the thumb reads the position again: it must stay at 5.
    Drag(Fog::kDensityMax, 5);
    EXPECT_EQ(Position(Fog::kDensityMax), 5);
    EXPECT_NEAR(Values().density.max, 0.05F, 1e-6F);
    EXPECT_NEAR(Values().density.min, 0.05F, 1e-6F);
    // The other direction: 80 would be 0.8, but a minimum is held at its maximum, now 0.05.
    Drag(Fog::kDensityMin, 80);
    EXPECT_NEAR(Values().density.min, 0.05F, 1e-6F);
    Drag(Fog::kBlue, 200);
    EXPECT_EQ(Values().rgb[2], 200);
    EXPECT_EQ(Text(Fog::kBlueText), "200");
}

TEST_F(CFogDialogTest, TypedValuesAreClampedToTheirRanges)
{
    ASSERT_NE(Open(DialogSystem::kFog), nullptr);
    // The rows build on each other: the last one expects the 0 left by "-1". Typing clamps to the
    // range and not to the partner value, so a start minimum of 1001 becomes 1000 although the end
    // minimum opened at 300.
    const struct
    {
        int edit;
        const char16_t* text;
        float (*field)(const Fog::FogValues&);
        float expected;
    } cases[] = {
        {Fog::kStartMinEdit, u"1001", [](const Fog::FogValues& v) { return v.start.min; }, 1000.0F},
        {Fog::kStartMinEdit, u"-5", [](const Fog::FogValues& v) { return v.start.min; }, 0.0F},
        {Fog::kEndMaxEdit, u"750", [](const Fog::FogValues& v) { return v.end.max; }, 750.0F},
        {Fog::kDensityMaxEdit, u"2", [](const Fog::FogValues& v) { return v.density.max; }, 1.0F},
        {Fog::kValueEdit, u"-1", [](const Fog::FogValues& v) { return v.value; }, 0.0F},
        // No number: the value stays.
        {Fog::kValueEdit, u"x", [](const Fog::FogValues& v) { return v.value; }, 0.0F},
    };
    for (const auto& c : cases)
    {
        Type(c.edit, c.text);
        EXPECT_FLOAT_EQ(c.field(Values()), c.expected) << platform::Utf16ToUtf8(c.text);
    }
}

TEST_F(CFogDialogTest, TheStatisticFollowsTheWeatherIntensity)
{
    ASSERT_NE(Open(DialogSystem::kFog), nullptr);
    // Intensity blends between the limits, with distances and density running in opposite
    // directions. At 0 the distances are at their maxima and the density at its minimum; at 100
    // the fog is nearest and thickest, with 100, 300 and 0.90.
    for (const auto& [position, start, end, density] :
         {std::tuple{0, "1000.00", "1000.00", "0.10"}, std::tuple{100, "100.00", "300.00", "0.90"}})
    {
        Drag(Fog::kValue, position);
        // The tick writes the intensity; the next one shows it.
        Tick();
        Tick();
        EXPECT_EQ(Text(Fog::kStatStart), start) << position;
        EXPECT_EQ(Text(Fog::kStatEnd), end) << position;
        EXPECT_EQ(Text(Fog::kStatDensity), density) << position;
    }
}

TEST_F(CFogDialogTest, TheModeGoesToTheRendererAndTheGroundViewer)
{
    ASSERT_NE(Open(DialogSystem::kFog), nullptr);
    Click(Fog::kLinear);
    EXPECT_FALSE(Checked(Fog::kExponential));
    Tick();
    // 3 is Direct3D's linear fog mode; the exponential one is 1.
    EXPECT_EQ(FogTableMode(), 3u);
    // 35 is the number of the render state D3DRS_FOGTABLEMODE, which the ground viewer keeps
    // together with the mode.
    EXPECT_EQ(GROUNDVIEWER().fogModeState, 35);
    EXPECT_EQ(GROUNDVIEWER().fogMode, 3);
    Click(Fog::kExponential);
    Tick();
    EXPECT_EQ(FogTableMode(), 1u);
    EXPECT_TRUE(weather.light.fogMode == false);
}

TEST_F(CFogDialogTest, EveryWayOfClosingReleasesTheIntensity)
{
    // 0 is no control id here but stands for closing the window itself.
    for (const int way : {Fog::kOk, Fog::kCancel, 0})
    {
        ASSERT_NE(Open(DialogSystem::kFog), nullptr);
        Drag(Fog::kStartMax, 250);
        Tick();
        ASSERT_TRUE(weather.intensityFrozen);
        if (way == 0)
        {
            platform::UserClose(m_window);
        }
        else
        {
            Click(way);
        }
        EXPECT_FALSE(IsOpen()) << way;
        EXPECT_FALSE(weather.intensityFrozen) << way;
        // "OK" keeps the values, "Abbrechen" restores those found at opening.
        EXPECT_FLOAT_EQ(weather.light.fogStartMax, way == Fog::kCancel ? 1000.0F : 500.0F) << way;
        // Each round must open with 2000 so that opening lowers it to 1000 again. Without this,
        // the round after "OK" would open with 500, and Cancel would restore 500 instead of the
        // expected 1000.
        weather.light.fogStartMax = 2000.0F;
    }
    // The registry's close too.
    ASSERT_NE(Open(DialogSystem::kFog), nullptr);
    Tick();
    // The dialog is open, so toggling closes it without any button or window message from the
    // user.
    dialogs.Toggle(DialogSystem::kFog);
    EXPECT_FALSE(weather.intensityFrozen);
}

TEST_F(CFogDialogTest, RestoreDefaultsBringsBackTheValuesFoundAtOpening)
{
    ASSERT_NE(Open(DialogSystem::kFog), nullptr);
    Drag(Fog::kStartMin, 0);
    Drag(Fog::kRed, 3);
    Click(Fog::kLinear);
    Click(Fog::kRestore);
    EXPECT_TRUE(IsOpen());
    EXPECT_FLOAT_EQ(Values().start.min, 100.0F);
    EXPECT_EQ(Values().rgb[0], 255);
    EXPECT_FALSE(Values().linear);
    EXPECT_EQ(Position(Fog::kStartMin), 50);
    EXPECT_TRUE(Checked(Fog::kExponential));
}

TEST_F(CFogDialogTest, TheColourChooserStartsFromTheCurrentColour)
{
    ASSERT_NE(Open(DialogSystem::kFog), nullptr);
    // Queues one answer for the next chooser. A chooser that finds no queued answer counts as
    // cancelled, which the second click below relies on.
    platform::PushChooserAnswer({u"", RGB(10, 20, 30)});
    Click(Fog::kChooseColor);
    EXPECT_EQ(Values().rgb[0], 10);
    EXPECT_EQ(Values().rgb[1], 20);
    EXPECT_EQ(Values().rgb[2], 30);
    EXPECT_EQ(Position(Fog::kGreen), 20);
    Tick();
    EXPECT_NEAR(weather.light.fogColor.b, 30.0F / 255.0F, 1e-6F);
    // A cancelled chooser changes nothing.
    Click(Fog::kChooseColor);
    EXPECT_EQ(Values().rgb[0], 10);
    // A click on the swatch opens the chooser too.
    platform::PushChooserAnswer({u"", RGB(40, 50, 60)});
    Click(Fog::kSwatch);
    EXPECT_EQ(Values().rgb[0], 40);
    EXPECT_EQ(Position(Fog::kBlue), 60);
}

TEST_F(CFogDialogTest, WithoutADistanceRangeTheDistancesStayAsTheyAre)
{
    // Without a panorama the range is 0. The maxima must then not be lowered to it, and a trackbar
    // has no scale to turn its position into a distance, so it rests at 0 and dragging it changes
    // no value.
    EXTERIORAREA().panorama = nullptr;
    ASSERT_NE(Open(DialogSystem::kFog), nullptr);
    EXPECT_FLOAT_EQ(Dialog<Fog>().GetDistanceRange(), 0.0F);
    EXPECT_FLOAT_EQ(Values().start.max, 2000.0F);
    EXPECT_FLOAT_EQ(Values().end.max, 5000.0F);
    EXPECT_EQ(Position(Fog::kStartMax), 0);
    Drag(Fog::kStartMax, 300);
    EXPECT_FLOAT_EQ(Values().start.max, 2000.0F);
    // Typed distances are clamped only at 0.
    Type(Fog::kEndMaxEdit, u"7000");
    EXPECT_FLOAT_EQ(Values().end.max, 7000.0F);
    Type(Fog::kEndMaxEdit, u"-1");
    EXPECT_FLOAT_EQ(Values().end.max, 0.0F);
}
} // namespace
