/*
 * Tests the streaming writer on its own: each call adds text at once, and the result is read back
 * from disk after closing. The fixture opens the writer before each test, and Written both closes
 * it and returns the file, so it has to be the last step. Text goes to a temporary file first,
 * which takes the target's place on Close.
 */
#include "core/xml/XMLSave.h"
#include "core/StringConvert.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {
class XMLSaveFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = folder.Path() / "save.xml";
        // A failed assertion here makes GoogleTest skip the test body, so no test runs on a writer
        // that is not open.
        ASSERT_TRUE(writer.OpenFile(NarrowToWide(path.string())));
    }

    std::string Written()
    {
        EXPECT_TRUE(writer.Close());
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    TempFolder folder;
    std::filesystem::path path;
    // Declared last and so destroyed first, while the folder is still there.
    XMLSave writer;
};
} // namespace

TEST_F(XMLSaveFile, ContainerWithOneValue)
{
    EXPECT_TRUE(writer.OpenTag("game"));
    EXPECT_TRUE(writer.WriteTag("version", int32_t(3)));
    EXPECT_TRUE(writer.CloseTag());
    EXPECT_EQ(Written(), "<game>\n <version.l>3</version.l>\n</game>\n");
}

TEST_F(XMLSaveFile, VectorElementsOnOneLineClosedByTheNextElement)
{
    writer.OpenTag("a");
    EXPECT_TRUE(writer.OpenVectorTag<int32_t>("v"));
    EXPECT_TRUE(writer.WriteElement(int32_t(1)));
    EXPECT_TRUE(writer.WriteElement(int32_t(256)));
    // Opening b ends the vector v first, so its closing tag stands on the same line as its
    // elements.
    writer.OpenTag("b");
    writer.OpenVectorTag<bool>("empty");
    writer.CloseTag();
    writer.WriteTag("name", String("park entrance"));
    writer.WriteTag("wide", WString(u"Ab"));
    writer.OpenVectorTag<float>("last");
    writer.WriteElement(1.0f);
    // Close ends the open vector but not the open level a, so the text has no closing tag for it.
    // The float 1.0 is 0x3f800000, low byte first 0000803f.
    EXPECT_EQ(Written(), "<a>\n"
                         " <v.vl>0100000000010000</v.vl>\n"
                         " <b>\n"
                         "  <empty.vb></empty.vb>\n"
                         " </b>\n"
                         " <name.st>park%20entrance</name.st>\n"
                         " <wide.wst>41006200</wide.wst>\n"
                         " <last.vf>0000803f</last.vf>\n");
}

TEST_F(XMLSaveFile, WhatWritesNothing)
{
    EXPECT_TRUE(writer.CloseTag()) << "no tag open";
    EXPECT_FALSE(writer.WriteElement(int32_t(1))) << "no vector open";
    // In C++ char is a type distinct from both int8_t and uint8_t, so it matches neither of them.
    EXPECT_FALSE(writer.WriteTag("x", 'c')) << "plain char has no type";
    EXPECT_FALSE(writer.OpenVectorTag<long double>("x"));
    EXPECT_EQ(Written(), "");
}

TEST_F(XMLSaveFile, StringVectorsAreNotImplemented)
{
    CapturedLog log;
    writer.OpenVectorTag<String>("names");
    EXPECT_FALSE(writer.WriteElement(String("bob")));
    EXPECT_EQ(Written(), "<names.vst></names.vst>\n");
    EXPECT_EQ(log.errors, std::vector<std::string>{"Nicht implementiert!"});
}

TEST_F(XMLSaveFile, LongTextBypassesTheBufferInOrder)
{
    const std::string first(100, 'a');
    const std::string second(3000, 'b');
    // Exactly the buffer's size, the boundary between text that fits and text that does not. The
    // texts before and after it must still keep their order.
    const std::string exact(XMLSave::kBufferSize, 'c');
    EXPECT_TRUE(writer.Write(first));
    EXPECT_TRUE(writer.Write(second));
    EXPECT_TRUE(writer.Write(exact));
    EXPECT_TRUE(writer.Write("d"));
    EXPECT_EQ(Written(), first + second + exact + "d");
}

TEST_F(XMLSaveFile, FiftyOpenTagsIndentFiftySpaces)
{
    for (int i = 0; i < 50; ++i)
    {
        writer.OpenTag("t");
    }
    writer.WriteTag("x", true);
    const std::string text = Written();
    EXPECT_NE(text.find("\n" + std::string(50, ' ') + "<x.b>1</x.b>\n"), std::string::npos);
}

TEST_F(XMLSaveFile, TargetIsReplacedOnlyOnClose)
{
    // Ends the file opened by SetUp, so that the target can be filled with known old content.
    writer.Close();
    std::ofstream(path, std::ios::binary) << "old";
    ASSERT_TRUE(writer.OpenFile(NarrowToWide(path.string())));
    writer.WriteTag("x", int32_t(1));
    // Pushes the new text out of the buffer, so the check below shows that it went to the
    // temporary file and not to the target.
    writer.Flush();
    {
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
    }
    EXPECT_EQ(Written(), "<x.l>1</x.l>\n");
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

TEST(XMLSave, UnwritableTargetFailsToOpen)
{
    XMLSave writer;
    // The writer needs its file at once, so a bad path fails here and not on Close.
    EXPECT_FALSE(writer.OpenFile(u"/nonexistent-folder/save.xml"));
    EXPECT_TRUE(writer.Close());
}
