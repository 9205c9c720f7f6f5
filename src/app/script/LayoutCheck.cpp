#include "app/script/LayoutCheck.h"

#include "platform/win32/Utf.h"

#include <algorithm>

namespace {
// Rounding of relative layouts may put an edge a pixel off.
constexpr int32_t kTolerance = 1;
// A font's line is taller than its letters: a text may reach a little above or below its
// widget without a letter cut off.
constexpr int32_t kLineTolerance = 4;
// Texts overlap when their drawn rectangles share more than this in both directions.
constexpr int32_t kOverlap = 2;

bool Inside(const ShownRect& inner, const ShownRect& outer)
{
    return inner.left >= outer.left - kTolerance && inner.top >= outer.top - kTolerance &&
           inner.right <= outer.right + kTolerance && inner.bottom <= outer.bottom + kTolerance;
}

bool Overlap(const ShownRect& a, const ShownRect& b)
{
    return std::min(a.right, b.right) - std::max(a.left, b.left) > kOverlap &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > kOverlap;
}

// How far the inner rectangle reaches past the outer one on each side, "left,top,right,bottom"
// in pixels; the same for each row of a list, so a fault of every row is one finding.
std::string Overhang(const ShownRect& inner, const ShownRect& outer)
{
    const auto past = [](int32_t distance) { return std::to_string(std::max(distance, 0)); };
    return past(outer.left - inner.left) + "," + past(outer.top - inner.top) + "," +
           past(inner.right - outer.right) + "," + past(inner.bottom - outer.bottom);
}

std::string Quoted(const WString& text)
{
    WString shown = text;
    std::replace(shown.begin(), shown.end(), u'\n', u' ');
    return "\"" + platform::Utf16ToUtf8(shown) + "\"";
}

bool HasText(const ShownWidget& widget)
{
    return widget.kind == ShownWidget::Kind::Text &&
           widget.text.find_first_not_of(u" \n") != WString::npos && !widget.textRect.IsEmpty();
}
} // namespace

std::string LayoutCheck::NameOf(const ShownWidget& widget)
{
    return platform::Utf16ToUtf8(widget.layout + u"/" + widget.name);
}

std::vector<std::string> LayoutCheck::Check(const std::vector<ShownWidget>& widgets)
{
    std::vector<std::string> findings;
    for (size_t index = 0; index < widgets.size(); ++index)
    {
        const ShownWidget& widget = widgets[index];
        CheckPlace(widgets, index, findings);
        CheckText(widget, findings);
        if (widget.key)
        {
            findings.push_back(NameOf(widget) + ": shows the text key " + Quoted(widget.text));
        }
        if (widget.blank)
        {
            findings.push_back(NameOf(widget) + ": the button shows neither an icon nor a caption");
        }
        if (widget.kind == ShownWidget::Kind::List)
        {
            CheckRows(widgets, index, findings);
        }
    }
    CheckOverlaps(widgets, findings);
    return findings;
}

void LayoutCheck::CheckPlace(const std::vector<ShownWidget>& widgets, size_t index,
                             std::vector<std::string>& findings)
{
    const ShownWidget& widget = widgets[index];
    if (widget.parent < 0)
    {
        return;
    }
    const ShownWidget& parent = widgets[static_cast<size_t>(widget.parent)];
    // A button's own face and caption have no names, and its hover look may enlarge
    // them; a scroll bar puts its arrows beside its track, and a list its bars beside
    // its rows.
    if ((parent.kind == ShownWidget::Kind::Button && widget.name.empty()) ||
        parent.kind == ShownWidget::Kind::ScrollBar || widget.kind == ShownWidget::Kind::ScrollBar)
    {
        return;
    }
    // A list clips its rows and scrolls them through its frame: rows lie across it
    // from top to bottom, but never beside it.
    const bool inside = parent.kind == ShownWidget::Kind::List
                            ? widget.rect.left >= parent.rect.left - kTolerance &&
                                  widget.rect.right <= parent.rect.right + kTolerance
                            : Inside(widget.rect, parent.rect);
    if (!widget.rect.IsEmpty() && !inside)
    {
        findings.push_back(NameOf(widget) + ": lies outside its parent " + NameOf(parent) + " by " +
                           Overhang(widget.rect, parent.rect) + " px");
    }
}

void LayoutCheck::CheckText(const ShownWidget& widget, std::vector<std::string>& findings)
{
    if (!HasText(widget))
    {
        return;
    }
    const WString& text = widget.text;
    if (widget.brokenWord)
    {
        findings.push_back(NameOf(widget) + ": the text " + Quoted(text) +
                           " is wrapped inside a word");
    }
    const ShownRect& needed = widget.textRect;
    const ShownRect& given = widget.rect;
    const bool fits =
        needed.left >= given.left - kTolerance && needed.right <= given.right + kTolerance &&
        needed.top >= given.top - kLineTolerance && needed.bottom <= given.bottom + kLineTolerance;
    if (!fits)
    {
        findings.push_back(NameOf(widget) + ": the text " + Quoted(text) +
                           " is cut off: it reaches past its widget by " + Overhang(needed, given) +
                           " px");
    }
}

void LayoutCheck::CheckOverlaps(const std::vector<ShownWidget>& widgets,
                                std::vector<std::string>& findings)
{
    // Texts of one screen: a screen in front may hide what lies behind it.
    std::vector<size_t> screens(widgets.size());
    for (size_t index = 0; index < widgets.size(); ++index)
    {
        const int32_t parent = widgets[index].parent;
        screens[index] = parent < 0 ? index : screens[static_cast<size_t>(parent)];
    }
    for (size_t first = 0; first < widgets.size(); ++first)
    {
        if (!HasText(widgets[first]))
        {
            continue;
        }
        for (size_t second = first + 1; second < widgets.size(); ++second)
        {
            if (screens[first] == screens[second] && HasText(widgets[second]) &&
                Overlap(widgets[first].textRect, widgets[second].textRect))
            {
                findings.push_back(NameOf(widgets[first]) + ": the text " +
                                   Quoted(widgets[first].text) + " is drawn over the text " +
                                   Quoted(widgets[second].text) + " of " + NameOf(widgets[second]));
            }
        }
    }
}

void LayoutCheck::CheckRows(const std::vector<ShownWidget>& widgets, size_t list,
                            std::vector<std::string>& findings)
{
    for (size_t index = list + 1; index < widgets.size(); ++index)
    {
        // A row is laid out by a layout of its own, or is a button without a name
        // (a file of the load window).
        const ShownWidget& row = widgets[index];
        const bool isRow = row.parent == static_cast<int32_t>(list) &&
                           (row.layout != widgets[list].layout ||
                            (row.kind == ShownWidget::Kind::Button && row.name.empty()));
        if (isRow && !ShowsText(widgets, index))
        {
            findings.push_back(NameOf(row) + ": the row of the list " + NameOf(widgets[list]) +
                               " shows no text");
        }
    }
}

bool LayoutCheck::ShowsText(const std::vector<ShownWidget>& widgets, size_t index)
{
    // Children follow their parent in the list: the widgets below it come next.
    std::vector<bool> below(widgets.size(), false);
    below[index] = true;
    for (size_t next = index + 1; next < widgets.size(); ++next)
    {
        const int32_t parent = widgets[next].parent;
        if (parent < static_cast<int32_t>(index) || !below[static_cast<size_t>(parent)])
        {
            continue;
        }
        below[next] = true;
        if (HasText(widgets[next]))
        {
            return true;
        }
    }
    return false;
}
