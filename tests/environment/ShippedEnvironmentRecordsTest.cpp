#include "ai/terrain/TerrainImpl.h"
#include "environment/PostProcessSettings.h"
#include "environment/ground/GroundSurfaceManager.h"
#include "environment/ground/GroundViewer.h"
#include "objects/Config.h"
#include "support/CapturedLog.h"
#include "support/ShippedRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// The ground, terrain, water, camera and post-processing records of the
// game's own data tree, read by the classes that use them.
namespace {

class ShippedEnvironmentRecordsTest : public ::testing::Test
{
protected:
    ShippedRecords records;
    CapturedLog log;
};

TEST_F(ShippedEnvironmentRecordsTest, GroundSurfacesNameEveryRoleAndHaveRecords)
{
    ASSERT_TRUE(records.IsLoaded());
    GroundSurfaceManager surfaces;
    ASSERT_TRUE(surfaces.LoadSettings());
    const std::vector<WString>& names = surfaces.surfaceNames;
    // The terrain and the cell tests give the surfaces up to number 24 fixed roles.
    ASSERT_GE(names.size(), 25u);
    EXPECT_EQ(std::set<WString>(names.begin(), names.end()).size(), names.size())
        << "a surface is listed twice";
    // A name that is not in the list would silently select surface 0.
    Config settings(u"groundsurfacemanager", u".");
    for (const char* role : {"singlerocksurface", "snowsurface", "defaultsurface", "normalsurface"})
    {
        bool found = false;
        const String name = settings.Get<String>(role, found, String());
        ASSERT_TRUE(found) << role;
        EXPECT_NE(std::find(names.begin(), names.end(), NarrowToWide(name)), names.end()) << role;
    }
    // The rock directions come first and in order, new ground is no rock.
    EXPECT_EQ(std::vector<int32_t>({surfaces.GetRockSouthEast(), surfaces.GetRockEast(),
                                    surfaces.GetRockNorthEast(), surfaces.GetRockNorth()}),
              std::vector<int32_t>({0, 1, 2, 3}));
    EXPECT_GE(surfaces.GetDefaultSurface(), 4);
    for (const WString& name : names)
    {
        EXPECT_TRUE(DATA().SelectFolderRecord(u"ground", name)) << platform::Utf16ToUtf8(name);
    }
}

TEST_F(ShippedEnvironmentRecordsTest, SettingsRecordsGiveEveryKeyTheirReadersRequire)
{
    ASSERT_TRUE(records.IsLoaded());
    TerrainImpl terrain;
    EXPECT_TRUE(terrain.ReadSettings()) << "a terrain key is missing";
    GroundViewer viewer;
    EXPECT_TRUE(viewer.LoadSettings());
    // Post-processing takes autofocus only once all three levels read every key.
    PostProcessSettings post;
    PostProcessSettings::Load(post);
    EXPECT_TRUE(post.autofocus);
    EXPECT_EQ(post.contrast[2], post.contrast[0]);
    // The camera system reads these of every camera without asking first.
    Config camera(u"master", u"camera");
    ASSERT_NE(camera.GetObject(), nullptr);
    for (const char* key : {"nearplane", "farplane", "lodscale"})
    {
        bool found = false;
        camera.Get<float>(key, found, 0.0f);
        EXPECT_TRUE(found) << key;
    }
    bool isCamera = false;
    EXPECT_TRUE(camera.Get<bool>("camera", isCamera, false));
    for (const char16_t* layer : {u"cellfrontier", u"cellrockside", u"cellwaterside",
                                  u"cellwayside", u"cellwater", u"cellmud", u"celllawn"})
    {
        Config map(layer, u"environment");
        EXPECT_TRUE(map.HasVariable<NiPoint3>("size")) << platform::Utf16ToUtf8(layer);
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

} // namespace
