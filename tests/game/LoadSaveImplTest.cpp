/*
 * Saves and loads whole parks in a temporary folder and checks what a file keeps, which files are
 * refused, how old versions are migrated and what an interrupted save leaves behind. Parks come
 * from three sources: objects made in the manager and saved, files built by ParkFile, and text
 * written by hand for damage ParkFile cannot produce. Loading replaces the objects in the shared
 * manager, so the tests compare ids and record names before and after. Sections are reached
 * through the shared PARKSERVICES() slots, which the fixture empties around each test.
 */
#include "game/level/LoadSaveImpl.h"

#include "ParkFileFixture.h"
#include "core/xml/XMLDocument.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/online/LocationSection.h"
#include "park/world/TerrainSectionLink.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A section that records what it was asked and answers as told.
class RecordingSection : public LocationSection
{
public:
    bool Save(XMLDocument& document) override
    {
        ++saves;
        return document.Parameter("recorded", int32_t(7));
    }
    bool Load(XMLDocument& document, int32_t version) override
    {
        // Three results can be told apart: 7 means the saved value came back, -1 that Load ran
        // without finding it, and 0 that Load was never called.
        int32_t value = 0;
        loadedValue = document.GetParameter(true, "recorded", value) ? value : -1;
        loadedVersion = version;
        return loadResult;
    }
    int saves = 0;
    int32_t loadedValue = 0;
    int32_t loadedVersion = 0;
    bool loadResult = true;
};

// A park file written field by field: the header and object entries of the
// given records under the given numbers.
struct ParkFile
{
    String game = "qx1";
    int32_t version = LoadSaveImpl::kFileVersion;
    bool levelName = true;
    std::vector<std::pair<uint32_t, const char*>> entries;
    // Left unset, no size is written. An objects tag without entries then still loads, as the
    // version 18 and jyq2 cases show, but one with an entry is refused.
    std::optional<int32_t> size;

    void WriteTo(const WString& path) const
    {
        XMLDocument document;
        ASSERT_TRUE(document.Open(path, XMLDocument::kCreate));
        document.Parameter("game", game);
        document.Parameter("version", version);
        if (levelName)
        {
            document.Parameter("levelname", WString(u"written"));
        }
        document.OpenTag("objects");
        for (const auto& [number, record] : entries)
        {
            document.OpenTag(std::to_string(number));
            // The id follows from the entry number, so entry 1 becomes object 101. The migration
            // test relies on this.
            document.Parameter("id", uint32_t(100 + number));
            document.Parameter("name", String(record));
            // The folder is the same for each entry. A record from another folder needs the text
            // changed after writing, as the migration test does.
            document.Parameter("folder", String("deco"));
            document.CloseTag();
        }
        if (size)
        {
            document.Parameter("size", *size);
        }
        document.CloseTag();
        ASSERT_TRUE(document.Close());
    }
};

class LoadSaveImplTest : public ParkFileFixture
{
protected:
    // The services are shared by the whole process. They are emptied before and after each test,
    // because the slots can point to sections on a test's stack, which are gone once the test
    // returns.
    LoadSaveImplTest() { PARKSERVICES() = ParkServices(); }
    ~LoadSaveImplTest() override
    {
        PARKSERVICES() = ParkServices();
        loadSave.SetCompress(false);
    }

    // The park as ids and record names, for comparison before and after.
    static std::vector<std::pair<uint32_t, WString>> Park()
    {
        std::vector<std::pair<uint32_t, WString>> park;
        for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
        {
            park.emplace_back(id, object->recordName);
        }
        // By id: the order of the manager's table says nothing about the park.
        std::sort(park.begin(), park.end());
        return park;
    }

    // The refusal of the file was logged once as an error, naming the file and the reason.
    void ExpectRefusalSaid(std::u16string_view name, const std::string& reason) const
    {
        const std::string file(WideToNarrow(name));
        // An entry must hold the file name, the word "refused" and the reason together. Since
        // exactly one match is expected, callers clear the log before the load; an earlier refusal
        // of the same name would be counted too.
        const auto said = std::count_if(log.errors.begin(), log.errors.end(), [&](const auto& e) {
            return e.find(file) != std::string::npos && e.find("refused") != std::string::npos &&
                   e.find(reason) != std::string::npos;
        });
        EXPECT_EQ(said, 1) << file << " " << reason;
    }

    LoadSaveImpl loadSave;
};

TEST_F(LoadSaveImplTest, SavedParksLoadBackEqualWithAndWithoutCompression)
{
    for (const bool compress : {false, true})
    {
        // The first pass leaves its loaded objects behind, and they would otherwise be saved again
        // in the second.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        const GameObjectPtr bench = Make(u"bench", u"deco");
        bench->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(1.5f, -2.0f, 3.25f);
        const GameObjectPtr visitor = Make(u"visitor", u"people");
        const GameObjectPtr owned = Make(u"bench", u"deco");
        // Four objects are made but two are expected in the file: the user id keeps this bench
        // out, and the marker's record keeps the marker out.
        owned->GetVariable<uint32_t>(USERID) = 3;
        const GameObjectPtr marker = Make(u"marker", u"deco");
        ASSERT_TRUE(bench && visitor && owned && marker);
        // Written in id order, as Park() returns it; this expects the bench, made first, to have
        // the smaller id.
        const auto saved = std::vector<std::pair<uint32_t, WString>>{{bench->id, u"bench"},
                                                                     {visitor->id, u"visitor"}};

        loadSave.SetCompress(compress);
        ASSERT_TRUE(loadSave.SaveLocation(Folder(), u"park.sav", false)) << compress;
        // The file begins with "COMP" exactly when compression is on. The reads below get no hint
        // about it, so opening has to recognise both forms.
        EXPECT_EQ(Read("park.sav").rfind("COMP", 0) == 0, compress);

        XMLDocument document;
        ASSERT_TRUE(document.Open(PathOf("park.sav"), XMLDocument::kRead));
        ASSERT_TRUE(document.OpenTag("objects"));
        int32_t size = 0;
        EXPECT_TRUE(document.GetParameter(false, "size", size));
        // Objects of users and NOSAVE objects stay out of the file.
        EXPECT_EQ(size, 2) << compress;
        document.Close();

        GAMEOBJECTMANAGER().RemoveAllObjects();
        // The name is given in capitals although the file is park.sav. It has to be found all the
        // same, and the level name is reported in small letters.
        ASSERT_TRUE(loadSave.LoadLocation(Folder(), u"PARK.SAV")) << compress;
        EXPECT_EQ(Park(), saved) << compress;
        // Objects keep their ids across the load, so the bench is found under the id it had before
        // the save.
        EXPECT_EQ(GAMEOBJECTMANAGER().FindObject(bench->id)->GetVariable<NiPoint3>(TRANSLATION),
                  NiPoint3(1.5f, -2.0f, 3.25f));
        EXPECT_EQ(loadSave.GetLevelName(), u"park.sav");
        EXPECT_EQ(loadSave.GetLevelBaseName(), u"park");
    }
}

TEST_F(LoadSaveImplTest, OnlyTheEntriesPresentBelowSizeAreLoaded)
{
    struct Case
    {
        std::vector<uint32_t> numbers;
        int32_t size;
        size_t loaded;
    };
    // Size is an upper bound for entry numbers, not a count. Entries 0, 1 and 3 with size 4 give
    // three objects, and the gap at 2 is skipped; with size 2, entry 3 falls out and two remain. A
    // negative size loads an empty park. The sizes of 2147483647 need a loader that goes by the
    // entries present, as trying each number would take far too long.
    const Case cases[] = {
        {{0, 1, 3}, 4, 3}, {{0, 1, 3}, 2, 2},   {{0, 5}, 2147483647, 2},
        {{0, 1}, -5, 0},   {{}, 2147483647, 0},
    };
    for (const Case& c : cases)
    {
        ParkFile file;
        for (const uint32_t number : c.numbers)
        {
            file.entries.emplace_back(number, "bench");
        }
        file.size = c.size;
        file.WriteTo(PathOf("gaps.loc"));
        ASSERT_TRUE(loadSave.LoadLocation(Folder(), u"gaps.loc")) << c.size;
        // The manager is not cleared between cases, so the count also shows that a load replaces
        // the objects of the previous one.
        EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), c.loaded) << c.size;
    }
}

TEST_F(LoadSaveImplTest, RefusedFilesLeaveTheRunningParkAsItWas)
{
    struct Case
    {
        const char* what;
        ParkFile file;
        const char16_t* name;
        bool loads;
    };
    // The level name is required from version 19 on, but a file ending in .jyq may lack it in that
    // version too. v19 is copied from v18 and so has no level name either.
    ParkFile v18;
    v18.version = 18;
    v18.levelName = false;
    ParkFile v19 = v18;
    v19.version = 19;
    ParkFile other;
    other.game = "zoo";
    ParkFile jyq2;
    jyq2.game = "jyq2";
    ParkFile noSize;
    noSize.entries = {{0, "bench"}};
    const Case cases[] = {
        {"version 18 without levelname", v18, u"old.sav", true},
        {"version 19 without levelname", v19, u"old.sav", false},
        {"version 19 as jyq", v19, u"old.jyq", true},
        {"unknown game", other, u"other.sav", false},
        {"jyq2", jyq2, u"old.sav", true},
        {"objects without size", noSize, u"nosize.sav", false},
    };
    for (const Case& c : cases)
    {
        // A case that loads replaces the bench, so each one starts again with a known park to
        // compare against.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        Make(u"bench", u"deco");
        const auto before = Park();
        c.file.WriteTo(PathOf(std::string(WideToNarrow(c.name))));
        log.Clear();
        EXPECT_EQ(loadSave.LoadLocation(Folder(), c.name), c.loads) << c.what;
        if (!c.loads)
        {
            EXPECT_EQ(Park(), before) << c.what;
            ExpectRefusalSaid(c.name, "not a whole park");
        }
    }

    // An entry without its id, and a damaged file, refuse the whole load.
    GAMEOBJECTMANAGER().RemoveAllObjects();
    Make(u"bench", u"deco");
    const auto before = Park();
    // Written by hand because ParkFile gives each entry an id. Everything else is in place, entry
    // 0 with size 1, so the missing id alone causes the refusal.
    Write("noid.sav",
          "<game.st>qx1</game.st>\n<version.l>69</version.l>\n<levelname.wst></levelname.wst>\n"
          "<objects>\n<0>\n<name.st>bench</name.st>\n<folder.st>deco</folder.st>\n</0>\n"
          "<size.l>1</size.l>\n</objects>\n");
    log.Clear();
    EXPECT_FALSE(loadSave.LoadLocation(Folder(), u"noid.sav"));
    EXPECT_EQ(Park(), before);
    ExpectRefusalSaid(u"noid.sav", "not a whole park");
    // The text ends inside the id tag, so reading the document fails before its content is judged.
    // That is why the reason differs from the one for files that are readable but not whole.
    Write("cut.sav", "<game.st>qx1</game.st>\n<version.l>69</version.l>\n<objects>\n<0>\n<id.ul>");
    log.Clear();
    EXPECT_FALSE(loadSave.LoadLocation(Folder(), u"cut.sav"));
    EXPECT_EQ(Park(), before);
    ExpectRefusalSaid(u"cut.sav", "not a readable park file");
    log.Clear();
    EXPECT_FALSE(loadSave.LoadLocation(Folder(), u"missing.sav"));
    EXPECT_EQ(Park(), before);
    ExpectRefusalSaid(u"missing.sav", "missing");
}

TEST_F(LoadSaveImplTest, LocationNamesStayInsideTheirFolder)
{
    Write("inner/park.loc", "");
    // The names climb out directly, climb out after first going down, or are absolute in one of
    // three spellings. The second one goes down one folder and up two, ending one above the start,
    // so looking at the beginning of a name is not enough.
    for (const char16_t* name : {u"..\\park.loc", u"inner\\..\\..\\park.loc", u"\\etc\\park.loc",
                                 u"/tmp/park.loc", u"c:\\park.loc", u""})
    {
        EXPECT_FALSE(loadSave.LoadLocation(Folder() + u"\\inner", name)) << WideToNarrow(name);
        EXPECT_FALSE(loadSave.SaveLocation(Folder() + u"\\inner", name, false))
            << WideToNarrow(name);
    }
    EXPECT_TRUE(log.HasError("LoadSave: location name ..\\park.loc refused"));
    // The file already in the folder must still be empty after the refused saves.
    EXPECT_EQ(Read("inner/park.loc"), "");
}

TEST_F(LoadSaveImplTest, AFailedWriteLeavesTheOldFileByteIdentical)
{
    Make(u"bench", u"deco");
    ASSERT_TRUE(loadSave.SaveLocation(Folder(), u"park.sav", false));
    const std::string old = Read("park.sav");
    // A second bench makes the park differ from the file, so a save that got through would change
    // its bytes.
    Make(u"bench", u"deco");

    // The temporary file cannot be made.
    std::filesystem::create_directory(temp.Path() / "park.sav.tmp");
    EXPECT_FALSE(loadSave.SaveLocation(Folder(), u"park.sav", false));
    // The blocking folder has to go before the next save, which must get as far as the sections to
    // fail there.
    std::filesystem::remove(temp.Path() / "park.sav.tmp");
    EXPECT_EQ(Read("park.sav"), old);

    // A section fails half-way; the next load or save must not write what was left.
    class FailingTerrain : public TerrainSectionLink
    {
    public:
        bool Save(XMLDocument&) override { return false; }
        bool Load(XMLDocument&, int32_t) override { return true; }
        void ResetWorld() override {}
        void SetLevelEditorMode(bool) override {}
        NiPoint3 GetCentre() const override { return NiPoint3(); }
    } terrain;
    PARKSERVICES().terrainSection = &terrain;
    // A section that fails to save fails the whole save, unlike one that fails to load, which is
    // only logged.
    EXPECT_FALSE(loadSave.SaveLocation(Folder(), u"park.sav", false));
    // The slot is emptied before the load so that the failing section takes no further part.
    PARKSERVICES().terrainSection = nullptr;
    EXPECT_TRUE(loadSave.LoadLocation(Folder(), u"park.sav"));
    EXPECT_EQ(Read("park.sav"), old);
    // The park in memory had two benches. One is left, so the load really brought back the old
    // file.
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), 1u);
}

TEST_F(LoadSaveImplTest, ASaveKilledAtAnyByteLeavesTheOldFileWholeAndLoadable)
{
    Make(u"bench", u"deco");
    ASSERT_TRUE(loadSave.SaveLocation(Folder(), u"park.sav", false));
    const std::string old = Read("park.sav");
    for (int i = 0; i < 300; ++i)
    {
        Make(u"bench", u"deco");
    }
    // The bigger park's file, written once whole beside the test's for comparison.
    std::filesystem::create_directory(temp.Path() / "whole");
    ASSERT_TRUE(loadSave.SaveLocation(Folder() + u"\\whole", u"park.sav", false));
    const std::string bigger = Read("whole/park.sav");
    const size_t size = bigger.size();
    // Makes sure that a stop at half the new size lies past the end of the old file. A save
    // writing straight over park.sav would have destroyed all of it by then.
    ASSERT_GT(size, 3 * old.size());

    // A child process saves the bigger park over the old one and the kernel kills it
    // (SIGXFSZ) when its write passes the given byte; at or past the end it finishes.
    const rlim_t stops[] = {0, 1, 100, 4095, 4096, 4097, size / 2, size - 1, size, size + 1};
    for (const rlim_t stop : stops)
    {
        // The child gets its own copy of the park and of the process limits, so neither the limit
        // nor the kill touches the test itself.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            const rlimit limit{stop, stop};
            setrlimit(RLIMIT_FSIZE, &limit);
            // The default action ends the process. If the signal were ignored, the write would
            // return an error instead and the test would see an ordinary failed save.
            signal(SIGXFSZ, SIG_DFL);
            // _exit leaves without running the exit handlers or flushing the stream buffers copied
            // from the parent, and the code passes on whether the save succeeded.
            _exit(loadSave.SaveLocation(Folder(), u"park.sav", false) ? 0 : 1);
        }
        int status = 0;
        // The files may be looked at only after the child has ended.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool finished = stop >= size;
        if (finished)
        {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << stop;
            EXPECT_EQ(Read("park.sav"), bigger) << stop;
            // The next stop starts again from the old file.
            temp.Write("park.sav", old);
            continue;
        }
        // The child must have died from the size limit and nothing else; an ordinary failure would
        // leave the old file too, but would not test a kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << stop << " " << status;
        EXPECT_EQ(Read("park.sav"), old) << stop;
    }
    // Removes the 301 benches in memory, so the single object counted below comes from the file.
    GAMEOBJECTMANAGER().RemoveAllObjects();
    ASSERT_TRUE(loadSave.LoadLocation(Folder(), u"park.sav"));
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), 1u);
}

TEST_F(LoadSaveImplTest, SectionsAreWrittenAndReadAndEmptySlotsSkipped)
{
    RecordingSection economy;
    RecordingSection lights;
    // The lights section still reads its data but reports failure, which separates a failing
    // section from one that was never called.
    lights.loadResult = false;
    PARKSERVICES().economySection = &economy;
    PARKSERVICES().lightSection = &lights;
    ASSERT_TRUE(loadSave.SaveLocation(Folder(), u"park.loc", false));
    EXPECT_EQ(economy.saves, 1);
    EXPECT_EQ(lights.saves, 1);

    // A failing section is logged and the load goes on.
    ASSERT_TRUE(loadSave.LoadLocation(Folder(), u"park.loc"));
    EXPECT_EQ(economy.loadedValue, 7);
    EXPECT_EQ(economy.loadedVersion, LoadSaveImpl::kFileVersion);
    // The log line carries the name of the system, not of the slot: economySection appears as
    // ECOSIM(). The audio slot is empty, so no line for it may appear.
    EXPECT_TRUE(log.HasConsole("Load: ECOSIM().Load"));
    EXPECT_TRUE(log.HasConsole("LIGHTSYSTEM().Load failed"));
    EXPECT_FALSE(log.HasConsole("Load: AUDIOSYSTEM().Load"));
}

TEST_F(LoadSaveImplTest, OldFilesAreMigrated)
{
    struct Case
    {
        int32_t version;
        int32_t aiState;
        int32_t textureIndex;
    };
    // Visitor 101 has three textures: migrated, its index is (101 mod 4) - 1.
    const Case cases[] = {{43, 16, 0}, {63, 16, -1}, {64, 15, -1}};
    for (const Case& c : cases)
    {
        ParkFile file;
        file.version = c.version;
        file.entries = {{1, "visitor"}};
        // The size has to be above the entry number: entry 1 is only loaded if size is at least 2.
        file.size = 2;
        file.WriteTo(PathOf("old.sav"));
        // The visitor's record lies in the folder "people".
        std::string text = Read("old.sav");
        // The angle brackets are part of the search so that only a complete value matches, and 6
        // is the length of ">deco<".
        text.replace(text.find(">deco<"), 6, ">people<");
        Write("old.sav", text);
        ASSERT_TRUE(loadSave.LoadLocation(Folder(), u"old.sav")) << c.version;
        const GameObjectPtr visitor = GAMEOBJECTMANAGER().FindObject(101);
        ASSERT_TRUE(visitor) << c.version;
        EXPECT_EQ(visitor->GetVariable<int32_t>(AISTATE), c.aiState) << c.version;
        EXPECT_EQ(visitor->GetVariable<int32_t>(TEXTUREINDEX), c.textureIndex) << c.version;
    }
}
} // namespace
