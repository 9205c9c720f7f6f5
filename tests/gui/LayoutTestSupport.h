#pragma once
// A GUI fixture with layout files: a temporary data root that is the GUI file
// index and the cast folder, hooks that report a 1024 x 768 screen, and a
// writer of UTF-16 "|" tables.

#include "GuiTestSupport.h"
#include "core/LanguageImpl.h"
#include "core/files/FileIndex.h"
#include "gui/IGuiApplication.h"
#include "platform/win32/Utf.h"
#include "support/CapturedLog.h"
#include "support/FixtureRecords.h"
#include "support/TempFolder.h"

#include <string>

namespace guitest {

class FakeGuiApplication final : public gui::IGuiApplication
{
public:
    FakeGuiApplication() { Install(this); }
    ~FakeGuiApplication() override { Install(nullptr); }

    int32_t GetScreenWidth() const override { return width; }
    int32_t GetScreenHeight() const override { return height; }
    const FileIndex& GetFileIndex() const override { return index; }
    const WStringList& GetCastFolders() const override { return castFolders; }

    int32_t width = 1024;
    int32_t height = 768;
    FileIndex index;
    WStringList castFolders;
};

// The table text as a UTF-16 little-endian file with its byte order mark.
inline std::string Utf16File(std::string_view text)
{
    std::string bytes = "\xFF\xFE";
    for (const char16_t c : platform::Utf8ToUtf16(text))
    {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

class LayoutTest : public GuiTest
{
protected:
    TempFolder data;
    FakeGuiApplication application;
    CapturedLog log;

    void SetUp() override
    {
        GuiTest::SetUp();
        application.castFolders = {data.Wide("cast")};
        UseFixtureRecords();
    }

    // Writes layouts\<layer>.txt and indexes the folder.
    WString WriteLayout(const std::string& layer, std::string_view table,
                        const std::string& folder = "layouts")
    {
        data.Write(folder + "/" + layer + ".txt", Utf16File(table));
        application.index.m_roots.push_back(data.Wide(folder));
        application.index.Rebuild();
        return data.Wide(folder + "/" + layer + ".txt");
    }
    // Loads the text database from TAB-separated rows "folder, label, textual, hint, audio";
    // with showMissing, as the developer game does, a missing text comes out marked.
    void WriteTexts(std::string_view rows, bool showMissing = false)
    {
        data.Write("texts/en.txt", Utf16File(std::string("folder\tlabel\ttextual\thint\taudio\n") +
                                             std::string(rows)));
        ASSERT_TRUE(LANGUAGE().Load(u"en", {data.Wide("texts")}, showMissing));
    }
    void TearDown() override
    {
        Singleton<LanguageImpl>::Destroy();
        GuiTest::TearDown();
    }
    // A 4 x 4 texture file that the texture fake loads under its program path.
    void WriteTexture(const std::string& relative)
    {
        data.Write(relative, "tex");
        textures.AddFile(std::u16string(data.Wide(relative)), 4, 4);
    }
};

} // namespace guitest
