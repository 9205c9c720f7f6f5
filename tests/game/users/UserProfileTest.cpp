/*
 * Saves a user's profile through the user manager, reads the XML back, and loads it again to see
 * what the game world then holds. Most tests start from SaveAnna, while the tests of damaged files
 * write their own tags with WriteProfile. Objects, random generator, achievements and log outlive
 * a save, so a test changes or clears them before it loads; what it finds afterwards must then
 * have come from the file. Loading is tolerant by degrees: some damage refuses the whole profile,
 * some costs a single object or value.
 */
#include "game/quests/FakeQuests.h"
#include "game/users/UserFixture.h"

#include "core/MTRand.h"
#include "core/xml/XMLDocument.h"
#include "platform/win32/Utf.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The lines that refuse a file.
std::vector<std::string> Refusals(const std::vector<std::string>& lines)
{
    std::vector<std::string> refusals;
    // Keeps the order and any duplicates, so a caller that compares the whole result also notices
    // a second refusal.
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(refusals),
                 [](const std::string& line) { return line.find(" is refused: ") != line.npos; });
    return refusals;
}

class UserProfileTest : public UserFixture
{
protected:
    UserProfileTest() { UseInitFolder(); }

    // The same file as Profile(), in the wide-character form that XMLDocument and the user manager
    // take; the byte helpers and the exists check use the host path.
    WString ProfilePath() const { return WString(platform::FromHostPath(Profile().string())); }
    // The name is made of user name and id, so it fits only while anna gets the id 2. The
    // assertion in SaveAnna fails first if that ever changes.
    fs::path Profile() const { return SettingsFile("anna-2.usr"); }

    // Saves the world of MakeUserWorld as the user anna (id 2).
    void SaveAnna()
    {
        // A failed ASSERT leaves just this helper, and the calling test goes on; a later failure
        // on the profile file may therefore have its cause here.
        MakeUserWorld();
        ASSERT_EQ(users.AddUser(u"anna"), 2u);
        ASSERT_TRUE(users.SaveActiveUser());
    }

    // Writes a profile tag by tag.
    void WriteProfile(const std::function<void(XMLDocument&)>& fill)
    {
        // The callback runs at the top level of a newly created document and has to close the tags
        // it opens.
        XMLDocument document;
        ASSERT_TRUE(document.Open(ProfilePath(), XMLDocument::kCreate));
        fill(document);
        ASSERT_TRUE(document.Close());
    }

    // Writes one complete object entry; the caller has opened the "objects" tag and written its
    // size. The braces around the zeros make them unsigned, where a plain 0 would be an int.
    static void ObjectTag(XMLDocument& document, const char* number, const char* record,
                          const char* folderName, uint32_t globalId)
    {
        document.OpenTag(number);
        document.Parameter("name", String(record));
        document.Parameter("folder", String(folderName));
        document.Parameter("globalid", globalId);
        document.Parameter("parentglobalid", uint32_t{0});
        document.Parameter("interactorglobalid", uint32_t{0});
        document.CloseTag();
    }

    // The two values a profile must name to be accepted. The case "no game tag" leaves one out and
    // is refused.
    static void Header(XMLDocument& document)
    {
        document.Parameter("game", String("qvo"));
        document.Parameter("version", int32_t{1});
    }
};

// Opens the tags from the outermost inwards, reads one parameter and closes as many tags as it
// opened. For {"objects", "3"} that is two up and two down, so the document stands at the top
// level again and calls can follow in any order.
template <typename T>
T ProfileValue(XMLDocument& document, std::initializer_list<const char*> tags, const char* name)
{
    for (const char* tag : tags)
    {
        EXPECT_TRUE(document.OpenTag(tag)) << tag;
    }
    // Value-initialised, so a number is zero rather than undefined if the parameter isn't found.
    T value{};
    EXPECT_TRUE(document.GetParameter(false, name, value)) << name;
    for (size_t i = 0; i < tags.size(); ++i)
    {
        document.CloseTag();
    }
    return value;
}

TEST_F(UserProfileTest, ObjectsAreStoredUnderGlobalIdsAndComeBackLinked)
{
    // Unlocked out of order on purpose of the checks below: the file has to list them ascending,
    // with 3 at index 0 and 12 at index 2.
    users.UnlockAchievement(12);
    users.UnlockAchievement(3);
    users.UnlockAchievement(7);
    SaveAnna();

    XMLDocument file;
    ASSERT_TRUE(file.Open(ProfilePath(), XMLDocument::kRead));
    EXPECT_EQ(ProfileValue<String>(file, {}, "game"), "qvo");
    EXPECT_EQ(ProfileValue<int32_t>(file, {"objects"}, "size"), 4);
    EXPECT_EQ(ProfileValue<uint32_t>(file, {"objects", "0"}, "globalid"), 1u) << "the avatar";
    EXPECT_EQ(ProfileValue<uint32_t>(file, {"objects", "1"}, "globalid"), 2u) << "actor 0";
    EXPECT_EQ(ProfileValue<uint32_t>(file, {"objects", "2"}, "globalid"), 3u) << "actor 1";
    EXPECT_EQ(ProfileValue<uint32_t>(file, {"objects", "3"}, "globalid"), 0u) << "items have none";
    // An item refers to its carrier by the carrier's global id: 2 is the object stored under tag
    // "1".
    EXPECT_EQ(ProfileValue<uint32_t>(file, {"objects", "3"}, "parentglobalid"), 2u);
    EXPECT_EQ(ProfileValue<String>(file, {"objects", "3"}, "name"), "saddle");
    EXPECT_EQ(ProfileValue<uint32_t>(file, {"objects", "1"}, "userid"), 2u);
    EXPECT_EQ(ProfileValue<int32_t>(file, {"unlockedachievements"}, "size"), 3);
    EXPECT_EQ(ProfileValue<uint16_t>(file, {"unlockedachievements", "vector"}, "0"), 3);
    EXPECT_EQ(ProfileValue<uint16_t>(file, {"unlockedachievements", "vector"}, "2"), 12);
    file.Close();
    // Global ids belong to the file. The running game still links by object id, so saving must not
    // write the translated ids back into the live lists.
    EXPECT_EQ(List(avatar, LINKEDOBJECTS), (STDvector<uint32_t>{horse->id}))
        << "the world keeps its own ids";

    GAMEOBJECTMANAGER().RemoveAllObjects();
    // Makes the live set differ from the stored one. Without this, the later check for {3, 7, 12}
    // would pass even if loading ignored the achievements.
    users.LockAchievement(3);
    ASSERT_TRUE(users.LoadUserObjects(0, ProfilePath()));
    EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), 4u);
    const GameObjectPtr loaded = users.GetAvatar();
    ASSERT_TRUE(loaded);
    STDvector<uint32_t> horses;
    // The loaded horse is a new object, so it's looked up by name; the avatar's link must name
    // this object's id and not the number from the file.
    GAMEOBJECTMANAGER().CollectObjectIdsByName(horses, u"animals", u"horse");
    ASSERT_EQ(horses.size(), 1u);
    EXPECT_EQ(List(loaded, LINKEDOBJECTS), (STDvector<uint32_t>{horses[0]}));
    EXPECT_EQ(fakes.inventory.items[loaded->id].size(), 3u);
    EXPECT_EQ(users.GetAchievements(), (std::set<uint16_t>{3, 7, 12}));
    EXPECT_EQ(LEVELLISTS().GetUserId(), 2u) << "the level lists are reloaded for the user";
}

TEST_F(UserProfileTest, AnItemOnAnotherItemIsLeftOut)
{
    MakeUserWorld();
    const GameObjectPtr bridle = Create(u"bridle", u"items");
    // The bridle is in the avatar's inventory but has the saddle, itself an item, as its parent.
    // Saving reports it, goes on without it and still succeeds, so the stored size stays at 4.
    bridle->GetVariable<uint32_t>(PARENTID) = saddle->id;
    List(avatar, INVENTORYLIST).push_back(bridle->id);
    users.AddUser(u"anna");
    ASSERT_TRUE(users.SaveActiveUser());
    EXPECT_TRUE(log.HasConsole("Item bridle\\items has an invalid parent! Won't save it now!"));
    XMLDocument file;
    ASSERT_TRUE(file.Open(ProfilePath(), XMLDocument::kRead));
    EXPECT_EQ(ProfileValue<int32_t>(file, {"objects"}, "size"), 4);
}

TEST_F(UserProfileTest, WithoutAvatarNothingIsWritten)
{
    // Adding a user creates no avatar. The save then fails before a file appears, rather than
    // leaving an empty profile behind.
    users.AddUser(u"anna");
    EXPECT_FALSE(users.SaveActiveUser());
    EXPECT_TRUE(LogHas(log.debugs, "No user objects found, won't save userprofile now"));
    EXPECT_FALSE(fs::exists(Profile()));
}

TEST_F(UserProfileTest, AFailedWriteLeavesTheOldProfileAsItWas)
{
    FakeQuestSystemWithQuests quests;
    quests.definitions[u"tour"] = {1, ""};
    SaveAnna();
    const std::string before = ReadBytes(Profile());
    ASSERT_TRUE(users.CreateQuest(u"tour"));
    // The new quest makes the save fail, and the bytes on disk must not change. Saving again with
    // the flag cleared does change them, which proves that the first comparison didn't match
    // merely for want of anything new to write.
    quests.Named(u"tour")->failSave = true;
    EXPECT_FALSE(users.SaveActiveUser());
    EXPECT_EQ(ReadBytes(Profile()), before);
    quests.Named(u"tour")->failSave = false;
    EXPECT_TRUE(users.SaveActiveUser());
    EXPECT_NE(ReadBytes(Profile()), before);
}

TEST_F(UserProfileTest, TheRandomGeneratorContinuesWhereItStood)
{
    SaveAnna();
    // Drawn after the save, so these are the numbers that follow the stored state. Seeding with 99
    // moves the generator elsewhere, and loading has to bring it back to produce the same five
    // again.
    std::vector<uint32_t> expected;
    for (int i = 0; i < 5; ++i)
    {
        expected.push_back(MTRAND().NextUInt32());
    }
    MTRAND().Seed(99);
    GAMEOBJECTMANAGER().RemoveAllObjects();
    ASSERT_TRUE(users.LoadUserObjects(0, ProfilePath()));
    for (const uint32_t value : expected)
    {
        EXPECT_EQ(MTRAND().NextUInt32(), value);
    }
}

TEST_F(UserProfileTest, ARefusedGeneratorStateLeavesTheGeneratorRunning)
{
    SaveAnna();
    // Words left above 624: the last number of the state.
    std::string text = ReadBytes(Profile());
    // Replaces the last number in the tag's text. The search goes from the tag name to its '>', on
    // to the next '<' where the text ends, and back to the last comma: a text ending in "8,15<"
    // would become "8,700<".
    const size_t tag = text.find("randomgeneratorstate");
    ASSERT_NE(tag, std::string::npos);
    const size_t end = text.find('<', text.find('>', tag));
    const size_t comma = text.rfind(',', end);
    text.replace(comma + 1, end - comma - 1, "700");
    WriteBytes(Profile(), text);

    MTRAND().Seed(5);
    // The first number of a separate generator with the same seed. If loading had seeded the
    // shared generator, drawn from it or taken over part of the damaged state, the next number
    // would differ.
    const uint32_t next = [] {
        MTRand reference;
        reference.Seed(5);
        return reference.NextUInt32();
    }();
    GAMEOBJECTMANAGER().RemoveAllObjects();
    ASSERT_TRUE(users.LoadUserObjects(0, ProfilePath()));
    EXPECT_EQ(MTRAND().NextUInt32(), next);
    EXPECT_TRUE(LogHas(log.console, "randomgeneratorstate refused"));
}

TEST_F(UserProfileTest, DamagedProfilesAreRefusedOrReadOnlyAsFarAsTheyHold)
{
    struct Case
    {
        const char* name;
        std::function<void(XMLDocument&)> fill;
        bool result;
        // Objects in the manager after the load, whether it was accepted or not.
        size_t objects;
        // The reason given for a refused profile, or the debug line expected from an accepted one;
        // null means no message is checked.
        const char* message;
    };
    const Case cases[] = {
        {"no game tag", [](XMLDocument& d) { d.Parameter("version", int32_t{1}); }, false, 0,
         "it names no game or no version"},
        {"item before the avatar",
         [](XMLDocument& d) {
             Header(d);
             d.OpenTag("objects");
             d.Parameter("size", int32_t{2});
             // The wrong order is found while objects are being read, so one object is still in
             // the manager when the load returns false.
             ObjectTag(d, "0", "saddle", "items", 0);
             ObjectTag(d, "1", "default", "user", 1);
             d.CloseTag();
         },
         false, 1, "an object comes before the avatar"},
        {"huge size",
         [](XMLDocument& d) {
             Header(d);
             d.OpenTag("objects");
             // Two entries lie far apart under a huge size, and both are loaded. The loader
             // therefore can't depend on an unbroken row of numbers, nor reserve memory by the
             // stated size.
             d.Parameter("size", int32_t{2147483647});
             ObjectTag(d, "0", "default", "user", 1);
             ObjectTag(d, "2000000000", "horse", "animals", 2);
             d.CloseTag();
         },
         true, 2, nullptr},
        {"negative size",
         [](XMLDocument& d) {
             Header(d);
             d.OpenTag("objects");
             // A negative size counts as empty: the avatar under tag "0" isn't read, yet the
             // profile is accepted.
             d.Parameter("size", int32_t{-5});
             ObjectTag(d, "0", "default", "user", 1);
             d.CloseTag();
         },
         true, 0, "User save contained no user objects"},
        {"unknown record",
         [](XMLDocument& d) {
             Header(d);
             d.OpenTag("objects");
             d.Parameter("size", int32_t{2});
             ObjectTag(d, "0", "default", "user", 1);
             // A record the game doesn't know costs just this object; the avatar before it stays.
             ObjectTag(d, "1", "unicorn", "animals", 2);
             d.CloseTag();
         },
         true, 1, nullptr},
        {"object without name",
         [](XMLDocument& d) {
             Header(d);
             d.OpenTag("objects");
             d.Parameter("size", int32_t{1});
             // Written by hand, since ObjectTag would add the name and the global id that have to
             // be absent here.
             d.OpenTag("0");
             d.Parameter("folder", String("user"));
             d.CloseTag();
             d.CloseTag();
         },
         false, 0, "an object lacks its name, folder or global id"},
    };
    for (const Case& c : cases)
    {
        // Objects and log lines pile up across cases, so both are emptied before the next profile
        // replaces the file.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        log.Clear();
        WriteProfile(c.fill);
        EXPECT_EQ(users.LoadUserObjects(0, ProfilePath()), c.result) << c.name;
        EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), c.objects) << c.name;
        // A refused profile is said in one line with the file and the reason.
        if (!c.result)
        {
            EXPECT_EQ(Refusals(log.console),
                      std::vector<std::string>{"Profile \"" + platform::Utf16ToUtf8(ProfilePath()) +
                                               "\" is refused: " + c.message})
                << c.name;
        }
        else if (c.message)
        {
            EXPECT_TRUE(LogHas(log.debugs, c.message)) << c.name;
        }
    }
}

TEST_F(UserProfileTest, OnlySomeAnimationsSurviveStoring)
{
    const GameObjectPtr animal = Create(u"horse", u"animals");
    const GameObjectPtr jumping = Create(u"pony", u"animals");
    // The object's own ANIMATION counts besides the animation asked about: ANIM_NARCOTIZED is kept
    // for the horse but not for the jumping pony. An id without an object, 999999, keeps nothing.
    jumping->GetVariable<AnimCode>(ANIMATION) = ANIM_JUMP;
    animal->GetVariable<bool>(APPLOCATIONCHANGE) = true;
    struct Case
    {
        int32_t animation;
        uint32_t object;
        bool kept;
    };
    const Case cases[] = {
        {ANIM_NARCOTIZED, animal->id, true},   {ANIM_DRIVENARCOTIZED, animal->id, true},
        {ANIM_NARCOTIZED, jumping->id, false}, {ANIM_RIDE, animal->id, false},
        {ANIM_NARCOTIZED, 999999, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(UserManager::KeepsAnimation(c.animation, c.object), c.kept) << c.animation;
    }
    // The same question as in the fourth case, ANIM_RIDE for the horse, now gets the opposite
    // answer because of this one flag.
    animal->GetVariable<bool>(APPLOCATIONCHANGE) = false;
    EXPECT_TRUE(UserManager::KeepsAnimation(ANIM_RIDE, animal->id))
        << "an animal that stays behind keeps what it does";
}

} // namespace
