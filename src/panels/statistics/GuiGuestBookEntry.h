#pragma once
// One entry of the guest book page: a screen over its own layer with the
// author's name, the message and two bars, the author's satisfaction and
// level. The page keeps its entries and fills them anew on every refresh.

#include "gui/WidgetsFwd.h"
#include "panels/statistics/GuiStatistics.h"

class GuiStatistics::guiGuestBookEntry_t : public GuiAppContainer
{
public:
    guiGuestBookEntry_t();

    bool Init() override;

    void SetAuthor(const WString& author);
    WString GetAuthor() const { return m_author; }
    void SetMessage(const WString& message);
    // The bars show the values clamped to 0 … 1.
    void SetValues(float satisfaction, float level);
    void SetBackgroundVisible(bool visible);

    float GetSatisfaction() const { return m_satisfaction; }
    float GetLevel() const { return m_level; }
    gui::LifeBar* GetSatisfactionBar() const { return m_satisfactionBar; }
    gui::LifeBar* GetLevelBar() const { return m_levelBar; }
    gui::Text* GetMessageText() const { return m_message; }
    gui::Picture* GetBackground() const { return m_background; }

private:
    gui::Picture* m_background = nullptr;
    gui::Text* m_message = nullptr;
    gui::Text* m_authorText = nullptr;
    gui::LifeBar* m_satisfactionBar = nullptr;
    gui::LifeBar* m_levelBar = nullptr;
    WString m_author;
    float m_satisfaction = 0.0f;
    float m_level = 0.0f;
};
