#include "game/quests/ShowNoticeWithValues.h"
#include "core/LanguageImpl.h"
#include "park/ui/NoticeData.h"
#include "park/ui/NoticeLink.h"
#include "platform/win32/Utf.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {
class QueuedValueNotices : public NoticeLink
{
public:
    std::vector<NoticeData> queued;
    void ShowNotice(const NoticeData&) override {}
    void QueueNotice(const NoticeData& notice) override { queued.push_back(notice); }
    bool IsShowing(std::string_view) const override { return false; }
    void CloseNotice(std::string_view) override {}
    void ClearNotices() override {}
};

std::string NoticeTextFile(std::string_view rows)
{
    // The file starts with the byte order mark FF FE of little-endian UTF-16, so the low byte of
    // each unit is written first: 'A' becomes 41 00.
    std::string bytes = "\xFF\xFE";
    for (const char16_t c : platform::Utf8ToUtf16(
             std::string("folder\tlabel\ttextual\thint\taudio\n") + std::string(rows)))
    {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

TEST(ShowNoticeWithValuesTest, FillsTwoPlaceholdersOfTheMessageTextAndQueues)
{
    TempFolder folder;
    folder.Write(
        "texts/en.txt",
        NoticeTextFile("message\treplayinfo\t<value> switches, <value> leaves, <value>\t\t\n"
                       "global\treplayinfo\tWrong section\t\t\n"));
    ASSERT_TRUE(LANGUAGE().Load(u"en", {folder.Wide("texts")}, false));
    // Starting in the other section, whose row has the same label, shows that the call itself
    // switches to "message".
    LANGUAGE().SelectFolder(u"global");
    NoticeData notice("replayinfo");
    notice.caption = u"caption";
    QueuedValueNotices popup;
    ShowNoticeWithValues(popup, notice, u"Space", u"Esc");
    ASSERT_EQ(popup.queued.size(), 1u);
    EXPECT_EQ(popup.queued[0].text, u"Space switches, Esc leaves, <value>");
    EXPECT_EQ(popup.queued[0].caption, u"caption");
    EXPECT_EQ(LANGUAGE().GetCurrentFolderName(), u"message");
    Singleton<LanguageImpl>::Destroy();
}
} // namespace
