/*
 * Compares the built need and animation code tables with the text list they are generated from,
 * and checks the lookups and interned keys made from them. CodeLists reads the list file into raw
 * lines and texts, and its two parsers turn those texts into codes and mappings. The first two
 * tests walk the whole code range, so an entry in a table that the list lacks fails as well as a
 * missing one. The later tests pin single names, keys and queries by hand. The tables are static
 * and shared, and apart from the release test the bodies read them without building them, so they
 * must be filled once the fixture stands.
 */
#include "ai/AIFixture.h"

#include "ai/codes/NeedCodeTableView.h"
#include "objects/variables/HashKeyCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {
// The lists the tables are generated from, read back to compare the built tables with.
class CodeLists
{
public:
    // If the file cannot be opened, both containers stay empty and the row counts asserted at the
    // start of the first two tests fail.
    CodeLists()
    {
        std::ifstream file(std::string(TOLVENAR_SOURCE_DIR) + "/tools/code_tables/code_lists.txt");
        std::string line;
        while (std::getline(file, line))
        {
            // The space is part of the prefix: "need 47 ..." is a table row, while
            // "need.animneed:" has a dot there and goes to the keyed lists below.
            if (line.rfind("need ", 0) == 0)
            {
                needLines.push_back(line);
            }
            else if (!line.empty() && line[0] != '#')
            {
                // Splits at the first colon. A blank after it stays in the value, which does no
                // harm because the number and word readers skip leading blanks.
                const size_t colon = line.find(':');
                lists[line.substr(0, colon)] = line.substr(colon + 1);
            }
        }
    }

    // "1, 3-5" -> 1 3 4 5
    static std::vector<int> Codes(const std::string& text)
    {
        std::vector<int> codes;
        std::stringstream parts(text);
        std::string part;
        while (std::getline(parts, part, ','))
        {
            int first = 0;
            int last = 0;
            // For " 3-5" the dash is at 2, so first is 3 and last is 5. Without a dash find gives
            // npos, substr then takes the whole part, and the range is that one code. An empty
            // text yields no part and so no codes, but a blank part between commas makes stoi
            // throw.
            const size_t dash = part.find('-');
            first = std::stoi(part.substr(0, dash));
            last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
            for (int code = first; code <= last; ++code)
            {
                codes.push_back(code);
            }
        }
        return codes;
    }

    // "1>2; 3-4>5" -> {1: 2, 3: 5, 4: 5}
    static std::map<int, int> Mapping(const std::string& text, char separator)
    {
        std::map<int, int> result;
        std::stringstream parts(text);
        std::string part;
        while (std::getline(parts, part, separator))
        {
            // The separator splits entries before Codes sees the left side. With ';' that side may
            // be a list such as "3, 4-6>5"; with ',' it can only be one code or one range. If a
            // code comes up twice, the later entry wins.
            const size_t arrow = part.find('>');
            for (const int code : Codes(part.substr(0, arrow)))
            {
                result[code] = std::stoi(part.substr(arrow + 1));
            }
        }
        return result;
    }

    std::vector<std::string> needLines;
    // Keyed by the text before the colon. The tests read it with [], so a key that is not in the
    // file gives an empty text, which parses to an empty list or mapping and not to an error.
    std::map<std::string, std::string> lists;
};

// Reads the list file anew for each test, as the framework makes a fresh fixture object every
// time.
class CodeTables : public AIFixture
{
protected:
    // Turns an interned key back into its text, so that expectations can be written as words and a
    // failure shows them.
    static std::string KeyName(HashKey key) { return std::string(HashKeyCache::GetName(key)); }

    CodeLists lists;
};
} // namespace

TEST_F(CodeTables, NeedTablesMatchTheirList)
{
    ASSERT_EQ(lists.needLines.size(), 118u);
    // Marks the codes that have a row, so that the second loop can hold the remaining ones to the
    // defaults.
    std::vector<bool> listed(NeedCodes::kCount, false);
    for (const std::string& line : lists.needLines)
    {
        // Skips the five characters of "need ".
        std::istringstream fields(line.substr(5));
        int code = 0;
        std::string name, list, priority, anim;
        float threshold = 0.0f, initial = 0.0f;
        // The columns are parted by blanks, so an empty one has to be written out: "-" stands for
        // no name or no animation, and "x" sets a flag.
        fields >> code >> name >> list >> priority >> anim >> threshold >> initial;
        SCOPED_TRACE(line);
        listed[code] = true;
        EXPECT_EQ(std::string(NeedCodes::Name[code]), name == "-" ? "" : name);
        EXPECT_EQ(NeedCodes::ListFlags[code], list == "x");
        EXPECT_EQ(NeedCodes::PriorityFlags[code], priority == "x");
        EXPECT_EQ(NeedCodes::DefaultAnim[code], anim == "-" ? 0 : std::stoi(anim));
        // Compared exactly, which works because the columns are read as float: 0.85 read as a
        // double would not equal 0.85f.
        EXPECT_EQ(NeedCodes::Threshold[code], threshold);
        EXPECT_EQ(NeedCodes::InitialSatisfaction[code], initial);
    }
    for (int32_t code = 0; code < NeedCodes::kCount; ++code)
    {
        if (!listed[code])
        {
            SCOPED_TRACE(code);
            EXPECT_TRUE(NeedCodes::Name[code].empty());
            EXPECT_FALSE(NeedCodes::ListFlags[code] || NeedCodes::PriorityFlags[code]);
            EXPECT_EQ(NeedCodes::DefaultAnim[code], ANIM_NONE);
            EXPECT_EQ(NeedCodes::Threshold[code], 0.0f);
        }
    }
    // This mapping runs the other way, from an animation code to a need code; an animation without
    // an entry must hold 0.
    const auto animNeed = CodeLists::Mapping(lists.lists["need.animneed"], ';');
    for (int32_t code = 0; code < NeedCodes::kAnimCount; ++code)
    {
        const auto found = animNeed.find(code);
        EXPECT_EQ(NeedCodes::AnimNeed[code], found == animNeed.end() ? 0 : found->second) << code;
    }
}

TEST_F(CodeTables, AnimationTablesMatchTheirLists)
{
    std::map<int, std::string> names;
    std::stringstream parts(lists.lists["anim.names"]);
    std::string part;
    while (std::getline(parts, part, ','))
    {
        // An entry is a code and a name with a blank between. The map keeps one name per code, so
        // the 404 below counts different codes.
        std::istringstream entry(part);
        int code = 0;
        std::string name;
        entry >> code >> name;
        names[code] = name;
    }
    ASSERT_EQ(names.size(), 404u);
    // Kind 0 is left for codes found in none of the seven lists.
    std::vector<int> kinds(AnimCodes::kCount, 0);
    for (int kind = 1; kind <= 7; ++kind)
    {
        for (const int code : CodeLists::Codes(lists.lists["anim.kind." + std::to_string(kind)]))
        {
            kinds[code] = kind;
        }
    }
    const auto fallback = CodeLists::Mapping(lists.lists["anim.fallback"], ';');
    const auto base = CodeLists::Mapping(lists.lists["anim.base"], ';');
    // This list parts its entries with commas, unlike the two above.
    const auto water = CodeLists::Mapping(lists.lists["anim.towater"], ',');
    const auto loop = CodeLists::Codes(lists.lists["anim.loopsound"]);
    const auto turn = CodeLists::Codes(lists.lists["anim.turn"]);
    for (int32_t code = 0; code < AnimCodes::kCount; ++code)
    {
        SCOPED_TRACE(code);
        const auto anim = static_cast<AnimCode>(code);
        const auto name = names.find(code);
        EXPECT_EQ(std::string(AnimCodes::Name[code]), name == names.end() ? "" : name->second);
        EXPECT_EQ(AnimCodes::Kind[code], kinds[code]);
        // The defaults differ: without an entry the fallback is the fixed code 110, while the base
        // code and the water code are the code itself.
        EXPECT_EQ(AnimCodes::FallbackCode[code], fallback.contains(code) ? fallback.at(code) : 110);
        EXPECT_EQ(AnimCodes::BaseCode[code], base.contains(code) ? base.at(code) : code);
        EXPECT_EQ(AnimCodes::ToWaterCode(anim), water.contains(code) ? water.at(code) : code);
        // Asks for exactly one mention, so a code listed twice would be expected as false and show
        // up as a mismatch.
        EXPECT_EQ(AnimCodes::LoopSound[code], std::count(loop.begin(), loop.end(), code) == 1);
        EXPECT_EQ(AnimCodes::TurnFlags[code], std::count(turn.begin(), turn.end(), code) == 1);
        // Every named code has its keys; a nameless one none.
        EXPECT_EQ(AnimCodes::MoveKey[code] != 0, name != names.end());
        // A run key needs a name and kind 2 together, since its text is made from the name.
        EXPECT_EQ(AnimCodes::TimeFromRunKey[code] != 0, name != names.end() && kinds[code] == 2);
    }
}

TEST_F(CodeTables, NameMapsFindTheirCodes)
{
    // Names shared, replaced and added by the animation name map.
    const std::pair<const char*, AnimCode> animations[] = {
        {"stand", ANIM_STAND},
        {"leavehorseright", AnimCode(453)},
        {"ridetalk", AnimCode(387)},
        {"embark", AnimCode(347)},
        {"enterembark", AnimCode(490)},
        {"drivenarcotized", AnimCode(490)},
        {"ridefeed", ANIM_NONE},
        {"Stand", ANIM_NONE},
        {"", ANIM_NONE},
    };
    for (const auto& [name, code] : animations)
    {
        // The lookup is by exact spelling, so "Stand" finds nothing. Two names may lead to one
        // code, as both names of 490 do.
        EXPECT_EQ(AnimCodes::FindCode(name), code) << name;
    }
    EXPECT_EQ(ANIM_LEAVEHORSERIGHT, 453);
    EXPECT_EQ(ANIM_RIDETALK, 387);
    // Keys come from a code's own name, not from the name map: 387 is found as "ridetalk", yet its
    // key is built from "ridefeed", which the map no longer finds.
    EXPECT_EQ(KeyName(AnimCodes::MoveKey[387]), "moveridefeed");
    // Equal key texts are interned as one key, so two codes with the same name share it.
    EXPECT_EQ(AnimCodes::MoveKey[452], AnimCodes::MoveKey[453]);
    // "embark" leads to 347 through the map alone; the code has no name of its own and therefore
    // no key.
    EXPECT_EQ(AnimCodes::MoveKey[347], 0u);

    NeedCode need = NEED_NONE;
    ASSERT_TRUE(NeedCodes::FindCode("feedgrain", need));
    EXPECT_EQ(need, 47);
    EXPECT_EQ(NEED_FEEDGRAIN, 47);
    EXPECT_FALSE(NeedCodes::FindCode("feedflesh", need));
    EXPECT_EQ(NeedCodes::NameMap.size(), 116u);
    EXPECT_EQ(GetNeedName(NEED_WATER), "water");
    EXPECT_EQ(GetNeedName(NeedCode(48)), "");
}

TEST_F(CodeTables, NeedKeysAreInternedFromTheNames)
{
    EXPECT_EQ(KeyName(NeedCodes::NeedKey[NEED_RUN]), "needrun");
    EXPECT_EQ(KeyName(NeedCodes::SatKey[NEED_WATER]), "satwater");
    EXPECT_EQ(KeyName(NeedCodes::ListValueKey[NEED_FRUIT]), "listfruitvalue");
    EXPECT_EQ(KeyName(NeedCodes::ListPosKey[NEED_FRUIT]), "listfruitpos");
    EXPECT_EQ(KeyName(NeedCodes::IndicationIncreaseKey[NEED_RUN]),
              "indicationsatisfactionincreaserun");
    // Code 0 and the nameless codes share the bare keys.
    const std::pair<const std::vector<HashKey>*, const char*> bare[] = {
        {&NeedCodes::NeedKey, "need"},   {&NeedCodes::SatKey, "sat"},
        {&NeedCodes::UseKey, "use"},     {&NeedCodes::SpeedKey, "speed"},
        {&NeedCodes::OfferKey, "offer"}, {&NeedCodes::ProdKey, "prod"},
        {&NeedCodes::PosKey, "pos"},
    };
    for (const auto& [family, text] : bare)
    {
        EXPECT_EQ(KeyName((*family)[0]), text);
        // Without a name only the prefix is left, and interning makes one key of these equal
        // texts.
        EXPECT_EQ((*family)[0], (*family)[48]);
        EXPECT_EQ((*family)[0], (*family)[499]);
    }
    // A nameless code still gets the bare list keys, whereas a named need that is not a list need,
    // such as NEED_REST below, gets 0.
    EXPECT_EQ(KeyName(NeedCodes::ListKey[48]), "list");
    EXPECT_EQ(KeyName(NeedCodes::ListValueKey[49]), "listvalue");
    EXPECT_EQ(KeyName(NeedCodes::ListPosKey[49]), "listpos");
    // Only list needs have list keys; only named needs the sound and indication keys.
    EXPECT_EQ(NeedCodes::ListKey[NEED_REST], 0u);
    EXPECT_EQ(NeedCodes::SoundSatisfiedKey[48], 0u);
    EXPECT_TRUE(NeedCodes::IsFlagSet(NEED_ENTERTAINMENT));
    EXPECT_FALSE(NeedCodes::IsFlagSet(NEED_PREEN));

    // The way back from a shared key is not unique: codes 0, 48 and 499 all hold "sat", and the
    // lookup answers with 499.
    EXPECT_EQ(NeedCodes::SatKeyCode(HashKeyCache::LookupOrAdd("sat")), 499);
    EXPECT_EQ(NeedCodes::SatKeyCode(NeedCodes::SatKey[NEED_RIDE]), NEED_RIDE);
    // Only satisfaction keys are known to this lookup; the same need's other key gives NEED_NONE.
    EXPECT_EQ(NeedCodes::SatKeyCode(NeedCodes::NeedKey[NEED_RIDE]), NEED_NONE);
    EXPECT_EQ(MakeListPosName(NEED_SWIM), "listswimpos");
    EXPECT_EQ(MakeOfferName(NeedCode(48)), "offer");
}

TEST_F(CodeTables, AnimationKeysAndQueries)
{
    // The text is "time", the name moved from, "2" and the name moved to. A table "to stand"
    // therefore puts the code's name first, and a table "from" puts it last.
    EXPECT_EQ(KeyName(AnimCodes::TimeToStandKey[ANIM_WALK]), "timewalk2stand");
    EXPECT_EQ(KeyName(AnimCodes::TimeFromWaterStandKey[ANIM_SWIM]), "timewstand2swim");
    EXPECT_EQ(KeyName(AnimCodes::TimeFromRunKey[ANIM_WALK]), "timerun2walk");
    EXPECT_EQ(KeyName(AnimCodes::DistanceToWaterStandKey[ANIM_SWIM]), "distanceswim2wstand");
    // Key 0 means none. Counting the others catches a table filled for too many codes, which the
    // single checks would miss.
    EXPECT_EQ(std::count_if(AnimCodes::TimeToRunKey.begin(), AnimCodes::TimeToRunKey.end(),
                            [](HashKey key) { return key != 0; }),
              26);

    EXPECT_EQ(AnimCodes::FallbackCode[ANIM_DEAD], ANIM_DEAD);
    EXPECT_EQ(AnimCodes::FallbackCode[0], ANIM_STAND);
    EXPECT_EQ(AnimCodes::FallbackCode[ANIM_SICKENMOUNTED], ANIM_SICKEN);
    EXPECT_EQ(AnimCodes::BaseCode[ANIM_SMILINGMOUNTED], ANIM_TALK);
    // A code that is already a water animation maps to itself, so converting twice changes nothing
    // here.
    EXPECT_EQ(AnimCodes::ToWaterCode(ANIM_WSTAND), ANIM_WSTAND);
    EXPECT_EQ(AnimCodes::ToWaterCode(ANIM_RUN), ANIM_SWIM);
    EXPECT_FALSE(AnimCodes::IsSeatedAnim(AnimCode(700)));
    EXPECT_TRUE(AnimCodes::IsSeatedAnim(ANIM_SIT));
    EXPECT_TRUE(AnimCodes::IsWaterAnim(ANIM_DIVE));
    EXPECT_FALSE(AnimCodes::IsWaterAnim(ANIM_FLY));
    EXPECT_TRUE(AnimCodes::IsLandAnim(ANIM_SIT));
    EXPECT_FALSE(AnimCodes::IsLandAnim(ANIM_JUMPUP));
    EXPECT_TRUE(AnimCodes::IsEnterLeaveAnim(ANIM_JUMP));
    // 489 and 490 are neighbours on either side of the limit, although the name map finds 490
    // under "enterembark".
    EXPECT_TRUE(AnimCodes::IsEnterLeaveAnim(AnimCode(489)));
    EXPECT_FALSE(AnimCodes::IsEnterLeaveAnim(AnimCode(490)));
    EXPECT_TRUE(AnimCodes::IsRideTrickAnim(AnimCode(398)));
    EXPECT_FALSE(AnimCodes::IsRideTrickAnim(AnimCode(387)));

    using T = AnimCodes::Transition;
    // The mode depends on the direction as well as on the code: sitting has mode 0 from standing
    // but 3 back to it.
    const std::tuple<T, AnimCode, int32_t> modes[] = {
        {AnimCodes::transFromStand, ANIM_WALK, 1},    {AnimCodes::transFromStand, ANIM_SIT, 0},
        {AnimCodes::transToStand, ANIM_STAGGER, 0},   {AnimCodes::transToStand, ANIM_WALKUP, 1},
        {AnimCodes::transToStand, ANIM_SIT, 3},       {AnimCodes::transToWaterStand, ANIM_SWIM, 1},
        {AnimCodes::transToWaterStand, ANIM_DIVE, 3}, {AnimCodes::transToFlyStand, ANIM_FLY, 0},
        {AnimCodes::transFromRun, ANIM_WALK, 1},      {AnimCodes::transToRun, ANIM_RUN, 0},
    };
    for (const auto& [table, code, mode] : modes)
    {
        EXPECT_EQ(AnimCodes::TransitionMode[table][code], mode) << table << " " << code;
    }
}

TEST_F(CodeTables, ReleaseEmptiesEveryTable)
{
    AnimCodes::Release();
    NeedCodes::Release();
    EXPECT_TRUE(AnimCodes::Name.empty());
    EXPECT_TRUE(AnimCodes::TriggerKey.empty());
    // With the tables empty the lookups must answer "none" and not index into them.
    EXPECT_EQ(AnimCodes::FindCode("stand"), ANIM_NONE);
    EXPECT_TRUE(NeedCodes::SatKey.empty());
    EXPECT_EQ(NeedCodes::SatKeyCode(HashKeyCache::LookupOrAdd("sat")), NEED_NONE);
    EXPECT_FALSE(NeedCodes::ListFlags.any());
    // Building again gives the same keys: the texts are interned once.
    const HashKey before = HashKeyCache::LookupOrAdd("timewalk2stand");
    // Only the animation tables are built again, so nothing after this line may read the need
    // tables.
    AnimCodes::Build();
    EXPECT_EQ(AnimCodes::TimeToStandKey[ANIM_WALK], before);
}

TEST_F(CodeTables, SchemaViewAnswersFromTheNeedTable)
{
    // The view is made without arguments and answers from the static tables, so its results are
    // compared with them directly.
    const NeedCodeTableView view;
    EXPECT_EQ(view.Name(NEED_MONEY), "money");
    EXPECT_EQ(view.Name(48), "");
    EXPECT_EQ(view.NeedKey(NEED_MONEY), NeedCodes::NeedKey[NEED_MONEY]);
    EXPECT_EQ(view.InitialSatisfaction(NEED_ENERGY), 0.0f);
    EXPECT_EQ(view.InitialSatisfaction(NEED_TOILET), 0.85f);
    EXPECT_TRUE(view.IsListNeed(NEED_SYMPATHY));
    EXPECT_FALSE(view.IsListNeed(NEED_ENDURANCE));
}
