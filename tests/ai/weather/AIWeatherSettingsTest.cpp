/*
 * Drives the weather's settings through their three forms: the record that ImportSettings reads,
 * the XML save that Save and Load exchange, and the ini file that ExportSettings writes. The tests
 * put values straight into the weather and the fake visual weather, send them through a file, and
 * compare what comes back. Save and load tests overwrite the live values in between, so that a
 * match can only come from the file. Durations are in days of 500 ticks, so an entry of 2 days
 * shows up as 1000 ticks remaining.
 */
#include "AIWeatherFixture.h"

#include "core/StringConvert.h"
#include "core/files/IniFile.h"
#include "core/files/PathHelpers.h"
#include "core/xml/XMLDocument.h"
#include "platform/win32/FileSystem.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {
using Weather = CAIWeatherSystemImpl;

// Holds two schedule entries, weather 0.9 for 2 days and 0.1 for 3 days; the expected numbers of
// several tests below derive from them.
const WString kTwoPhases = u"weather\\twophases.ini";

// GoogleTest builds a new object for each test, so each one starts with its own weather, fakes and
// folder.
class AIWeatherSettingsTest : public AIWeatherFixture
{
protected:
    WString PathOf(const char* name) const { return NarrowToWide((folder.Path() / name).string()); }

    // A failed ASSERT leaves only this helper, not the test that called it. Close is checked as
    // well, because the tests read the file back afterwards.
    void SaveTo(const char* name)
    {
        XMLDocument document;
        ASSERT_TRUE(document.Open(PathOf(name), XMLDocument::kCreate));
        EXPECT_TRUE(weather.Save(document));
        ASSERT_TRUE(document.Close());
    }

    // Load must report success even for a document without a weather section; one test below
    // relies on that.
    void LoadFrom(const char* name)
    {
        XMLDocument document;
        ASSERT_TRUE(document.Open(PathOf(name), XMLDocument::kRead));
        EXPECT_TRUE(weather.Load(document));
        document.Close();
    }

    // Copied into a vector so that all eight bounds compare with a literal at once. The order is
    // maxfog, maxtemp, maxweather, maxwind, then the four minima in the same order.
    std::vector<float> Bounds() const
    {
        return std::vector<float>(weather.bounds.begin(), weather.bounds.end());
    }

    // The values of a key of an ini file, as text.
    static std::vector<std::string> IniValues(IniFile& ini, const char* key)
    {
        // A missing key and a key without values both give an empty list, so a test for absence
        // asks SelectKey itself. GetValue reads from the selected key, which is why the selection
        // comes first.
        std::vector<std::string> values;
        if (ini.SelectKey(key))
        {
            for (size_t i = 0; i < ini.CountValues(key); ++i)
            {
                values.emplace_back(ini.GetValue(i).c_str());
            }
        }
        return values;
    }

    TempFolder folder;
};
} // namespace

TEST_F(AIWeatherSettingsTest, AnAnnouncedImportStartsTheFirstScheduleEntry)
{
    weather.ImportSettings(kTwoPhases, true);

    EXPECT_EQ(weather.settingsFile, kTwoPhases);
    // The third and seventh values, the weather bounds, are both 0.9: they come from the running
    // schedule entry, which pins minimum and maximum to its own weather.
    EXPECT_EQ(Bounds(), (std::vector<float>{0.6f, 25.0f, 0.9f, 0.8f, 0.2f, 5.0f, 0.9f, 0.1f}));
    ASSERT_EQ(weather.schedule.size(), 2u);
    EXPECT_FLOAT_EQ(weather.schedule[1].weather, 0.1f);
    EXPECT_EQ(weather.schedule[1].durationDays, 3);
    EXPECT_EQ(weather.currentScheduleEntry, 0);
    // Entry 0 lasts 2 days of 500 ticks, and none of them has been used yet.
    EXPECT_EQ(weather.scheduleTimeRemaining, 1000);
    EXPECT_FLOAT_EQ(weather.maxWeatherChangePerDay, 0.5f);
    EXPECT_FLOAT_EQ(weather.maxTemperatureChangePerDay, 2.0f);
    EXPECT_EQ(log.console, std::vector<std::string>{
                               "AIWeatherSystem: Import new weatherfile: weather\\twophases.ini"});
}

TEST_F(AIWeatherSettingsTest, AQuietImportLeavesTheDrawToTheNextWeatherStep)
{
    // Without the announcement the schedule is loaded but not started: no time remains and the
    // weather bounds are still those of the reset.
    weather.ImportSettings(kTwoPhases, false);
    EXPECT_EQ(weather.scheduleTimeRemaining, 0);
    EXPECT_FLOAT_EQ(weather.bounds[Weather::kMaxWeather], 0.0f);
    EXPECT_TRUE(log.console.empty());

    // The step draws an entry other than the current one.
    weather.UpdateWeather();
    EXPECT_EQ(weather.currentScheduleEntry, 1);
    // The new entry gets its full 3 x 500 ticks; the ticks of the step that drew it are not taken
    // off.
    EXPECT_EQ(weather.scheduleTimeRemaining, 1500);
    EXPECT_FLOAT_EQ(weather.bounds[Weather::kMaxWeather], 0.1f);
}

TEST_F(AIWeatherSettingsTest, UnevenListsAndMissingKeys)
{
    // The two schedule lists differ in length, and only the one complete pair of value and
    // duration becomes an entry.
    weather.ImportSettings(u"weather\\uneven.ini", false);
    ASSERT_EQ(weather.schedule.size(), 1u);
    EXPECT_FLOAT_EQ(weather.schedule[0].weather, 0.3f);
    EXPECT_EQ(weather.schedule[0].durationDays, 4);
    // Bounds the record lacks keep the values of the reset.
    EXPECT_FLOAT_EQ(weather.bounds[Weather::kMaxTemp], 20.0f);
    EXPECT_FLOAT_EQ(weather.bounds[Weather::kMinFog], 0.01f);
}

TEST_F(AIWeatherSettingsTest, AMissingRecordLeavesTheWeatherReset)
{
    // A successful import comes first, so that there is a file name, a schedule and bounds for the
    // failing one to clear.
    weather.ImportSettings(kTwoPhases, true);
    // The first import printed its console line; clearing it lets the checks below show that the
    // failed import prints nothing.
    log.Clear();
    weather.ImportSettings(u"weather\\nothere.ini", true);
    EXPECT_TRUE(weather.settingsFile.empty());
    EXPECT_TRUE(weather.schedule.empty());
    // These are the plain reset values: fog 0.01 and temperature 20 on both sides, weather and
    // wind 0.
    EXPECT_EQ(Bounds(), (std::vector<float>{0.01f, 20.0f, 0.0f, 0.0f, 0.01f, 20.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(log.console.empty());
    EXPECT_TRUE(log.debugs.empty());
}

TEST_F(AIWeatherSettingsTest, SaveAndLoadRestoreTheScheduleEntryAndTheLight)
{
    weather.ImportSettings(kTwoPhases, true);
    // This uses up the 2 days of entry 0 exactly, so the other entry is drawn. The 300 ticks after
    // it leave 1500 - 300 = 1200, a number that a freshly started entry could not show.
    weather.AdvanceSchedule(1000); // the second entry, 1500 ticks
    weather.AdvanceSchedule(300);
    weather.weather = 0.42f;
    weather.temperature = 7.5f;
    weather.rainFrequency = 4;
    // Each light value set here is meant to differ from its default, and the colours use a
    // different channel each, so a mixed-up key or channel would show.
    WeatherLightSettings light;
    light.fogStartMin = 10.0f;
    light.fogEndMax = 30000.0f;
    light.fogDensityMax = 0.5f;
    light.fogMode = true;
    light.fogColor = NiColor(1.0f, 0.0f, 0.0f);
    light.ambient[1] = NiColor(0.0f, 1.0f, 0.0f);
    light.diffuse[2] = NiColor(0.0f, 0.0f, 1.0f);
    services.weather.settings = light;
    SaveTo("save.xml");

    // Everything checked below is overwritten before the load, on the weather as well as on the
    // fake, so old values cannot pass for loaded ones.
    weather.Reset();
    weather.weather = 0.0f;
    weather.rainFrequency = 2;
    services.weather.settings = WeatherLightSettings();
    // The save and the set-up above may have logged calls; from here on the log holds only those
    // of the load.
    services.log.Clear();
    LoadFrom("save.xml");

    EXPECT_EQ(weather.settingsFile, kTwoPhases);
    ASSERT_EQ(weather.schedule.size(), 2u);
    EXPECT_EQ(weather.currentScheduleEntry, 1);
    EXPECT_EQ(weather.scheduleTimeRemaining, 1200);
    // The bounds follow the restored entry 1, whose weather is 0.1, while the current weather
    // keeps its own saved 0.42.
    EXPECT_FLOAT_EQ(weather.bounds[Weather::kMinWeather], 0.1f);
    EXPECT_FLOAT_EQ(weather.bounds[Weather::kMaxWeather], 0.1f);
    EXPECT_FLOAT_EQ(weather.weather, 0.42f);
    // The target is set to the loaded weather too, so there is no difference left to move towards
    // right after a load.
    EXPECT_FLOAT_EQ(weather.targetWeather, 0.42f);
    EXPECT_FLOAT_EQ(weather.temperature, 7.5f);
    EXPECT_EQ(weather.rainFrequency, 4);
    EXPECT_FLOAT_EQ(services.weather.weather, 0.42f);
    EXPECT_FLOAT_EQ(services.weather.temperature, 7.5f);

    const WeatherLightSettings& loaded = services.weather.settings;
    EXPECT_FLOAT_EQ(loaded.fogStartMin, 10.0f);
    EXPECT_FLOAT_EQ(loaded.fogEndMax, 30000.0f);
    EXPECT_FLOAT_EQ(loaded.fogDensityMax, 0.5f);
    EXPECT_TRUE(loaded.fogMode);
    EXPECT_EQ(loaded.fogColor, NiColor(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(loaded.ambient[1], NiColor(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(loaded.diffuse[2], NiColor(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(services.log.Has("WeatherSystemLink::SetFogTableMode true"));
}

TEST_F(AIWeatherSettingsTest, SavedBoundsSurviveALoad)
{
    // Bounds as the level editor or the location service set them, without a settings file.
    weather.Reset();
    // All eight differ and one is negative, so swapped keys or a lost sign would be noticed.
    const std::vector<float> bounds = {0.5f, 30.0f, 0.7f, 0.9f, 0.1f, -5.0f, 0.2f, 0.3f};
    std::copy(bounds.begin(), bounds.end(), weather.bounds.begin());
    SaveTo("bounds.xml");

    weather.Reset();
    LoadFrom("bounds.xml");
    EXPECT_EQ(Bounds(), bounds);
    // With no schedule there is no current entry, which is written as -1, and no time remaining.
    EXPECT_EQ(weather.currentScheduleEntry, -1);
    EXPECT_EQ(weather.scheduleTimeRemaining, 0);
    EXPECT_TRUE(weather.settingsFile.empty());
}

TEST_F(AIWeatherSettingsTest, MissingKeysTakeTheirDefaults)
{
    {
        XMLDocument document;
        ASSERT_TRUE(document.Open(PathOf("partial.xml"), XMLDocument::kCreate));
        ASSERT_TRUE(document.OpenTag("weatheroptions"));
        document.Parameter("currentweather", 0.3f);
        document.Parameter("currentsetweather", int32_t{7}); // past the end of any schedule
        document.CloseTag();
        ASSERT_TRUE(document.Close());
    }
    // Values other than the defaults go in first; the checks below then prove that a missing key
    // writes its default instead of leaving the old value.
    weather.rainFrequency = 4;
    services.weather.settings.fogEndMax = 1.0f;
    LoadFrom("partial.xml");

    EXPECT_EQ(weather.rainFrequency, 2);
    EXPECT_FLOAT_EQ(weather.weather, 0.3f);
    // Index 7 has no entry behind it, so the load falls back to -1 instead of keeping an index
    // outside the schedule.
    EXPECT_EQ(weather.currentScheduleEntry, -1);
    const WeatherLightSettings defaults;
    EXPECT_FLOAT_EQ(services.weather.settings.fogEndMax, 40000.0f);
    EXPECT_EQ(services.weather.settings.ambient[2], defaults.ambient[2]);
    // The default comes back as a whole number of 255ths, here about 0.749, because colours pass
    // through bytes.
    EXPECT_NEAR(services.weather.settings.ambient[1].r, 191.0f / 255.0f, 1e-6);
}

TEST_F(AIWeatherSettingsTest, ASaveWithoutTheSectionStillStartsTheScheduleAndATemperature)
{
    {
        XMLDocument document;
        ASSERT_TRUE(document.Open(PathOf("other.xml"), XMLDocument::kCreate));
        document.Parameter("somethingelse", int32_t{1});
        ASSERT_TRUE(document.Close());
    }
    // One entry of 2 days with no time left: the load has to draw it, and it may draw it again
    // although it is already the current one.
    weather.schedule = {{0.6f, 2}};
    weather.scheduleTimeRemaining = 0;
    weather.currentScheduleEntry = 0;
    weather.bounds[Weather::kMinTemp] = 5.0f;
    weather.bounds[Weather::kMaxTemp] = 25.0f;
    // Far outside the bounds of 5 to 25, so a temperature the load left alone would fail the range
    // checks.
    weather.temperature = 100.0f;
    LoadFrom("other.xml");

    EXPECT_GE(weather.temperature, 5.0f);
    EXPECT_LE(weather.temperature, 25.0f);
    // The exact temperature is random, so only its range and its equality with the target can be
    // checked.
    EXPECT_FLOAT_EQ(weather.temperature, weather.targetTemperature);
    EXPECT_EQ(weather.scheduleTimeRemaining, 1000);
    EXPECT_FLOAT_EQ(weather.weather, 0.6f);
}

TEST_F(AIWeatherSettingsTest, ColoursAreStoredAsTruncatedBytes)
{
    services.weather.settings.fogColor = NiColor(1.0f, 0.5f, 0.0f);
    SaveTo("colour.xml");

    XMLDocument document;
    ASSERT_TRUE(document.Open(PathOf("colour.xml"), XMLDocument::kRead));
    ASSERT_TRUE(document.OpenTag("weatheroptions"));
    uint32_t packed = 0;
    ASSERT_TRUE(document.GetParameter(false, "fogbasecol", packed));
    // Red is the third byte, green the second and blue the lowest. Green 0.5 x 255 = 127.5 is cut
    // to 127, where rounding would give 128.
    EXPECT_EQ(packed, 255u * 65536u + 127u * 256u);
}

TEST_F(AIWeatherSettingsTest, ExportWritesTheSettingsAsAnIniFile)
{
    weather.ImportSettings(kTwoPhases, true);
    const WString path = PathOf("export.ini");
    weather.ExportSettings(path);

    IniFile ini;
    ASSERT_TRUE(ini.Read(path, false));
    // Numbers are written in their short form, 0.6 and 5, without trailing zeros.
    EXPECT_EQ(IniValues(ini, "maxfog"), std::vector<std::string>{"0.6"});
    EXPECT_EQ(IniValues(ini, "mintemp"), std::vector<std::string>{"5"});
    EXPECT_EQ(IniValues(ini, "maxweatherchangeperday"), std::vector<std::string>{"0.5"});
    EXPECT_EQ(IniValues(ini, "weathervaluelist"), (std::vector<std::string>{"0.9", "0.1"}));
    EXPECT_EQ(IniValues(ini, "weatherdurationlist"), (std::vector<std::string>{"2", "3"}));
    // The weather bounds are left out of the export; the schedule lists written above carry the
    // weather values.
    EXPECT_FALSE(ini.SelectKey("maxweather"));
    // Outside the data folder "init" the settings file stays.
    EXPECT_EQ(weather.settingsFile, kTwoPhases);
}

TEST_F(AIWeatherSettingsTest, AnExportInsideTheInitFolderBecomesTheSettingsFile)
{
    namespace fs = std::filesystem;
    // This is the real folder beside the running program, not the temporary one, so the test has
    // to tidy up after itself.
    const fs::path init(platform::ToHostPath(GetModuleFolder() + u"\\init"));
    // Noted before the folders are made, since afterwards it would be true in any case.
    const bool initExisted = fs::exists(init);
    const fs::path below = init / "weatherexporttest";
    fs::create_directories(below);

    weather.ExportSettings(GetModuleFolder() + u"\\init\\weatherexporttest\\Mine.ini");
    // The file keeps its capital letter on disk, while the settings name is relative to the init
    // folder and in lower case.
    EXPECT_TRUE(fs::exists(below / "Mine.ini"));
    EXPECT_EQ(weather.settingsFile, WString(u"weatherexporttest\\mine.ini"));

    // The checks above are EXPECTs, which do not end the test, so this clean-up runs even when one
    // of them fails. The init folder goes only if this test created it.
    fs::remove_all(below);
    if (!initExisted)
    {
        fs::remove(init);
    }
}
