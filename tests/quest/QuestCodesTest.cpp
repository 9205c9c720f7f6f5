/*
 * Guards the tables that tie numeric codes to the keywords used in quest files, and the factory
 * lookups built on them. One test walks whole tables for size, duplicates, letter case and the
 * round trip between code and keyword; the other pins single pairs and the answers for unknown
 * input. Codes are unique within one table only: 101 is both an objective and a command.
 */
#include "quest/QuestCodes.h"
#include "quest/QuestFactory.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {
// The size is a template parameter because the three tables differ in length.
template <size_t N> void ExpectCleanTable(const std::array<QuestCode, N>& table, const char* name)
{
    std::set<int32_t> codes;
    std::set<std::string> keywords;
    for (const QuestCode& row : table)
    {
        // insert reports false in second when the value is already there, so a duplicate names
        // itself in the failure message.
        EXPECT_TRUE(codes.insert(row.code).second) << name << " code " << row.code;
        EXPECT_TRUE(keywords.insert(row.keyword).second) << name << " " << row.keyword;
        for (const char c : std::string(row.keyword))
        {
            // Lookups match letter case exactly and loaded files are lower-cased, so a keyword
            // with a capital could not be found from a file. The cast is needed because isupper is
            // undefined for negative char values.
            EXPECT_FALSE(std::isupper(static_cast<unsigned char>(c))) << name << " " << row.keyword;
        }
    }
}
} // namespace

TEST(QuestCodes, TablesHoldTheWholeVocabularyOnceEach)
{
    // The sizes are fixed numbers, so adding or removing a row means changing the count here too.
    EXPECT_EQ(kObjectiveCodes.size(), 75u);
    EXPECT_EQ(kCommandCodes.size(), 88u);
    EXPECT_EQ(kQuestKinds.size(), 8u);
    ExpectCleanTable(kObjectiveCodes, "objective");
    ExpectCleanTable(kCommandCodes, "command");
    ExpectCleanTable(kQuestKinds, "kind");
    // Every row reads back both ways.
    for (const QuestCode& row : kObjectiveCodes)
    {
        EXPECT_EQ(QuestFactory::GetObjectiveCode(row.keyword), row.code) << row.keyword;
        EXPECT_EQ(QuestFactory::GetObjectiveKeyword(row.code), row.keyword) << row.code;
    }
    for (const QuestCode& row : kCommandCodes)
    {
        EXPECT_EQ(QuestFactory::GetCommandCode(row.keyword), row.code) << row.keyword;
        EXPECT_EQ(QuestFactory::GetCommandKeyword(row.code), row.keyword) << row.code;
    }
}

TEST(QuestCodes, LookupsByCodeAndKeyword)
{
    struct Case
    {
        const char* table;
        int32_t code;
        const char* keyword;
    };
    // Codes without a row, such as objective 411, command 140 and kind 17, must read as "none".
    const Case cases[] = {
        {"objective", 425, "daychange"},
        {"objective", 411, "none"},
        {"objective", 427, "datereached"},
        {"objective", 430, "parksalevaluereached"},
        {"objective", 101, "presskey"},
        {"objective", 1101, "executecommands"},
        {"command", 101, "systemdeletequest"},
        {"command", 216, "setanimationobject"},
        {"command", 605, "setanimationavatar"},
        {"command", 1103, "setrandomdisease"},
        {"command", 140, "none"},
        {"kind", 1, "default"},
        {"kind", 16, "mission"},
        {"kind", 17, "none"},
    };
    for (const Case& c : cases)
    {
        const std::string table = c.table;
        // The last branch takes every table name other than "objective" and "command", so a
        // misspelt name in a row would be looked up as a quest kind.
        const String keyword = table == "objective" ? QuestFactory::GetObjectiveKeyword(c.code)
                               : table == "command" ? QuestFactory::GetCommandKeyword(c.code)
                                                    : QuestFactory::GetQuestKindKeyword(c.code);
        EXPECT_EQ(keyword, c.keyword) << c.table << " " << c.code;
    }
    // Keywords are matched exactly.
    EXPECT_EQ(QuestFactory::GetObjectiveCode("PressKey"), 0);
    // An unknown keyword gives 0. "missions" also rules out a match on the beginning of the word
    // alone.
    EXPECT_EQ(QuestFactory::GetQuestKindCode("Mission"), 0);
    EXPECT_EQ(QuestFactory::GetQuestKindCode("missions"), 0);
    EXPECT_EQ(QuestFactory::GetCommandCode(""), 0);
}
