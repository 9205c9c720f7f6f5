/*
 * Sets and reads typed values in an XML document through XMLParameterAccess and checks the results
 * along with the console lines they log. Tags live in the entries of a level, where a null or
 * omitted level means the root. Each search also sets the current tag, which the tests use to
 * reach the entry behind a call.
 */
#include "objects/XMLParameterAccess.h"
#include "core/xml/XML.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {
constexpr char kMismatch[] = "given datatype doesn't match tag-type in xml file for #";

// Puts the name in place of the first # in the message. The message has to contain one: otherwise
// find returns npos and replace throws std::out_of_range.
std::string WithName(const char* message, const std::string& name)
{
    std::string text = message;
    text.replace(text.find('#'), 1, name);
    return text;
}

class XMLParameterAccessTest : public ::testing::Test
{
protected:
    // Members are built in this order: the log captures from before the document exists, and
    // access needs a finished document.
    CapturedLog log;
    XML document;
    XMLParameterAccess access{document};
};
} // namespace

// The types are compared, not the values: 42 would fit an int32_t, yet the read fails, logs a line
// and leaves the output at -1.
TEST_F(XMLParameterAccessTest, ValueIsReadOnlyAsItsOwnType)
{
    ASSERT_TRUE(access.SetValue<uint32_t>(nullptr, "visitors", 42u));
    int32_t asLong = -1;
    EXPECT_FALSE(access.GetValue("visitors", asLong));
    EXPECT_EQ(asLong, -1);
    EXPECT_EQ(log.console, (std::vector<std::string>{WithName(kMismatch, "visitors")}));

    uint32_t asULong = 0;
    EXPECT_TRUE(access.GetValue("visitors", asULong));
    EXPECT_EQ(asULong, 42u);
    EXPECT_EQ(log.console.size(), 1u);
}

TEST_F(XMLParameterAccessTest, QuietReadLogsNeitherMissingTagNorOtherType)
{
    access.SetValue<float>(nullptr, "speed", 1.5f);
    int32_t value = 7;
    // The third argument makes the read quiet. It only silences the log; the result is still false
    // and value stays 7.
    EXPECT_FALSE(access.GetValue("absent", value, true));
    EXPECT_FALSE(access.GetValue("speed", value, true));
    EXPECT_TRUE(log.console.empty());
    EXPECT_EQ(value, 7);

    EXPECT_FALSE(access.GetValue("absent", value));
    EXPECT_EQ(log.console, (std::vector<std::string>{"xml-tag absent not found"}));
}

// A change of type keeps the entry itself, so the pointer to it stays valid while its type and
// data change. Afterwards the value can no longer be read as the old type.
TEST_F(XMLParameterAccessTest, SettingAnotherTypeReplacesTheValueAndTheSameTypeOverwrites)
{
    access.SetValue<int32_t>(nullptr, "height", 12);
    XMLEntry* tag = access.GetCurrentTag();
    ASSERT_NE(tag, nullptr);

    EXPECT_TRUE(access.SetValue<float>(nullptr, "height", 2.5f));
    EXPECT_EQ(access.GetCurrentTag(), tag);
    EXPECT_EQ(tag->type, kXMLFloat);
    // The pointer is null unless the variant holds a float, so this also checks that the data
    // agrees with the type field.
    const float* stored = std::get_if<float>(&tag->data);
    ASSERT_NE(stored, nullptr);

    EXPECT_TRUE(access.SetValue<float>(nullptr, "height", 4.0f));
    EXPECT_EQ(std::get_if<float>(&tag->data), stored) << "overwritten in place";
    float height = 0.0f;
    EXPECT_TRUE(access.GetValue("height", height));
    EXPECT_FLOAT_EQ(height, 4.0f);
    int32_t asLong = 0;
    EXPECT_FALSE(access.GetValue("height", asLong, true));
}

TEST_F(XMLParameterAccessTest, ListTagIsNoSingleValue)
{
    XMLEntry* list = access.AddValueList<float>("speeds");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVector);
    EXPECT_EQ(list->type, kXMLFloat);
    std::get<std::vector<float>>(list->data) = {1.0f, 2.0f};

    float value = -1.0f;
    EXPECT_FALSE(access.GetValue("speeds", value));
    EXPECT_EQ(value, -1.0f);
    EXPECT_EQ(log.console, (std::vector<std::string>{WithName(kMismatch, "speeds")}));
    EXPECT_TRUE(list->isVector);
    EXPECT_EQ(std::get<std::vector<float>>(list->data), (std::vector<float>{1.0f, 2.0f}));

    // The same from a file: a list of longs read as one long.
    ASSERT_TRUE(document.LoadFromMemory("<ids.vl>0100000002000000</ids.vl>\n", u"ids.xml"));
    ASSERT_TRUE(document.Root().entries.at("ids").isVector);
    log.Clear();
    int32_t id = 9;
    EXPECT_FALSE(access.GetValue("ids", id));
    EXPECT_EQ(id, 9);
    EXPECT_EQ(log.console, (std::vector<std::string>{WithName(kMismatch, "ids")}));
}

// A null result means that no list was added, whether the element type is the same or another. The
// existing list keeps its content and can be reached as the current tag.
TEST_F(XMLParameterAccessTest, AddingAnExistingListKeepsItAndSaysSo)
{
    XMLEntry* list = access.AddValueList<uint32_t>("owners");
    ASSERT_NE(list, nullptr);
    std::get<std::vector<uint32_t>>(list->data).push_back(5u);

    EXPECT_EQ(access.AddValueList<uint32_t>("owners"), nullptr);
    EXPECT_EQ(access.AddValueList<float>("owners"), nullptr);
    EXPECT_EQ(log.console, (std::vector<std::string>{"xml-tag owners already exists",
                                                     "xml-tag owners already exists"}));
    EXPECT_EQ(std::get<std::vector<uint32_t>>(list->data), (std::vector<uint32_t>{5u}));
    EXPECT_EQ(access.GetCurrentTag(), list);
}

TEST_F(XMLParameterAccessTest, TypeWithoutTagTypeIsRefused)
{
    access.SetValue<int32_t>(nullptr, "count", 3);
    long long wide = 123;
    // An unsupported type is logged even in a quiet read. The message carries the value passed in,
    // here the 123 already in wide, while AddValueList has no value and reports the tag name.
    EXPECT_FALSE(access.GetValue("count", wide, true));
    EXPECT_FALSE(access.SetValue<long long>(nullptr, "other", 77));
    EXPECT_EQ(access.AddValueList<long long>("more"), nullptr);
    EXPECT_EQ(log.console, (std::vector<std::string>{"Unknown tag type for parameter: 123",
                                                     "Unknown tag type for parameter: 77",
                                                     "Unknown tag type for parameter: more"}));
    EXPECT_EQ(wide, 123);
    EXPECT_EQ(document.Root().entries.count("other"), 0u);
    EXPECT_EQ(document.Root().entries.count("more"), 0u);
}

// A search that finds nothing clears the current tag, as the read on the root level shows. A
// search that finds the tag sets it even if the type then does not match, so a non-null current
// tag does not mean that the read succeeded.
TEST_F(XMLParameterAccessTest, CurrentTagIsTheLastSearchedTagOnItsLevel)
{
    XMLLevel* level = document.AddChild("park", nullptr);
    ASSERT_NE(level, nullptr);
    access.SetValue<WString>(level, "name", WString(u"AB"));
    XMLEntry* name = access.GetCurrentTag();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(&level->entries.at("name"), name);

    WString read;
    EXPECT_FALSE(access.GetValue("name", read, true)) << "the root level has no such tag";
    EXPECT_EQ(access.GetCurrentTag(), nullptr);
    EXPECT_TRUE(access.GetValue("name", read, false, level));
    EXPECT_EQ(read, u"AB");
    EXPECT_EQ(access.GetCurrentTag(), name);

    int64_t big = 0;
    EXPECT_FALSE(access.GetValue("name", big, true, level));
    EXPECT_EQ(access.GetCurrentTag(), name) << "a mismatch still found the tag";
}
