/*
 * Tests the weather dialog against the global weather system, whose bounds, rain frequency and
 * schedule it edits directly. Trackbars and edit boxes show the same bounds, so a change to one
 * must move the other. The sets combo is sorted as text and therefore does not follow the order of
 * the schedule. Export and import go through the queued file chooser, and Reset returns to the
 * values last loaded.
 */
#include "ObjectDialogFixture.h"
#include "editor/level/CWeatherDialog.h"
#include "support/TempFolder.h"

#include <fstream>
#include <sstream>

namespace {
using WeatherDialog = CWeatherDialog;
using Weather = CAIWeatherSystemImpl;
constexpr int kMinTempTrack = 1183;
constexpr int kMinTempEdit = 1211;
constexpr int kMaxTempEdit = 1212;

class WeatherDialogTest : public ObjectDialogTest
{
protected:
    WeatherDialogTest()
    {
        Weather& weather = AIWEATHERSYSTEM();
        // The eight values all differ, so a control tied to the wrong bound shows a wrong number.
        weather.bounds = {0.5F, 30.0F, 0.9F, 0.6F, 0.1F, 0.0F, 0.2F, 0.3F};
        // An entry is the weather value followed by its length in days.
        weather.schedule = {{0.5F, 2}, {0.8F, 10}};
        weather.temperature = 12.5F;
    }
    ~WeatherDialogTest() override
    {
        dialogs.CloseAll();
        // Destroying the system discards a test's edits, so the next test starts from a new one.
        Singleton<Weather>::Destroy();
    }
    void Type(int id, const std::u16string& text) { platform::UserType(Control(id), text); }
    void Click(int id) { platform::UserClick(Control(id)); }
    LONG Position(int id) const
    {
        return static_cast<LONG>(SendMessageW(Control(id), TBM_GETPOS, 0, 0));
    }
};

TEST_F(WeatherDialogTest, TrackbarsAndEditsMapOntoTheRanges)
{
    ASSERT_NE(Open(DialogSystem::kWeather), nullptr);
    // The minimum temperature's trackbar starts at -30 degrees and moves 2.5 steps a degree: 0
    // gives (0 + 30) * 2.5 = 75, 10 gives 100 and -14 gives 40.
    EXPECT_EQ(Position(kMinTempTrack), 75);
    EXPECT_EQ(Text(kMinTempEdit), "0.00");
    // The current temperature is written into the caption by the timer, so a tick is sent before
    // reading it.
    Tick(WeatherDialog::kTimer);
    EXPECT_EQ(Text(WeatherDialog::kTemperatureGroup), "Temperature (Cur: 12.5)");

    platform::UserDrag(Control(kMinTempTrack), {100});
    EXPECT_FLOAT_EQ(AIWEATHERSYSTEM().bounds[Weather::kMinTemp], 10.0F);
    EXPECT_EQ(Text(kMinTempEdit), "10.00");
    Type(kMinTempEdit, u"-14");
    EXPECT_FLOAT_EQ(AIWEATHERSYSTEM().bounds[Weather::kMinTemp], -14.0F);
    EXPECT_EQ(Position(kMinTempTrack), 40);
    // Typed values are not held to the range; the trackbar ends at its end.
    Type(kMaxTempEdit, u"80");
    EXPECT_FLOAT_EQ(AIWEATHERSYSTEM().bounds[Weather::kMaxTemp], 80.0F);
    EXPECT_EQ(Position(1184), 200);
    // Text that is no number leaves the last good value in place.
    Type(kMaxTempEdit, u"warm");
    EXPECT_FLOAT_EQ(AIWEATHERSYSTEM().bounds[Weather::kMaxTemp], 80.0F);

    platform::UserDrag(Control(WeatherDialog::kRain), {4});
    EXPECT_EQ(AIWEATHERSYSTEM().rainFrequency, 4);
    EXPECT_EQ(Text(WeatherDialog::kRainLabel), "PF_VeryHigh");

    // Goes back to the values from when the dialog opened, including the rain frequency of 2, and
    // moves the trackbars along.
    Click(WeatherDialog::kReset);
    EXPECT_FLOAT_EQ(AIWEATHERSYSTEM().bounds[Weather::kMinTemp], 0.0F);
    EXPECT_FLOAT_EQ(AIWEATHERSYSTEM().bounds[Weather::kMaxTemp], 30.0F);
    EXPECT_EQ(AIWEATHERSYSTEM().rainFrequency, 2);
    EXPECT_EQ(Position(kMinTempTrack), 75);
}

TEST_F(WeatherDialogTest, SortedSetEntriesEditTheirOwnSet)
{
    ASSERT_NE(Open(DialogSystem::kWeather), nullptr);
    // "10 days" sorts before "2 days" as text, though it is second in the schedule. The combo's
    // position therefore cannot serve as the schedule index.
    EXPECT_EQ(Texts(WeatherDialog::kSets, true),
              (std::vector<std::string>{"10 days: 0.8", "2 days: 0.5"}));
    ASSERT_TRUE(Choose(WeatherDialog::kSets, u"10 days: 0.8", false, true));
    EXPECT_EQ(Text(WeatherDialog::kSetDays), "10");
    EXPECT_EQ(Text(WeatherDialog::kSetValue), "0.80");
    Type(WeatherDialog::kSetDays, u"12");
    Type(WeatherDialog::kSetValue, u"0.3");
    Click(WeatherDialog::kUpdateSet);
    // A reference, so the checks further down see the schedule as it is after each click.
    const auto& schedule = AIWEATHERSYSTEM().schedule;
    ASSERT_EQ(schedule.size(), 2u);
    EXPECT_EQ(schedule[1].durationDays, 12);
    EXPECT_FLOAT_EQ(schedule[1].weather, 0.3F);
    EXPECT_EQ(schedule[0].durationDays, 2);

    // The value box still holds 0.3 from the update, so the new set becomes 5 days at 0.3 and goes
    // to the end.
    Type(WeatherDialog::kSetDays, u"5");
    Click(WeatherDialog::kAddSet);
    ASSERT_EQ(schedule.size(), 3u);
    EXPECT_EQ(schedule[2].durationDays, 5);

    ASSERT_TRUE(Choose(WeatherDialog::kSets, u"2 days: 0.5", false, true));
    Click(WeatherDialog::kRemoveSet);
    ASSERT_EQ(schedule.size(), 2u);
    // The set of 2 days was at index 0; with it gone, the set of 12 days moves up.
    EXPECT_EQ(schedule[0].durationDays, 12);
    EXPECT_EQ(Texts(WeatherDialog::kSets, true),
              (std::vector<std::string>{"12 days: 0.3", "5 days: 0.3"}));
}

TEST_F(WeatherDialogTest, ExportWritesTheFileAndImportKeepsTheWeatherRange)
{
    ASSERT_NE(Open(DialogSystem::kWeather), nullptr);
    TempFolder folder;
    platform::PushChooserAnswer({std::u16string(folder.Wide("mine.ini")), 0});
    Click(WeatherDialog::kExport);
    std::ifstream file(folder.Host("mine.ini"));
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("maxtemp"), std::string::npos);
    EXPECT_NE(text.str().find("weatherdurationlist"), std::string::npos);
    // The export leaves the weather range out, in line with an import that does not change it.
    EXPECT_EQ(text.str().find("minweather"), std::string::npos);

    // A cancelled chooser, or a file that is no data record, changes nothing.
    Click(WeatherDialog::kImport);
    platform::PushChooserAnswer({u"weather\\nothere.ini", 0});
    Click(WeatherDialog::kImport);
    EXPECT_EQ(AIWEATHERSYSTEM().schedule.size(), 2u);
    EXPECT_FLOAT_EQ(AIWEATHERSYSTEM().bounds[Weather::kMaxTemp], 30.0F);

    platform::PushChooserAnswer({u"weather\\twophases.ini", 0});
    Click(WeatherDialog::kImport);
    const Weather& weather = AIWEATHERSYSTEM();
    EXPECT_FLOAT_EQ(weather.bounds[Weather::kMaxTemp], 25.0F);
    // 0.2 and 0.9 are still the fixture's values, while the maximum temperature and the schedule
    // came from the file.
    EXPECT_FLOAT_EQ(weather.bounds[Weather::kMinWeather], 0.2F);
    EXPECT_FLOAT_EQ(weather.bounds[Weather::kMaxWeather], 0.9F);
    EXPECT_EQ(Text(WeatherDialog::kFileName), "twophases");
    EXPECT_EQ(Text(kMaxTempEdit), "25.00");
    EXPECT_EQ(Texts(WeatherDialog::kSets, true),
              (std::vector<std::string>{"2 days: 0.9", "3 days: 0.1"}));
    // The import's values are the new ones Reset returns to.
    Type(kMaxTempEdit, u"40");
    Click(WeatherDialog::kReset);
    // Back to the imported 25, not to the 30 the dialog opened with.
    EXPECT_FLOAT_EQ(weather.bounds[Weather::kMaxTemp], 25.0F);
}
} // namespace
