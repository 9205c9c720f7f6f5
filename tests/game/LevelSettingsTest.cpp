/*
 * Builds small settings documents and checks what LevelSettings makes of them: a full round trip,
 * a missing tag, a refused location source and a damaged list. Each test writes into a document
 * opened by the constructor, calls Reread to switch the same file to reading, and then loads. Load
 * returns true even where single values are missing or refused, so the tests compare the fields as
 * well as the result.
 */
#include "game/users/UserFixture.h"

#include "core/xml/XMLDocument.h"

namespace {

class LevelSettingsTest : public UserFixture
{
protected:
    LevelSettings settings;
    XMLDocument document;

    LevelSettingsTest() { document.Open(kFile, XMLDocument::kCreate); }

    // Writes what was built and opens it for reading, as save games are read.
    void Reread()
    {
        // Closing comes first, since the file has to be complete before it is opened again. A
        // failed ASSERT_TRUE leaves only this function, not the test that called it.
        ASSERT_TRUE(document.Close());
        ASSERT_TRUE(document.Open(kFile, XMLDocument::kRead));
    }

    static constexpr char16_t kFile[] = u"settings.xml";
};

TEST_F(LevelSettingsTest, ValuesRoundTripAndTheProbabilityIsCapped)
{
    settings.locationSource = u"forest.loc";
    settings.animalSellFactor = 0.5f;
    settings.options.unlockedFacilities = true;
    settings.options.disposalEnabled = false;
    settings.buildCategoriesHidden = {"rides", "shops"};
    settings.randomQuestsActive = true;
    settings.randomQuestsProbability = 250;
    settings.randomQuestsNumber = 3;
    ASSERT_TRUE(settings.Save(document));
    Reread();

    // A fresh object is loaded, so matching values must come from the file and not from the object
    // that saved them.
    LevelSettings loaded;
    ASSERT_TRUE(loaded.Load(document));
    EXPECT_EQ(loaded.locationSource, u"forest.loc");
    EXPECT_EQ(loaded.animalSellFactor, 0.5f);
    EXPECT_TRUE(loaded.options.unlockedFacilities);
    EXPECT_FALSE(loaded.options.disposalEnabled);
    EXPECT_EQ(loaded.buildCategoriesHidden, (StringList{"rides", "shops"}));
    EXPECT_TRUE(loaded.randomQuestsActive);
    EXPECT_EQ(loaded.randomQuestsProbability, 100) << "250 reads 100";
    EXPECT_EQ(loaded.randomQuestsNumber, 3u);
    LevelOptions options;
    ASSERT_TRUE(LevelSettings::ReadOptions(document, options));
    EXPECT_TRUE(options.unlockedFacilities);
}

TEST_F(LevelSettingsTest, WithoutTheTagEverythingIsResetButFirstStarted)
{
    // The fields start with values that differ from a reset, which makes visible what Load
    // touches. firstStarted and lockedParkLevel survive, while the quest number drops from 9 to 0
    // and the category list is emptied.
    settings.firstStarted = true;
    settings.options.lockedParkLevel = true;
    settings.randomQuestsNumber = 9;
    settings.buildCategoriesHidden = {"rides"};
    document.Parameter("other", true);
    Reread();
    ASSERT_TRUE(settings.Load(document));
    EXPECT_TRUE(settings.firstStarted);
    EXPECT_TRUE(settings.options.lockedParkLevel);
    EXPECT_EQ(settings.randomQuestsNumber, 0u);
    EXPECT_TRUE(settings.buildCategoriesHidden.empty());
    EXPECT_TRUE(settings.options.disposalEnabled);
    LevelOptions options;
    // Load accepts a document without the tag, but ReadOptions reports it with false.
    EXPECT_FALSE(LevelSettings::ReadOptions(document, options));
}

TEST_F(LevelSettingsTest, ALocationSourceLeavingTheLevelFoldersIsRefused)
{
    for (const char16_t* source : {u"..\\..\\secret.loc", u"/etc/forest.loc", u"c:\\forest.loc"})
    {
        // Clearing in each pass keeps the expected count at one error per source instead of a
        // growing sum.
        log.Clear();
        document.Open(kFile, XMLDocument::kCreate);
        document.OpenTag("locationsettings");
        document.Parameter("locationsource", WString(source));
        document.CloseTag();
        Reread();
        // The refused source must not replace or empty the value already held, so a recognisable
        // one is set before the load.
        settings.locationSource = u"kept.loc";
        ASSERT_TRUE(settings.Load(document));
        EXPECT_EQ(settings.locationSource, u"kept.loc");
        EXPECT_EQ(log.errors.size(), 1u);
    }
}

TEST_F(LevelSettingsTest, AnIncompleteCategoryListKeepsTheResetList)
{
    document.OpenTag("locationsettings");
    document.OpenTag("buildcategorieshidden");
    // The stated size is far beyond the single element that follows. The list is dropped as a
    // whole, "rides" included, and the rest of the load still succeeds.
    document.Parameter("size", uint32_t{2147483647});
    document.OpenTag("vector");
    document.Parameter("0", String("rides"));
    document.CloseTag();
    document.CloseTag();
    document.CloseTag();
    Reread();
    ASSERT_TRUE(settings.Load(document));
    EXPECT_TRUE(settings.buildCategoriesHidden.empty());
}

} // namespace
