/*
 * Checks the map that holds the entries of one tree level against a std::map filled with the same
 * names. It must find names exactly, keep entries at fixed addresses while it grows, and walk them
 * in byte order whatever the order of insertion. A counting memory resource shows that destruction
 * and clearing give everything back. The last test looks at the same order through the text of a
 * whole tree.
 */
#include "core/xml/XML.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory_resource>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// Counts what is taken from it and not yet given back.
class CountingResource : public std::pmr::memory_resource
{
public:
    size_t outstanding = 0;

private:
    void* do_allocate(size_t bytes, size_t alignment) override
    {
        ++outstanding;
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* memory, size_t bytes, size_t alignment) override
    {
        --outstanding;
        std::pmr::new_delete_resource()->deallocate(memory, bytes, alignment);
    }
    // Memory may go back only to a resource that compares equal, so identity keeps two counters
    // from mixing.
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override
    {
        return this == &other;
    }
};

// Names that share prefixes and differ in length and case, in a shuffled order.
std::vector<String> ShuffledNames(size_t count)
{
    // Every third name has a capital, as in F0, f1, f2, F3, so byte order puts all capitals before
    // the small letters. The fixed seed repeats the same shuffle on each run, and the empty name
    // counts as a valid key.
    std::vector<String> names;
    for (size_t i = 0; i < count; ++i)
    {
        names.push_back((i % 3 == 0 ? "F" : "f") + String(std::to_string(i)));
    }
    names.push_back("");
    names.push_back("f");
    std::shuffle(names.begin(), names.end(), std::mt19937(7));
    return names;
}
} // namespace

TEST(XMLEntryMap, FindsEveryNameAndWalksThemInByteOrder)
{
    CountingResource memory;
    {
        XMLEntryMap entries(&memory);
        std::map<String, XMLEntry*> expected;
        for (const String& name : ShuffledNames(3000))
        {
            const auto [position, added] = entries.try_emplace(name);
            ASSERT_TRUE(added) << name;
            position->second.type = int32_t(expected.size());
            // Keeps the address of each entry, to be compared once all the names are in.
            expected[name] = &position->second;
        }
        ASSERT_EQ(entries.size(), expected.size());
        // Entries stay where they were made while the table grew around them.
        for (const auto& [name, entry] : expected)
        {
            ASSERT_EQ(&entries.at(name), entry) << name;
            ASSERT_EQ(entries.count(name), 1u) << name;
        }
        // 13 is not divisible by 3, so the name has a small f. A repeated insert returns the
        // existing entry and adds nothing.
        const auto again = entries.try_emplace("f13");
        EXPECT_FALSE(again.second);
        EXPECT_EQ(&again.first->second, expected["f13"]);
        EXPECT_EQ(&entries["f13"], expected["f13"]);

        std::vector<String> walked;
        for (const auto& [name, entry] : entries)
        {
            walked.push_back(name);
        }
        std::vector<String> sorted;
        for (const auto& [name, entry] : expected)
        {
            sorted.push_back(name);
        }
        EXPECT_EQ(walked, sorted);

        // A found entry steps on to the next name in order.
        auto found = entries.find("f13");
        ASSERT_NE(found, entries.end());
        ++found;
        EXPECT_EQ(found->first, std::next(expected.find("f13"))->first);

        // Added names show up in the next walk.
        entries["a"].type = -1;
        EXPECT_EQ(entries.begin()->first, "");
        // The new "a" sorts after all the capitals, so the empty name and F0 still lead the walk.
        EXPECT_EQ((++entries.begin())->first, "F0");
        EXPECT_EQ(entries.find("a")->second.type, -1);
    }
    EXPECT_EQ(memory.outstanding, 0u) << "every entry and table is given back";
}

TEST(XMLEntryMap, MissingNamesAndClearing)
{
    // Declared before the map, so that it is destroyed later and can still take the map's memory
    // back.
    CountingResource memory;
    XMLEntryMap entries(&memory);
    EXPECT_EQ(entries.find("x"), entries.end());
    EXPECT_EQ(entries.begin(), entries.end());
    EXPECT_EQ(entries.count("x"), 0u);
    EXPECT_THROW(entries.at("x"), std::out_of_range);

    // Both values own heap memory that the counter does not see, so clearing has to destroy the
    // entries and not just return their storage.
    entries["x"].data.emplace<std::vector<int32_t>>(100, 5);
    entries["y"].data.emplace<String>("a text too long for a short string");
    EXPECT_EQ(entries.find("X"), entries.end()) << "names are compared exactly";
    // The key is two characters, x and a zero byte. A comparison that stopped at the zero would
    // wrongly match "x".
    EXPECT_EQ(entries.count(std::string_view("x\0", 2)), 0u);
    entries.clear();
    EXPECT_EQ(memory.outstanding, 0u) << "a cleared map holds nothing of its resource";
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(entries.find("x"), entries.end());
    EXPECT_EQ(entries.begin(), entries.end());
    entries["z"];
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.begin()->first, "z");
}

TEST(XMLEntryMap, TreeSaveWritesEachLevelInNameOrderAndEmptiesTheTree)
{
    XML tree;
    XMLLevel* outer = tree.AddChild("zone", nullptr);
    tree.SetValue("z", int32_t(1), outer);
    XMLLevel* inner = tree.AddChild("b", outer);
    tree.SetValue("y", true, inner);
    tree.SetValue("a", String("x"), inner);
    tree.SetValue("a", 0.5f, outer);
    tree.SetValue("Z", int16_t(2), nullptr);
    EXPECT_EQ(tree.WriteText(), "<Z.s>2</Z.s>\n<zone>\n <a.f>0.5</a.f>\n <b>\n  <a.st>x</a.st>\n"
                                "  <y.b>1</y.b>\n </b>\n <z.l>1</z.l>\n</zone>\n");
    // Writing the text uses the tree up, so a caller cannot write the same content twice.
    EXPECT_TRUE(tree.Root().entries.empty());
}
