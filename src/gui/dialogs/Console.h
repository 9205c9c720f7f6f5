#pragma once
// The program's log lines on screen: a scrollable text of numbered lines, at
// most maxLines kept, scrolled to the newest. Lines that arrive while the
// console is hidden are shown the next time it shows. It serves the park's
// console link, one line per message.

#include "gui/widgets/ScrollableContainer.h"
#include "park/ui/GuiConsole.h"

#include <deque>

namespace gui {

class Picture;
class Text;

class Console final : public ScrollableContainer, public GuiConsole
{
public:
    Console();

    void SetUpText();
    void SetBackground(Picture* picture);
    void Append(std::u16string_view text) { m_currentLine += text; }
    void EndLine();
    void StartLine();
    void RebuildText();
    void Show() override;
    void AddLine(const WString& text) override;
    void ToggleShown() override;

    Text* GetTextWidget() const { return m_text; }
    const std::deque<WString>& GetLines() const { return m_lines; }

    int32_t maxLines = 20;

protected:
    void ChildRemoved(const Component* child) override;

private:
    Text* m_text = nullptr;
    Picture* m_background = nullptr;
    bool m_dirty = false;
    WString m_currentLine;
    std::deque<WString> m_lines;
    int32_t m_lineNumber = 1;
};

} // namespace gui
