/*
 * Gathers what successive views of the screens show into one record. Visit collects the layout
 * names of a view, and Check runs the layout checks on top, letting through only the findings
 * AddFinding has not met before. Unvisited and Summary then measure the collected names against a
 * list of shipped layouts that the caller passes in.
 */
#include "app/script/WalkRecord.h"

#include "app/script/LayoutCheck.h"

#include <algorithm>

namespace {
// Layouts loaded as tables of something else than a screen: never drawn.
constexpr std::u16string_view kNoScreens[] = {
    // The sizes of the game's icons, read from a layout's rectangles.
    u"iconsize",
};
} // namespace

void WalkRecord::Visit(const std::vector<ShownWidget>& widgets)
{
    for (const ShownWidget& widget : widgets)
    {
        // A layout counts once a widget below a screen carries it; a screen entry alone, whose
        // parent is -1, does not mark its layout as visited.
        if (!widget.layout.empty() && widget.parent >= 0)
        {
            m_visited.insert(widget.layout);
        }
    }
}

std::vector<std::string> WalkRecord::Check(const std::vector<ShownWidget>& widgets)
{
    Visit(widgets);
    std::vector<std::string> found;
    for (std::string& finding : LayoutCheck::Check(widgets))
    {
        if (AddFinding(finding))
        {
            found.push_back(std::move(finding));
        }
    }
    return found;
}

bool WalkRecord::AddFinding(const std::string& finding)
{
    if (!m_known.insert(finding).second)
    {
        return false;
    }
    m_findings.push_back(finding);
    return true;
}

void WalkRecord::CountPresses(uint32_t pressed, uint32_t effects)
{
    m_pressed += pressed;
    m_effects += effects;
}

std::vector<WString> WalkRecord::Unvisited(const std::vector<WString>& shipped) const
{
    std::vector<WString> unvisited;
    std::ranges::copy_if(shipped, std::back_inserter(unvisited), [this](const WString& layout) {
        return !m_visited.contains(layout) &&
               std::ranges::find(kNoScreens, layout) == std::end(kNoScreens);
    });
    return unvisited;
}

std::string WalkRecord::Summary(const std::vector<WString>& shipped) const
{
    // With 10 layouts shipped, one of them iconsize, screens is 9; with 4 unvisited the line says
    // 5 of 9. Unvisited leaves out the same names, so the subtraction cannot wrap.
    const size_t screens =
        shipped.size() - std::ranges::count_if(shipped, [](const WString& layout) {
            return std::ranges::find(kNoScreens, layout) != std::end(kNoScreens);
        });
    return "layouts visited " + std::to_string(screens - Unvisited(shipped).size()) + " of " +
           std::to_string(screens) + " shipped, buttons pressed " + std::to_string(m_pressed) +
           ", effects seen " + std::to_string(m_effects) + ", findings " +
           std::to_string(m_findings.size());
}
