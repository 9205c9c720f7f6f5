#pragma once
// One row of the news list: a message's text over its background, with a
// marker while it is the selected one. A press or double click selects it.

#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"

class GuiNewsList;

class GuiNewsListEntry final : public GuiAppContainer
{
public:
    explicit GuiNewsListEntry(GuiNewsList* list);

    bool Init() override;
    void CreateShowControllers() override {}
    void OnClick();
    void SetMarked(bool marked);

    int32_t messageId = 0;

    gui::Text* GetNewsText() const { return m_news; }
    gui::Button* GetHitButton() const { return m_hitButton; }
    gui::Picture* GetMarker() const { return m_marker; }

private:
    GuiNewsList* m_list;
    gui::Text* m_news = nullptr;
    gui::Picture* m_background = nullptr;
    gui::Picture* m_marker = nullptr;
    gui::Button* m_hitButton = nullptr;
};
