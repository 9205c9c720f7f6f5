#include "core/records/DataImpl.h"

#include "core/files/Compression.h"
#include "core/files/IniFile.h"
#include "core/records/CopyParameter.h"
#include "platform/win32/FileSystem.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

namespace {
namespace fs = std::filesystem;

const fs::path kRecords = fs::path(TOLVENAR_TEST_DATA) / "records";

std::string Content(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A game object as the object model will provide it: typed variables by name.
class FakeObject : public RecordObject
{
public:
    static inline int s_destroyed = 0;
    ~FakeObject() override { ++s_destroyed; }

    bool AddVariable(std::string_view name, const RecordValue& value) override
    {
        return m_variables.emplace(Key(TypeOf(value), name), value).second;
    }
    void RemoveVariable(RecordValueType type, std::string_view name) override
    {
        m_variables.erase(Key(type, name));
    }

    template <typename T> const T* Get(std::string_view name) const
    {
        const auto found = m_variables.find(Key(TypeOf(RecordValue(T{})), name));
        return found == m_variables.end() ? nullptr : &std::get<T>(found->second);
    }
    size_t Count() const { return m_variables.size(); }

private:
    static std::pair<RecordValueType, std::string> Key(RecordValueType type, std::string_view name)
    {
        return {type, std::string(name)};
    }
    std::map<std::pair<RecordValueType, std::string>, RecordValue> m_variables;
};

void SetModified(const fs::path& path, time_t seconds)
{
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(0, ::utimensat(AT_FDCWD, path.c_str(), times, 0)) << path;
}

std::string Narrow(const WString& text)
{
    return std::string(WideToNarrow(text));
}

std::string Dump(const DataImpl::ParameterMap* record)
{
    if (!record)
    {
        return "<none>";
    }
    std::string out;
    for (const auto& [name, values] : *record)
    {
        out += std::string(name) + "=";
        for (size_t i = 0; i < values.size(); ++i)
        {
            out += (i ? "," : "") + std::string(values[i]);
        }
        out += ";";
    }
    return out;
}

class DataImplTest : public ::testing::Test
{
protected:
    // A root as the service takes it: relative to the executable's folder.
    WString RootOf(const fs::path& folder) const
    {
        const fs::path module(platform::ToHostPath(m_probe.GetModuleFolder()));
        return WString(platform::FromHostPath(fs::relative(folder, module).string()));
    }

    void InitOn(DataImpl& data, const fs::path& records)
    {
        for (const char* root : {"root1", "root2"})
        {
            data.AddDataRoot(RootOf(records / root));
            data.AddTypeRoot(RootOf(records / root));
        }
        ASSERT_TRUE(data.Init(u"."));
    }

    // A copy of the fixture tree that a test may change.
    fs::path CopyRecords()
    {
        const fs::path copy = m_scratch.Path() / "records";
        fs::copy(kRecords, copy, fs::copy_options::recursive);
        return copy;
    }

    CapturedLog m_log;
    TempFolder m_scratch;
    DataImpl m_probe;
};

std::vector<std::string> Records(DataImpl& data, const WString& folder)
{
    std::vector<std::string> names;
    if (!data.SelectFolder(folder))
    {
        return names;
    }
    WString record;
    while (data.NextRecord(record))
    {
        names.push_back(Narrow(record));
    }
    return names;
}
} // namespace

TEST_F(DataImplTest, ScanListsEveryFolderAndRecordOnce)
{
    DataImpl data;
    InitOn(data, kRecords);
    std::vector<std::string> folders;
    data.RewindFolders();
    WString folder;
    while (data.NextFolder(folder))
    {
        folders.push_back(Narrow(folder));
    }
    EXPECT_EQ((std::vector<std::string>{".", "..", "animal", "bird", "common", "plant",
                                        "plant\\trees", "typed"}),
              folders);
    EXPECT_EQ((std::vector<std::string>{"base", "lion", "self", "zebra"}),
              Records(data, u"animal"));
    EXPECT_EQ((std::vector<std::string>{"a.ini", "datatypes", "top"}), Records(data, u"."));
    EXPECT_EQ((std::vector<std::string>{"parent"}), Records(data, u".."));
    EXPECT_EQ((std::vector<std::string>{"oak"}), Records(data, u"plant\\trees"));
    EXPECT_TRUE(Records(data, u"plant").empty());

    EXPECT_EQ(4u, data.GetRecordCount(u"animal"));
    EXPECT_EQ(0u, data.GetRecordCount(u"missing"));
    EXPECT_EQ("lion", Narrow(data.GetRecordName(u"animal", 1)));
    EXPECT_TRUE(data.SelectFolderRecord(u"animal", u"zebra"));
    EXPECT_FALSE(data.SelectFolderRecord(u"animal", u"Zebra"));
    EXPECT_FALSE(data.SelectFolderRecord(u"missing", u"zebra"));

    std::set<WString> names;
    data.GetFolderNames(names);
    EXPECT_EQ(8u, names.size());
    EXPECT_TRUE(m_log.errors.empty());
}

TEST_F(DataImplTest, ScanEndsOnAFolderLinkLoop)
{
    const fs::path records = CopyRecords();
    fs::create_directory_symlink(records / "root1", records / "root1" / "loop");
    DataImpl data;
    InitOn(data, records);
    EXPECT_TRUE(data.SelectFolderRecord(u"loop", u"top"));
    EXPECT_TRUE(data.SelectFolderRecord(u"loop\\animal", u"lion"));
}

TEST_F(DataImplTest, RecordNameFailuresAreLogged)
{
    DataImpl data;
    InitOn(data, kRecords);
    EXPECT_EQ(u"", data.GetRecordName(u"missing", 0));
    EXPECT_EQ(std::vector<std::string>{"Folder \"missing\" does not exist."}, m_log.debugs);
    EXPECT_EQ(u"", data.GetRecordName(u"animal", 4));
    EXPECT_EQ(std::vector<std::string>{"Index ist außerhalb des Bereichs!"}, m_log.errors);
}

TEST_F(DataImplTest, InitWithoutRootsReportsAndGoesOn)
{
    DataImpl data;
    EXPECT_TRUE(data.Init(u"."));
    EXPECT_EQ((std::vector<std::string>{"Kein Pfad angegeben", "Kein Pfad angegeben"}),
              m_log.errors);
    EXPECT_TRUE(data.GetFolderMap().empty());
    EXPECT_EQ(-1, data.GetNewestDataStamp());
}

TEST_F(DataImplTest, DataTypesComeFromEveryTypeRoot)
{
    DataImpl data;
    InitOn(data, kRecords);
    EXPECT_EQ("float", data.GetDataType("speed")); // the later root wins
    EXPECT_EQ("nicolora", data.GetDataType("colour_four"));
    EXPECT_EQ("", data.GetDataType("note"));
    EXPECT_EQ("", data.GetDataType("Speed"));

    EXPECT_FALSE(data.AddDataType("string", "legs"));
    EXPECT_EQ("long", data.GetDataType("legs"));
    EXPECT_EQ(std::vector<std::string>{"parameter \"legs\" already exists."}, m_log.debugs);
    EXPECT_TRUE(data.AddDataType("string", "note")); // the bare line declared nothing
    EXPECT_TRUE(data.AddDataType<std::vector<uint16_t>>("ports"));
    EXPECT_EQ("ushort_vector", data.GetDataType("ports"));
}

TEST(DataTypeName, NamesEveryValueType)
{
    EXPECT_EQ("string", DataTypeName<String>());
    EXPECT_EQ("wstring", DataTypeName<WString>());
    EXPECT_EQ("ulong", DataTypeName<uint32_t>());
    EXPECT_EQ("ushort", DataTypeName<uint16_t>());
    EXPECT_EQ("uchar", DataTypeName<uint8_t>());
    EXPECT_EQ("vec3float", DataTypeName<RecordPoint3>());
    EXPECT_EQ("color4", DataTypeName<RecordColorA>());
    EXPECT_EQ("color3", DataTypeName<RecordColor>());
    EXPECT_EQ("long", DataTypeName<int32_t>());
    EXPECT_EQ("short", DataTypeName<int16_t>());
    EXPECT_EQ("char", DataTypeName<int8_t>());
    EXPECT_EQ("float", DataTypeName<float>());
    EXPECT_EQ("double", DataTypeName<double>());
    EXPECT_EQ("bool", DataTypeName<bool>());
    EXPECT_EQ("long_vector", DataTypeName<std::vector<int32_t>>());
    EXPECT_EQ("string_vector", DataTypeName<StringList>());
    EXPECT_EQ("wstring_vector", DataTypeName<WStringList>());
    EXPECT_EQ("bool_vector", DataTypeName<std::vector<bool>>());
    EXPECT_EQ("uchar_vector", DataTypeName<std::vector<uint8_t>>());
}

TEST_F(DataImplTest, UnreadableTypeTableFailsInit)
{
    const fs::path records = CopyRecords();
    std::ofstream(records / "root2" / "datatypes.ini", std::ios::binary) << "COMP-damaged";
    DataImpl data;
    data.AddTypeRoot(RootOf(records / "root1"));
    data.AddTypeRoot(RootOf(records / "root2"));
    EXPECT_FALSE(data.Init(u"."));
    // The first entry reports the empty list of data roots.
    ASSERT_EQ(2u, m_log.errors.size());
    EXPECT_EQ(0u, m_log.errors[1].rfind("Datei \"", 0));
    EXPECT_NE(std::string::npos,
              m_log.errors[1].find("datatypes.ini\" kann nicht geöffnet werden"));
    ASSERT_EQ(1u, m_log.console.size());
    EXPECT_NE(std::string::npos,
              m_log.console[0].find("datatypes.ini\" cannot be expanded (header cut short)"));
    EXPECT_EQ("long", data.GetDataType("legs")); // the first root's table was loaded
}

TEST_F(DataImplTest, AFolderNamedLikeTheTypeTableIsNoTable)
{
    const fs::path records = CopyRecords();
    fs::remove(records / "root2" / "datatypes.ini");
    fs::create_directory(records / "root2" / "datatypes.ini");
    DataImpl data;
    data.AddTypeRoot(RootOf(records / "root1"));
    data.AddTypeRoot(RootOf(records / "root2"));
    EXPECT_TRUE(data.Init(u"."));
    EXPECT_EQ("long", data.GetDataType("legs"));
    EXPECT_EQ(std::vector<std::string>{"Kein Pfad angegeben"}, m_log.errors);
}

TEST_F(DataImplTest, DamagedRecordsAreRefusedWithOneLogEntry)
{
    const fs::path records = CopyRecords();
    const fs::path animal = records / "root1" / "Animal";
    const std::string lion = Content(animal / "Lion.INI");
    Compression packer;
    ASSERT_TRUE(packer.Compress(lion.data(), lion.size()));
    const std::string packed =
        "COMP" + std::string(reinterpret_cast<const char*>(packer.GetData()), packer.GetSize());
    std::ofstream(animal / "Lion.INI", std::ios::binary) << packed.substr(0, packed.size() / 2);
    std::ofstream(animal / "base.ini", std::ios::binary) << packed.substr(0, 9);
    fs::resize_file(animal / "self.ini", IniFile::kMaxFileSize + 1);
    std::ofstream(records / "root1" / "common" / "shared.ini", std::ios::binary)
        << "import = ../../outside\r\nsize = 2\r\n";

    DataImpl data;
    InitOn(data, records);
    const std::string root1 = Narrow(data.GetModuleFolder() + u"\\" + RootOf(records / "root1"));
    struct Case
    {
        const char* name;
        WString folder;
        WString record;
        std::string loaded;
        std::string message;
    };
    const Case cases[] = {
        {"cut in the first root: the second root's copy is read", u"animal", u"lion",
         "legs=5;name=secondrootlion;",
         "Compressed file \"" + root1 + "\\animal\\lion.ini\" cannot be expanded (damaged stream)"},
        {"header cut short in the only root", u"animal", u"base", "<none>",
         "Compressed file \"" + root1 +
             "\\animal\\base.ini\" cannot be expanded (header cut short)"},
        {"larger than the limit", u"animal", u"self", "<none>",
         "Ini file \"" + root1 +
             "\\animal\\self.ini\" cannot be read (larger than the size limit)"},
        {"import from outside the data folders", u"common", u"shared",
         "import=../../outside;size=2;",
         "Record \"..\\..\\outside\" cannot be read (outside the data folders)"},
    };
    for (const Case& c : cases)
    {
        const bool loaded = data.LoadRecord(c.folder, c.record);
        EXPECT_EQ(c.loaded, loaded ? Dump(data.GetCurrentRecord()) : "<none>") << c.name;
        EXPECT_EQ(std::vector<std::string>{c.message}, m_log.console) << c.name;
        EXPECT_TRUE(m_log.errors.empty()) << c.name;
        m_log.Clear();
    }
}

TEST_F(DataImplTest, RecordsFollowOneLevelOfImport)
{
    struct Case
    {
        const char* name;
        std::u16string folder;
        std::u16string record;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"own lines override the import; its import is not followed", u"animal", u"lion",
         "import=base;legs=4;maxspeed=fast;name=animal;sound=roar,growl,purr;speed=10;"},
        {"cached import read at depth one has no import of its own", u"animal", u"base",
         "import=common/shared;legs=2;name=animal;speed=10;"},
        {"self import reads only its own lines", u"animal", u"self", "import=self;name=me;"},
        {"second root only", u"ANIMAL", u"Zebra", "legs=4;name=zebra;"},
        {"import with a folder, from the second root: the cached lion holds its import", u"bird",
         u"parrot",
         "import=animal/lion;legs=4;maxspeed=fast;name=parrot;sound=roar,growl,purr;speed=10;"},
        {"parent folder of a root", u"..", u"parent", "name=parent;"},
    };
    DataImpl data;
    InitOn(data, kRecords);
    for (const auto& c : cases)
    {
        ASSERT_TRUE(data.LoadRecord(WString(c.folder), WString(c.record))) << c.name;
        EXPECT_EQ(c.expected, Dump(data.GetCurrentRecord())) << c.name;
    }
}

TEST_F(DataImplTest, ImportOfADirectlyLoadedRecordBringsItsImportToo)
{
    DataImpl data;
    InitOn(data, kRecords);
    ASSERT_TRUE(data.LoadRecord(u"animal", u"base"));
    EXPECT_EQ("import=common/shared;legs=2;name=animal;shared=1;speed=10;",
              Dump(data.GetCurrentRecord()));
    ASSERT_TRUE(data.LoadRecord(u"animal", u"lion"));
    EXPECT_EQ("import=base;legs=4;maxspeed=fast;name=animal;shared=1;sound=roar,growl,purr;"
              "speed=10;",
              Dump(data.GetCurrentRecord()));
}

TEST_F(DataImplTest, ParameterWithoutTypeIsReportedAndKept)
{
    DataImpl data;
    InitOn(data, kRecords);
    ASSERT_TRUE(data.LoadRecord(u"plant\\trees", u"oak"));
    EXPECT_EQ("height=12.5;name=oak;undeclared=1;", Dump(data.GetCurrentRecord()));
    EXPECT_EQ(
        std::vector<std::string>{"parameter \"undeclared\" in \"oak.ini\" has no defined data "
                                 "type in \"datatypes.ini\"."},
        m_log.debugs);
}

TEST_F(DataImplTest, MissingRecordsStayMissing)
{
    const fs::path records = CopyRecords();
    DataImpl data;
    InitOn(data, records);
    EXPECT_FALSE(data.LoadRecord(u"animal", u"ghost"));
    EXPECT_FALSE(data.LoadRecord(u"animal", u"ghost"));
    // Once the file appears, it is found: the miss was not cached.
    std::ofstream(records / "root1" / "Animal" / "ghost.ini") << "name = boo\n";
    ASSERT_TRUE(data.LoadRecord(u"animal", u"ghost"));
    EXPECT_EQ("name=boo;", Dump(data.GetCurrentRecord()));
}

TEST_F(DataImplTest, CacheKeepsFolderAndRecordApart)
{
    const fs::path records = CopyRecords();
    fs::create_directories(records / "root1" / "ab");
    fs::create_directories(records / "root1" / "a");
    std::ofstream(records / "root1" / "ab" / "c.ini") << "name = first\n";
    std::ofstream(records / "root1" / "a" / "bc.ini") << "name = second\n";
    DataImpl data;
    InitOn(data, records);
    ASSERT_TRUE(data.LoadRecord(u"ab", u"c"));
    EXPECT_EQ("name=first;", Dump(data.GetCurrentRecord()));
    ASSERT_TRUE(data.LoadRecord(u"a", u"bc"));
    EXPECT_EQ("name=second;", Dump(data.GetCurrentRecord()));
}

TEST_F(DataImplTest, ImportsCannotLeaveTheDataRoots)
{
    const fs::path records = CopyRecords();
    std::ofstream(m_scratch.Path() / "secret.ini") << "password = hunter2\n";
    std::ofstream(records / "root1" / "common" / "evil.ini") << "import = ..\\..\\..\\secret\n";
    std::ofstream(records / "root1" / "common" / "evil2.ini")
        << "import = " << (m_scratch.Path() / "secret").string() << "\n";
    DataImpl data;
    InitOn(data, records);
    ASSERT_TRUE(data.LoadRecord(u"common", u"evil"));
    EXPECT_EQ("import=..\\..\\..\\secret;", Dump(data.GetCurrentRecord()));
    ASSERT_TRUE(data.LoadRecord(u"common", u"evil2"));
    EXPECT_EQ(std::string::npos, Dump(data.GetCurrentRecord()).find("hunter2"));
}

TEST_F(DataImplTest, ReloadReadsTheFileAgainAndRebuildsThePrototype)
{
    const fs::path records = CopyRecords();
    DataImpl data;
    data.SetObjectFactory([&data](const WString& record, const WString& folder) {
        auto* object = new FakeObject;
        RecordObjectPtr held(object);
        data.CopyRecordToObject(record, *object, folder);
        return held;
    });
    InitOn(data, records);

    RecordObjectPtr first;
    ASSERT_TRUE(data.GetRecordObject(first, u"Zebra", u"Animal"));
    RecordObjectPtr again;
    ASSERT_TRUE(data.GetRecordObject(again, u"zebra", u"animal"));
    EXPECT_EQ(first.Get(), again.Get());
    EXPECT_EQ(3, first->GetRefCount());
    EXPECT_EQ(4, *static_cast<FakeObject*>(first.Get())->Get<int32_t>("legs"));

    RecordObjectPtr untouched = first;
    EXPECT_FALSE(data.GetRecordObject(untouched, u"ghost", u"animal"));
    EXPECT_FALSE(data.GetRecordObject(untouched, u"zebra", u"nowhere"));
    EXPECT_EQ(first.Get(), untouched.Get());

    std::ofstream(records / "root2" / "animal" / "zebra.ini") << "legs = 3\n";
    const int destroyedBefore = FakeObject::s_destroyed;
    ASSERT_TRUE(data.ReloadRecord(u"zebra", u"animal"));
    RecordObjectPtr rebuilt;
    ASSERT_TRUE(data.GetRecordObject(rebuilt, u"zebra", u"animal"));
    EXPECT_NE(first.Get(), rebuilt.Get());
    EXPECT_EQ(3, *static_cast<FakeObject*>(rebuilt.Get())->Get<int32_t>("legs"));
    first = again = untouched = RecordObjectPtr();
    EXPECT_EQ(destroyedBefore + 1, FakeObject::s_destroyed);

    EXPECT_FALSE(data.ReloadRecord(u"ghost", u"animal"));
}

TEST_F(DataImplTest, TypedCopyParsesEveryTypeName)
{
    DataImpl data;
    InitOn(data, kRecords);
    FakeObject object;
    object.IncRefCount(); // held by the test, never released to zero
    object.AddVariable("colour_many", RecordColor{9, 9, 9});
    object.AddVariable("ids", std::vector<int32_t>{7});
    m_log.debugs.clear();
    ASSERT_TRUE(data.CopyRecordToObject(u"sample", object, u"typed"));

    EXPECT_EQ(44, *object.Get<int8_t>("count"));
    EXPECT_TRUE(*object.Get<bool>("flag_yes"));
    EXPECT_FALSE(*object.Get<bool>("flag_zero"));
    EXPECT_TRUE(*object.Get<bool>("flag_two"));
    EXPECT_EQ(nullptr, object.Get<RecordColor>("colour_many")); // four values for three: gone
    EXPECT_EQ((RecordColorA{0.25f, 0.5f, 0.75f, 1.0f}), *object.Get<RecordColorA>("colour_four"));
    EXPECT_EQ((RecordPoint3{1.5f, -2.0f, 3.0f}), *object.Get<RecordPoint3>("pos"));
    EXPECT_EQ(0, *object.Get<int32_t>("empty_long"));
    EXPECT_EQ("0", *object.Get<String>("empty_text"));
    EXPECT_EQ("hello", *object.Get<String>("text"));
    EXPECT_EQ(nullptr, object.Get<String>("wide"));
    EXPECT_EQ((std::vector<int32_t>{1, -2, 3}), *object.Get<std::vector<int32_t>>("ids"));
    EXPECT_EQ((std::vector<bool>{false, true}), *object.Get<std::vector<bool>>("bits"));
    EXPECT_EQ((std::vector<int8_t>{44, -1}), *object.Get<std::vector<int8_t>>("bytes"));
    EXPECT_EQ(44, *object.Get<uint8_t>("ubyte"));
    EXPECT_EQ(4000000000u, *object.Get<uint32_t>("big"));
    EXPECT_EQ((StringList{"ab", "c"}), *object.Get<StringList>("names"));
    EXPECT_EQ(0.125, *object.Get<double>("ratio"));
    EXPECT_EQ(16u, object.Count());
    EXPECT_EQ((std::vector<std::string>{
                  "parameter \"misspelt\" in \"sample.ini\" has no defined data type (lnog) in "
                  "\"datatypes.ini\".",
                  "parameter \"wide\" in \"sample.ini\" has no defined data type (wstring) in "
                  "\"datatypes.ini\"."}),
              m_log.debugs);

    EXPECT_FALSE(data.CopyRecordToObject(u"ghost", object, u"typed"));
}

TEST(CopyParameter, KnowsTheTwentyFiveTypeNames)
{
    EXPECT_EQ(25u, CopyableTypeNames().size());
    for (const auto& name : CopyableTypeNames())
    {
        EXPECT_NE(nullptr, FindParameterCopier(name)) << name;
    }
    EXPECT_EQ(FindParameterCopier("color4"), FindParameterCopier("nicolora"));
    EXPECT_EQ(nullptr, FindParameterCopier("wstring"));
    EXPECT_EQ(nullptr, FindParameterCopier("Long"));
}

TEST_F(DataImplTest, StampsCountEveryYearAs365Days)
{
    const char* oldZone = std::getenv("TZ");
    const std::string savedZone = oldZone ? oldZone : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();

    const fs::path records = CopyRecords();
    // 2020-03-01 12:34:56 UTC: year 120, day 60 of a leap year.
    const time_t march = 1583066096;
    for (const auto& entry : fs::recursive_directory_iterator(records))
    {
        if (entry.is_regular_file())
        {
            SetModified(entry.path(), march - 86400 * 400);
        }
    }
    const fs::path zebra = records / "root2" / "animal" / "zebra.ini";
    SetModified(zebra, march);
    const int64_t expected = 120LL * 31536000 + 60LL * 86400 + 12 * 3600 + 34 * 60 + 56;
    EXPECT_EQ(expected, DataImpl::GetFileStamp(platform::FromHostPath(zebra.string())));
    EXPECT_EQ(-1, DataImpl::GetFileStamp(u"/no/such/file.ini"));

    DataImpl data;
    InitOn(data, records);
    EXPECT_EQ(expected, data.GetNewestDataStamp());

    if (oldZone)
    {
        ::setenv("TZ", savedZone.c_str(), 1);
    }
    else
    {
        ::unsetenv("TZ");
    }
    ::tzset();
}

TEST_F(DataImplTest, SetParameterKeepsItsDeclaredType)
{
    const fs::path records = CopyRecords();
    DataImpl data;
    InitOn(data, records);
    EXPECT_TRUE(data.SetParameter(int32_t{5}, "newcount", u"lion", u"animal"));
    EXPECT_EQ("long", data.GetDataType("newcount"));
    EXPECT_FALSE(data.SetParameter(2.5f, "newcount", u"lion", u"animal"));
    ASSERT_TRUE(data.LoadRecord(u"animal", u"lion"));
    // The file was read when the parameter was set: its lines are all there.
    EXPECT_EQ("import=base;legs=4;maxspeed=fast;name=animal;newcount=5;sound=roar,growl,purr;"
              "speed=10;",
              Dump(data.GetCurrentRecord()));

    EXPECT_TRUE(data.SetParameter(std::vector<int32_t>{1, 2}, "ids", u"lion", u"animal"));
    EXPECT_TRUE(data.SetParameter(RecordPoint3{1, 2.5f, -3}, "spot", u"lion", u"animal"));
    EXPECT_TRUE(data.SetParameter(true, "tame", u"lion", u"animal"));
    EXPECT_TRUE(data.SetParameter(0.1f, "height", u"lion", u"animal"));
    EXPECT_TRUE(data.SetParameter(String("Big Cat"), "name", u"lion", u"animal"));
    ASSERT_TRUE(data.LoadRecord(u"animal", u"lion"));
    const auto* lion = data.GetCurrentRecord();
    EXPECT_EQ((StringList{"1", "2"}), lion->at("ids"));
    EXPECT_EQ((StringList{"1", "2.5", "-3"}), lion->at("spot"));
    EXPECT_EQ((StringList{"1"}), lion->at("tame"));
    EXPECT_EQ((StringList{"0.1"}), lion->at("height"));
    EXPECT_EQ((StringList{"Big Cat"}), lion->at("name"));

    // A record without a file gets an entry holding only the parameter.
    EXPECT_TRUE(data.SetParameter(int32_t{1}, "legs", u"config", u"settings"));
    ASSERT_TRUE(data.LoadRecord(u"settings", u"config"));
    EXPECT_EQ("legs=1;", Dump(data.GetCurrentRecord()));
}

TEST_F(DataImplTest, SetParameterReachesTheRecordByItsLowerCasedNames)
{
    const fs::path records = CopyRecords();
    DataImpl data;
    InitOn(data, records);
    ASSERT_TRUE(data.LoadRecord(u"animal", u"lion"));
    EXPECT_TRUE(data.SetParameter(2.5f, "height", u"Lion", u"Animal"));
    EXPECT_TRUE(data.SetParameter(3.0f, "height", u"LION", u"animal"));
    EXPECT_TRUE(data.SetParameter(WString(u"Gr\u00fcn"), "colourname", u"Lion", u"Animal"));
    ASSERT_TRUE(data.LoadRecord(u"animal", u"lion"));
    const auto* lion = data.GetCurrentRecord();
    EXPECT_EQ((StringList{"3"}), lion->at("height"));
    EXPECT_EQ((StringList{"Gr\xfcn"}), lion->at("colourname"));
    EXPECT_EQ("wstring", data.GetDataType("colourname"));
    EXPECT_EQ("4", lion->at("legs").at(0));

    // A refused store keeps the old texts; an empty list for a name the record
    // lacks adds no name.
    EXPECT_FALSE(data.SetParameter(int16_t{7}, "legs", u"Lion", u"Animal"));
    EXPECT_TRUE(data.SetParameter(std::vector<int32_t>{}, "none", u"Lion", u"Animal"));
    ASSERT_TRUE(data.LoadRecord(u"animal", u"lion"));
    EXPECT_EQ((StringList{"4"}), data.GetCurrentRecord()->at("legs"));
    EXPECT_EQ(0u, data.GetCurrentRecord()->count("none"));

    // The record reached with capitals is the one written to its file.
    ASSERT_TRUE(data.SaveRecord(u"LION", RootOf(records / "root1"), u"ANIMAL"));
    EXPECT_NE(std::string::npos,
              Content(records / "root1" / "Animal" / "Lion.INI").find("height = 3\r\n"));
}

TEST_F(DataImplTest, SaveRecordWritesNewFileAndKeepsBackup)
{
    const fs::path records = CopyRecords();
    DataImpl data;
    InitOn(data, records);
    const WString root = RootOf(records / "root1");
    // The file is replaced under the name it has on disk; the backup is named
    // as the program names the record.
    const fs::path lion = records / "root1" / "Animal" / "Lion.INI";
    const std::string original = Content(lion);
    const fs::path backup = records / "root1" / "Animal" / "lion.ini.bak";

    const String tricky = "a, b // c\t\"q\" [x]";
    ASSERT_TRUE(data.SetParameter(tricky, "name", u"lion", u"animal"));
    ASSERT_TRUE(data.SetParameter(std::vector<int32_t>{}, "ids", u"lion", u"animal"));
    ASSERT_TRUE(data.SaveRecord(u"lion", root, u"animal"));
    EXPECT_EQ("import = base\r\n"
              "legs = 4\r\n"
              "maxspeed = fast\r\n"
              "name = \"a, b // c\t\"\"q\"\" [x]\"\r\n"
              "sound = roar,growl,purr\r\n"
              "speed = 10\r\n",
              Content(lion));
    EXPECT_EQ(original, Content(backup));

    data.DropRecord(u"lion", u"animal");
    ASSERT_TRUE(data.LoadRecord(u"animal", u"lion"));
    EXPECT_EQ((StringList{tricky}), data.GetCurrentRecord()->at("name"));

    const std::string firstSave = Content(lion);
    ASSERT_TRUE(data.SaveRecord(u"lion", root, u"animal"));
    EXPECT_EQ(firstSave, Content(backup));
    EXPECT_FALSE(fs::exists(records / "root1" / "Animal" / "lion.ini.tmp"));
    EXPECT_TRUE(m_log.errors.empty());
}

TEST_F(DataImplTest, SaveRecordFailuresLeaveTheOldFile)
{
    const fs::path records = CopyRecords();
    DataImpl data;
    InitOn(data, records);
    const WString root = RootOf(records / "root1");

    EXPECT_FALSE(data.SaveRecord(u"ghost", root, u"animal"));
    ASSERT_EQ(1u, m_log.errors.size());
    EXPECT_NE(std::string::npos,
              m_log.errors[0].find(
                  "ghost.ini\" kann nicht gespeichert werden, da keine Daten existieren"));
    EXPECT_FALSE(fs::exists(records / "root1" / "Animal" / "ghost.ini"));
    EXPECT_FALSE(fs::exists(records / "root1" / "Animal" / "ghost.ini.bak"));

    m_log.errors.clear();
    ASSERT_TRUE(data.LoadRecord(u"animal", u"zebra"));
    EXPECT_FALSE(data.SaveRecord(u"zebra", root + u"\\missing", u"animal"));
    ASSERT_EQ(1u, m_log.errors.size());
    EXPECT_NE(std::string::npos,
              m_log.errors[0].find("zebra.ini\" kann nicht zum Schreiben geöffnet werden"));
    EXPECT_EQ("name = zebra\r\nlegs = 4\r\n", Content(records / "root2" / "animal" / "zebra.ini"));

    // Names that would leave the root are refused before anything is written,
    // even when the store holds an entry under them.
    const std::pair<const char16_t*, const char16_t*> outside[] = {
        {u"..\\..", u"escape"}, {u"animal", u"..\\escape"}, {u"animal", u".."}};
    for (const auto& [folder, record] : outside)
    {
        m_log.errors.clear();
        ASSERT_TRUE(data.SetParameter(int32_t{1}, "legs", record, folder));
        EXPECT_FALSE(data.SaveRecord(record, root, folder));
        ASSERT_EQ(1u, m_log.errors.size());
        EXPECT_NE(std::string::npos, m_log.errors[0].find("outside the data folders"));
    }
    EXPECT_FALSE(fs::exists(records / "escape.ini"));
}

TEST(DataAccessor, CreatesOneServiceOnFirstUse)
{
    DataImpl& data = DATA();
    EXPECT_EQ(&data, &DATA());
    EXPECT_TRUE(SingletonRegistry::Instance().Contains(&data));
    EXPECT_EQ(-1, data.GetNewestDataStamp());
    Singleton<DataImpl>::Destroy();
    EXPECT_FALSE(Singleton<DataImpl>::Exists());
}
