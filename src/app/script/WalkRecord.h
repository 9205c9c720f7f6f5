#pragma once
// What the walks of a script found: the layouts their screens showed, the
// buttons pressed and the effects seen, and each finding once, in the order
// found.

#include "app/script/ShownWidget.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class WalkRecord
{
public:
    // Notes the layouts the view shows.
    void Visit(const std::vector<ShownWidget>& widgets);
    // Notes the layouts the view shows and checks its layout; returns the findings
    // not made before.
    std::vector<std::string> Check(const std::vector<ShownWidget>& widgets);
    // Adds a finding; false when it was made before.
    bool AddFinding(const std::string& finding);
    void CountPresses(uint32_t pressed, uint32_t effects);

    // The shipped layouts of screens that no view showed.
    std::vector<WString> Unvisited(const std::vector<WString>& shipped) const;
    // "layouts visited V of S shipped, buttons pressed P, effects seen E, findings F".
    std::string Summary(const std::vector<WString>& shipped) const;
    const std::vector<std::string>& GetFindings() const { return m_findings; }

private:
    std::set<WString> m_visited;
    std::set<std::string> m_known;
    std::vector<std::string> m_findings;
    uint32_t m_pressed = 0;
    uint32_t m_effects = 0;
};
