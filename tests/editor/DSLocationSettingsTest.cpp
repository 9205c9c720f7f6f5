/*
 * Checks how location settings become the text of a [global] section and come back, how the unit
 * conversions behave at their limits, and how the object table picks the one world object whose
 * place gives the origin. DSText and ReadDSText are the two directions and must be given the same
 * factor for a round trip. The object-table tests put objects into the global GAMEOBJECTMANAGER,
 * which their fixture empties afterwards.
 */
#include "editor/ds/DSLocationSettings.h"
#include "editor/ds/DSObjectTable.h"
#include "editor/ds/DSUnits.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
std::string DSText(const DSLocationSettings& settings, float factor = 16.0F)
{
    IniFile ini(true);
    EXPECT_TRUE(settings.WriteGlobalSection(ini, factor));
    const String text = ini.BuildText(false);
    return std::string(text.data(), text.size());
}

DSLocationSettings ReadDSText(const std::string& text, float factor = 16.0F)
{
    IniFile ini(true);
    EXPECT_TRUE(ini.ReadBytes(text, false));
    DSLocationSettings settings;
    const IniFile::KeyTable* global = ini.GetSections().Find("global");
    EXPECT_NE(global, nullptr);
    // EXPECT does not stop, and ASSERT cannot be used in a function that returns a value, so a
    // null section is kept out here.
    if (global)
    {
        settings.ReadGlobalSection(*global, factor);
    }
    return settings;
}

TEST(DSLocationSettingsTest, GlobalSectionRoundTripsInDSUnits)
{
    DSLocationSettings settings;
    EXPECT_EQ(DSText(settings), "[global]\r\ngamemode=interact\r\nlight0direction=0,0,4096\r\n"
                                "saveonleave=0\r\nfogenable=0\r\nfogblend=coloralpha\r\n"
                                "defaultcamdirection=90\r\n");
    settings.ambient = {255, 128, 0};
    settings.fogcolor = {0, 0, 255, 1};
    settings.fogstart = 300;
    settings.fogenable = true;
    settings.shop = {"shop/brush", "shop/hay bale"};
    settings.stagemusic = "theme.ogg";
    settings.defaultcamdirection = -45;
    const std::string text = DSText(settings);
    // Colours shrink from 255 to 31 steps, so they come back only roughly: 128 is written as 16,
    // and 16 * 255 / 31 = 131.6 is read as 132.
    EXPECT_NE(text.find("ambient=31,16,0\r\n"), std::string::npos);
    EXPECT_NE(text.find("fogcolor=0,0,31,0\r\n"), std::string::npos);
    EXPECT_NE(text.find("shop=shop/brush,\"shop/hay bale\"\r\n"), std::string::npos);
    EXPECT_EQ(text.find("light0color"), std::string::npos);
    EXPECT_EQ(text.find("prevlocation"), std::string::npos);

    const DSLocationSettings back = ReadDSText(text);
    EXPECT_EQ(back.ambient, (std::array<uint8_t, 3>{255, 132, 0}));
    // The file's third component is the editor's second with its sign turned, in 1/4096: 0,0,4096
    // reads as 0,-1,0.
    EXPECT_EQ(back.light0direction, (std::array<float, 3>{0.0F, -1.0F, 0.0F}));
    EXPECT_EQ(back.fogstart, 300);
    EXPECT_TRUE(back.fogenable);
    EXPECT_EQ(back.shop, settings.shop);
    EXPECT_EQ(back.stagemusic, "theme.ogg");
    EXPECT_EQ(back.defaultcamdirection, -45);
}

TEST(DSLocationSettingsTest, MissingAndOddValuesReadSafely)
{
    const DSLocationSettings empty = ReadDSText("[global]\r\nother=1\r\n");
    EXPECT_EQ(empty.gamemode, "interact");
    EXPECT_EQ(empty.defaultcamdirection, 90);
    // A missing direction reads as three zeros, although fresh settings write 0,0,4096.
    EXPECT_EQ(empty.light0direction, (std::array<float, 3>{0.0F, 0.0F, 0.0F}));
    EXPECT_EQ(empty.fogblend, "coloralpha");
    // A blend key without a value would be dropped on writing: it reads as the default.
    EXPECT_EQ(ReadDSText("[global]\r\nfogblend\r\n").fogblend, "coloralpha");
    EXPECT_EQ(ReadDSText("[global]\r\nfogblend=\r\n").fogblend, "coloralpha");

    const DSLocationSettings odd =
        ReadDSText("[global]\r\nambient=200,none,7\r\nfogstart=70000\r\nfogdensity=-1\r\n"
                   "saveonleave=2\r\nlight0direction=4096\r\ndefaultcamdirection=x\r\n");
    // Channels above 31 count as 31; no number reads 0.
    EXPECT_EQ(odd.ambient, (std::array<uint8_t, 3>{255, 0, 58}));
    // Out-of-range integers wrap instead of stopping at the limit: 70000 - 65536 = 4464 in 16
    // bits, and -1 is 255 in 8 bits.
    EXPECT_EQ(odd.fogstart, 4464);
    EXPECT_EQ(odd.fogdensity, 255);
    EXPECT_FALSE(odd.saveonleave);
    EXPECT_EQ(odd.light0direction, (std::array<float, 3>{1.0F, 0.0F, 0.0F}));
    EXPECT_EQ(odd.defaultcamdirection, 0);
}

TEST(DSUnitsTest, ConversionsStayInRange)
{
    // 2147483520 is the largest float below 2^31 and must pass unchanged; what lies beyond is held
    // at the int32 limits, and NaN gives 0.
    const struct
    {
        float value;
        int32_t expected;
    } cases[] = {{-2.75F, -2},           {NAN, 0},          {INFINITY, INT32_MAX},
                 {-INFINITY, INT32_MIN}, {3e9F, INT32_MAX}, {2147483520.0F, 2147483520}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(DSUnits::TruncateToInt(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(DSUnits::DirectionComponent(1e30F, 16.0F), INT32_MAX);
    EXPECT_EQ(DSUnits::ReduceChannel(255), 31);
    EXPECT_EQ(DSUnits::ExpandChannel(16), 132);
    // Just the low byte counts and is then limited to 31: 0x120 leaves 0x20 = 32, which reads as
    // 31, while 0x100 leaves 0.
    EXPECT_EQ(DSUnits::ExpandChannel(0x120), 255);
    EXPECT_EQ(DSUnits::ExpandChannel(0x100), 0);

    // Positions relative to the terrain centre, DS axes, 1/4096 units.
    const NiPoint3 east(201.0F, 200.0F, 0.0F);
    EXPECT_EQ(DSUnits::PositionToDS(east, 400.0F, NiPoint3(0.0F, 0.0F, 0.0F), 16.0F),
              (std::array<int32_t, 3>{256, 0, 0}));
    // The editor's height becomes the second DS component and its y, negated, the third: 32 * 4096
    // / 16 = 8192 and (216 - 200) * 256 = 4096. 200 is half the terrain size of 400.
    EXPECT_EQ(DSUnits::PositionToDS(NiPoint3(200.0F, 216.0F, 32.0F), 400.0F,
                                    NiPoint3(0.0F, 0.0F, 0.0F), 16.0F),
              (std::array<int32_t, 3>{0, 8192, -4096}));
    // The way back gives 1, 16, 32 still relative to the centre; the caller has to add it.
    EXPECT_EQ(DSUnits::PositionFromDS(256, 8192, -4096, 16.0F), NiPoint3(1.0F, 16.0F, 32.0F));
    // A turn is 65536 units. Other angles are folded into one turn, -pi/2 to three quarters or
    // 49152, but a full turn stays 65536 instead of becoming 0. Huge values end at 65535 or 0.
    const struct
    {
        float radians;
        int32_t ds;
    } angles[] = {{6.2831855F - 1.5707964F, 49152},
                  {6.2831855F, 65536},
                  {-1.5707964F, 49152},
                  {6.2831855F * 3.0F + 0.5F, 5215},
                  {1e30F, 65535},
                  {NAN, 0},
                  {-1e30F, 0}};
    for (const auto& angle : angles)
    {
        EXPECT_EQ(DSUnits::AngleToDS(angle.radians), angle.ds) << angle.radians;
    }
    EXPECT_NEAR(DSUnits::AngleFromDS(49152.0F), 4.712389F, 1e-4F);
    // Zoom 2 is a field of view of 2 * atan(1/2) = 0.9273 radians, or 9672 of 65536 units.
    EXPECT_EQ(DSUnits::FovToDS(2.0F), 9672);
    EXPECT_EQ(DSUnits::ButtonNameToKeyCode("select"), 'E');
    EXPECT_EQ(DSUnits::ButtonNameToKeyCode("Select"), 0);
    EXPECT_EQ(DSUnits::KeyCodeToButtonName(0x28), "down");
    EXPECT_EQ(DSUnits::KeyCodeToButtonName(0x20), "none");

    DSScale scale;
    scale.SetFactor(50.0F);
    EXPECT_FLOAT_EQ(scale.GetFactor(), 20.0F);
    scale.SetFactor(0.5F);
    EXPECT_FLOAT_EQ(scale.GetFactor(), 1.0F);
    scale.SetFactor(NAN);
    EXPECT_FLOAT_EQ(scale.GetFactor(), 1.0F);
}

class DSObjectTableTest : public ::testing::Test
{
protected:
    DSObjectTableTest() { UseFixtureRecords(); }
    ~DSObjectTableTest() override { GAMEOBJECTMANAGER().RemoveAllObjects(); }
    static GameObjectPtr Place(uint32_t id, const NiPoint3& at, bool camera = false)
    {
        GameObjectPtr object(NewGameObject(u"rock", u"props"));
        object->id = id;
        // AddVariable returns false when it adds nothing, as for a variable the object already
        // has; the value is then set directly.
        if (!object->AddVariable<NiPoint3>("translation", at))
        {
            object->GetVariable<NiPoint3>(TRANSLATION) = at;
        }
        if (camera && !object->AddVariable<bool>("camera", true))
        {
            object->GetVariable<bool>(CAMERA) = true;
        }
        EXPECT_TRUE(GAMEOBJECTMANAGER().AddObject(object));
        return object;
    }
    DSObjectTable table;
};

TEST_F(DSObjectTableTest, OneWorldObjectGivesTheOrigin)
{
    Place(5, NiPoint3(100.0F, 300.0F, -4.0F));
    Place(6, NiPoint3(900.0F, 900.0F, 12.0F));
    Place(7, NiPoint3(1.0F, 1.0F, 1.0F), true);
    EXPECT_EQ(table.ComputeDSOrigin(true, 400.0F), NiPoint3(0.0F, 0.0F, 0.0F));

    table.SetDSObjectInfo(5, {u"props", false});
    table.SetDSWorldObject(5, true);
    DSObjectInfo info;
    ASSERT_TRUE(table.GetDSObjectInfo(5, info));
    EXPECT_TRUE(info.world);
    EXPECT_EQ(info.folder, u"props");
    // The origin is the world object's offset from the centre at 200: 100 - 200 and 300 - 200. Its
    // height of -4 counts as 0, whereas object 6 below keeps its 12.
    EXPECT_EQ(table.ComputeDSOrigin(true, 400.0F), NiPoint3(-100.0F, 100.0F, 0.0F));
    EXPECT_EQ(table.ComputeDSOrigin(false, 400.0F), NiPoint3(0.0F, 0.0F, 0.0F));

    // A second world object takes the flag from the first; a camera never gets it.
    table.SetDSWorldObject(6, true);
    ASSERT_TRUE(table.GetDSObjectInfo(5, info));
    EXPECT_FALSE(info.world);
    EXPECT_EQ(table.ComputeDSOrigin(true, 400.0F), NiPoint3(700.0F, 700.0F, 12.0F));
    table.SetDSWorldObject(7, true);
    // The camera gets no entry, yet the request has already taken the flag from object 6.
    EXPECT_FALSE(table.GetDSObjectInfo(7, info));
    ASSERT_TRUE(table.GetDSObjectInfo(6, info));
    EXPECT_FALSE(info.world);
    // Flipping the world object again clears it.
    table.SetDSWorldObject(6, true);
    ASSERT_TRUE(table.GetDSObjectInfo(6, info));
    EXPECT_TRUE(info.world);
    table.SetDSWorldObject(6, true);
    ASSERT_TRUE(table.GetDSObjectInfo(6, info));
    EXPECT_FALSE(info.world);
}
} // namespace
