#include "app/script/WalkRecord.h"

#include "app/script/LayoutCheck.h"

#include <algorithm>

std::vector<std::string> WalkRecord::Check(const std::vector<ShownWidget>& widgets)
{
    for (const ShownWidget& widget : widgets)
    {
        if (!widget.layout.empty() && (widget.parent >= 0 || widget.open))
        {
            m_visited.insert(widget.layout);
        }
    }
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
    std::ranges::copy_if(shipped, std::back_inserter(unvisited),
                         [this](const WString& layout) { return !m_visited.contains(layout); });
    return unvisited;
}

std::string WalkRecord::Summary(const std::vector<WString>& shipped) const
{
    return "layouts visited " + std::to_string(shipped.size() - Unvisited(shipped).size()) +
           " of " + std::to_string(shipped.size()) + " shipped, buttons pressed " +
           std::to_string(m_pressed) + ", effects seen " + std::to_string(m_effects) +
           ", findings " + std::to_string(m_findings.size());
}
