#pragma once
// The notice pop-up: queues the notices of the park, shows one at a time with
// the text, colour, font, icon, display time and spoken text of its key, and
// closes after the display time or on a click. Notices of a key without a
// setting are logged and dropped, so the ones behind them still show.

#include "gui/WidgetsFwd.h"
#include "park/ui/NoticeData.h"
#include "park/ui/NoticeLink.h"
#include "screens/GuiAppContainer.h"

#include <deque>

class GuiTexture;

class GuiNotice : public GuiAppContainer, public NoticeLink
{
public:
    GuiNotice();

    using gui::Container::IsShowing;
    bool Init() override;
    void CreateShowControllers() override;
    void Hide() override;
    void Update() override;

    virtual void ShowNextNotice();
    void QueueNotice(const NoticeData& notice) override;

    void ShowNotice(const NoticeData& notice) override;
    bool IsShowing(std::string_view key) const override;
    void CloseNotice(std::string_view key) override;
    void ClearNotices() override;

    const String& GetCurrentKey() const { return m_currentKey; }
    size_t GetQueueSize() const { return m_queue.size(); }
    uint16_t GetDisplayTicks() const { return m_displayTicks; }
    bool IsAutoClose() const { return m_autoClose; }

private:
    // Drops the current notice and shows the next one, when the key had no setting.
    bool Present(const NoticeData& notice);
    void ShowIcon(const NoticeData& notice);
    void Speak(const String& key);
    void StopOwnVoice();

    std::deque<NoticeData> m_queue;
    bool m_speaking = false;
    String m_currentKey;
    bool m_autoClose = false;
    int32_t m_tickCount = 0;
    uint16_t m_displayTicks = 0;
    gui::Picture* m_background = nullptr;
    gui::Picture* m_icon = nullptr;
    GuiTexture* m_defaultIcon = nullptr;
    gui::Text* m_text = nullptr;
    gui::Text* m_smallText = nullptr;
    gui::Button* m_exit = nullptr;
    float m_defaultFractionX = 1.0f;
    float m_defaultFractionY = 1.0f;
};
