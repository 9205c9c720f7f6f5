/*
 * Tests the colour dialog together with the XML file it exports and imports. Radio buttons choose
 * which colour the three trackbars show, and moving a trackbar applies to that target at once.
 * Light angles and shadow strength go to the light system. An import applies the entries a file
 * holds and reads the controls back only when the file was complete; otherwise it shows a warning.
 * The last test checks the packing of colours into 32 bits without a dialog.
 */
#include "ObjectDialogFixture.h"
#include "core/xml/XMLDocument.h"
#include "editor/level/CColorDialog.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "environment/ground/GroundViewer.h"
#include "environment/water/WaterSettings.h"
#include "environment/weather/CWeatherSystemImpl.h"
#include "graphics/scene/LightSystem.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "platform/gdi/Gdi.h"
#include "platform/win32/MessageBox.h"
#include "support/InstalledService.h"
#include "support/TempFolder.h"

#include <cmath>

namespace {
using Color = CColorDialog;
using File = ColorSettingsFile;

class ColorDialogTest : public ObjectDialogTest
{
protected:
    ColorDialogTest()
    {
        // Each target gets its own colour, so the trackbar positions tell which target is shown.
        weather.light.ambient[0] = NiColor(1.0F, 0.5F, 0.0F);
        weather.light.diffuse[0] = NiColor(0.2F, 0.4F, 0.6F);
        weather.light.fogColor = NiColor(0.0F, 1.0F, 0.0F);
        EXTERIORAREA().baseSkyColor = NiColorA(0.1F, 0.2F, 0.3F, 0.5F);
        // White differs from the default water colour, which lets the tests tell the current
        // colour from the default.
        WATERSETTINGS().SetColor(1.0F, 1.0F, 1.0F);
        // Must come before the angles are written, because they are kept in the rotation of the
        // light system's master object.
        lightSystem.Initialize();
        lightSystem.SetShadowFactor(0.25F);
        Color::WriteLightAngles(359, 89);
    }
    ~ColorDialogTest() override
    {
        dialogs.CloseAll();
        Singleton<WaterSettings>::Destroy();
        Singleton<GroundViewer>::Destroy();
        // The sky colour belongs to the global exterior area, so it is set back to its start value
        // by hand.
        EXTERIORAREA().baseSkyColor = EXTERIORAREA().startSkyColor;
        platform::ResetBoxes();
    }
    void Click(int id) { platform::UserClick(Control(id)); }
    LONG Position(int id) const
    {
        return static_cast<LONG>(SendMessageW(Control(id), TBM_GETPOS, 0, 0));
    }
    std::vector<LONG> Channels() const
    {
        return {Position(Color::kRed), Position(Color::kGreen), Position(Color::kBlue)};
    }
    NiPoint3 Rotation() const
    {
        return lightSystem.GetMasterObject()->GetVariable<NiPoint3>(ROTATION);
    }
    // Texts of the message boxes shown since the last reset, in the order they appeared.
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : platform::ShownBoxes())
        {
            texts.push_back(box.text);
        }
        return texts;
    }
    // Exports through the dialog into the folder.
    std::filesystem::path ExportTo(const std::string& name)
    {
        // Queued before the click, because the chooser opens and takes its answer while the click
        // is being handled. What the file holds depends on the light-only box at that moment.
        platform::PushChooserAnswer({std::u16string(folder.Wide(name)), 0});
        Click(Color::kExport);
        return folder.Host(name);
    }

    InstalledService<CWeatherSystemImpl, &ParkServices::weather> weather;
    TempFolder folder;
    InstalledService<LightSystem, &ParkServices::lights> lightSystem;
};

TEST_F(ColorDialogTest, RadioButtonsShowTheirTargetAndTrackbarsApplyToIt)
{
    ASSERT_NE(Open(DialogSystem::kColor), nullptr);
    EXPECT_TRUE(IsDlgButtonChecked(Window(), Color::kDiffuseMin) == BST_CHECKED);
    // The diffuse colour in bytes: 0.2, 0.4 and 0.6 times 255.
    EXPECT_EQ(Channels(), (std::vector<LONG>{51, 102, 153}));
    EXPECT_EQ(Position(Color::kDirection), 359);
    EXPECT_EQ(Position(Color::kPitch), 89);
    // The dialog shows strength, the reverse of the stored factor: 1 - 0.25 = 0.75.
    EXPECT_EQ(Text(Color::kShadow), "0.75");

    Click(Color::kFog);
    EXPECT_EQ(Channels(), (std::vector<LONG>{0, 255, 0}));
    // Reading back applies nothing: the diffuse colour is untouched.
    EXPECT_FLOAT_EQ(weather.light.diffuse[0].r, 0.2F);
    platform::UserDrag(Control(Color::kRed), {128});
    EXPECT_NEAR(weather.light.fogColor.r, 128.0F / 255.0F, 1e-6F);
    // Only the dragged channel changes; the target's other channels keep their values.
    EXPECT_FLOAT_EQ(weather.light.fogColor.g, 1.0F);
    EXPECT_EQ(Text(Color::kRedText), "128");

    platform::UserDrag(Control(Color::kDirection), {90});
    EXPECT_NEAR(Rotation().z, 90.0F * 3.14159265F / 180.0F, 1e-5F);
    // The pitch is stored as 360 minus the shown angle: 360 - 89 = 271 degrees, in radians.
    // Dragging the direction leaves it as it was.
    EXPECT_NEAR(Rotation().y, 271.0F * 3.14159265F / 180.0F, 1e-5F);
    EXPECT_EQ(Text(Color::kDirectionText), "90");

    // The chooser's colour lands on the trackbars and the target.
    platform::PushChooserAnswer({u"", RGB(10, 20, 30)});
    Click(Color::kChooseColor);
    EXPECT_EQ(Channels(), (std::vector<LONG>{10, 20, 30}));
    EXPECT_NEAR(weather.light.fogColor.b, 30.0F / 255.0F, 1e-6F);
}

TEST_F(ColorDialogTest, ShadowStrengthIsHeldToItsRange)
{
    ASSERT_NE(Open(DialogSystem::kColor), nullptr);
    // The strength is clamped to 0 to 1 and then reversed: "2" counts as 1 and gives the factor 0,
    // "-1" counts as 0 and gives 1. The last row holds no number and keeps the 1 of the row before
    // it.
    const struct
    {
        const char16_t* typed;
        float shadowFactor;
    } cases[] = {{u"0.3", 0.7F}, {u"2", 0.0F}, {u"-1", 1.0F}, {u"x", 1.0F}};
    for (const auto& c : cases)
    {
        platform::UserType(Control(Color::kShadow), c.typed);
        EXPECT_NEAR(lightSystem.GetShadowFactor(), c.shadowFactor, 1e-6F) << WideToNarrow(c.typed);
    }
}

TEST_F(ColorDialogTest, ResetRestoresTheOpeningValuesAndTheDefaultWater)
{
    ASSERT_NE(Open(DialogSystem::kColor), nullptr);
    platform::UserDrag(Control(Color::kRed), {0});
    Click(Color::kWater);
    platform::UserDrag(Control(Color::kGreen), {0});
    platform::UserDrag(Control(Color::kPitch), {10});
    Click(Color::kReset);
    EXPECT_FLOAT_EQ(weather.light.diffuse[0].r, 0.2F);
    const NiColorA& water = WATERSETTINGS().color;
    // Water is the exception to the reset: it does not return to the white it had at opening but
    // takes the default colour, with full alpha.
    EXPECT_FLOAT_EQ(water.g, WATERSETTINGS().defaultColor.g);
    EXPECT_FLOAT_EQ(water.a, 1.0F);
    EXPECT_EQ(Position(Color::kPitch), 89);
    // Water is still the chosen target, so the trackbars must now show its default colour.
    EXPECT_EQ(Position(Color::kGreen), File::ChannelByte(WATERSETTINGS().defaultColor.g));
}

TEST_F(ColorDialogTest, ExportWritesTheTableAndImportAppliesWhatAFileHolds)
{
    ASSERT_NE(Open(DialogSystem::kColor), nullptr);
    const auto full = ExportTo("full.xml");
    XMLDocument document;
    ASSERT_TRUE(document.Open(WString(platform::FromHostPath(full.string())), XMLDocument::kRead));
    ASSERT_TRUE(document.OpenTag("colorsettings"));
    EXPECT_EQ(document.GetEntryNames().size(), 15u);
    uint32_t packed = 0;
    ASSERT_TRUE(document.GetParameter(true, "colorambmin", packed));
    // Alpha is the top byte, then red, green and blue. The ambient colour is written with alpha 0,
    // and its green of 0.5 becomes 0x7F.
    EXPECT_EQ(packed, 0x00FF7F00u);
    // The water's current colour, not the one of program start.
    ASSERT_TRUE(document.GetParameter(true, "colorwater", packed));
    EXPECT_EQ(packed, 0xFFFFFFFFu);
    ASSERT_TRUE(document.GetParameter(true, "colorfog", packed));
    // Unlike the ambient entry, the fog colour is written with full alpha.
    EXPECT_EQ(packed, 0xFF00FF00u);
    XMLInt degrees;
    ASSERT_TRUE(document.GetParameter(true, "lightdirection", degrees));
    EXPECT_EQ(degrees.value, 359);
    document.Close();

    Click(Color::kLightOnly);
    const auto lights = ExportTo("lights.xml");
    ASSERT_TRUE(
        document.Open(WString(platform::FromHostPath(lights.string())), XMLDocument::kRead));
    ASSERT_TRUE(document.OpenTag("colorsettings"));
    EXPECT_EQ(document.GetEntryNames().size(), 6u);
    document.Close();

    // The light-only file imported in full: its six colours apply, the rest
    // stays, the warning comes and the controls are not read back.
    Click(Color::kLightOnly);
    // Overwritten after the export, so the checks show which colours the import really sets:
    // ambient comes back, fog stays grey.
    weather.light.ambient[0] = NiColor(0.0F, 0.0F, 0.0F);
    weather.light.fogColor = NiColor(0.5F, 0.5F, 0.5F);
    // A marker on the control: it still stands at 7 after the import unless the controls are read
    // back.
    platform::UserDrag(Control(Color::kRed), {7});
    platform::PushChooserAnswer({std::u16string(folder.Wide("lights.xml")), 0});
    Click(Color::kImport);
    EXPECT_FLOAT_EQ(weather.light.ambient[0].r, 1.0F);
    // Not quite the original 0.5, because the file stores whole bytes.
    EXPECT_NEAR(weather.light.ambient[0].g, 127.0F / 255.0F, 1e-6F);
    EXPECT_FLOAT_EQ(weather.light.fogColor.r, 0.5F);
    EXPECT_EQ(Position(Color::kRed), 7);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "Not all Settings got a value OR maybe not all Settings could be "
                              "loaded."}));

    // The full file brings everything back and reads the controls again.
    platform::ResetBoxes();
    // The light-only file left the shadow factor out, so only the full file can turn this 0 back
    // into 0.25.
    lightSystem.SetShadowFactor(0.0F);
    platform::PushChooserAnswer({std::u16string(folder.Wide("full.xml")), 0});
    Click(Color::kImport);
    EXPECT_TRUE(platform::ShownBoxes().empty());
    EXPECT_NEAR(lightSystem.GetShadowFactor(), 0.25F, 1e-6F);
    EXPECT_EQ(Position(Color::kRed), 51);
}

TEST_F(ColorDialogTest, CancelledOrUnreadableFilesChangeNothing)
{
    ASSERT_NE(Open(DialogSystem::kColor), nullptr);
    // No answer is queued for these two clicks, so both choosers are cancelled. That counts as a
    // failure and brings a message box each time.
    Click(Color::kExport);
    Click(Color::kImport);
    // Well-formed XML, but the root tag is not "colorsettings", so there is nothing to apply.
    folder.Write("other.xml", "<?xml version=\"1.0\"?>\n<other/>\n");
    platform::PushChooserAnswer({std::u16string(folder.Wide("other.xml")), 0});
    Click(Color::kImport);
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{
                  "Could not export settings",
                  "Not all Settings got a value OR maybe not all Settings could be loaded.",
                  "Not all Settings got a value OR maybe not all Settings could be loaded."}));
    EXPECT_FLOAT_EQ(weather.light.diffuse[0].r, 0.2F);
}

TEST(ColorSettingsFileTest, ChannelsPackIntoBytesWithoutOverflow)
{
    EXPECT_EQ(File::Pack(NiColorA(1.0F, 0.5F, 0.0F, 0.0F)), 0x00FF7F00u);
    // Values are held to 0 to 1 before they become bytes: 2.0 gives 0xFF, while -1.0 and NaN give
    // 0.
    EXPECT_EQ(File::Pack(NiColorA(2.0F, -1.0F, NAN, 1.0F)), 0xFFFF0000u);
    // Infinite and huge channels must be clamped as floats, since C++ leaves converting a float
    // outside the integer's range undefined.
    EXPECT_EQ(File::Pack(NiColorA(INFINITY, 1e30F, -INFINITY, 0.5F)), 0x7FFFFF00u);
    // The way back divides each byte by 255, so alpha 0x80 is 128 / 255, slightly more than one
    // half.
    const NiColorA unpacked = File::Unpack(0x80FF0001u);
    EXPECT_FLOAT_EQ(unpacked.r, 1.0F);
    EXPECT_FLOAT_EQ(unpacked.g, 0.0F);
    EXPECT_NEAR(unpacked.b, 1.0F / 255.0F, 1e-7F);
    EXPECT_NEAR(unpacked.a, 128.0F / 255.0F, 1e-7F);
}
} // namespace
