#pragma once
// Checks what a player sees of the open screens: every widget lies inside its
// parent, no two texts are drawn over each other, no caption is wrapped inside
// a word or cut off, no text key and no blank button shows, and every row of a
// list lies inside the list and shows a text.

#include "app/script/ShownWidget.h"

#include <string>
#include <vector>

class LayoutCheck
{
public:
    // The faults, one line each, "layout/name: what is wrong".
    static std::vector<std::string> Check(const std::vector<ShownWidget>& widgets);

    // "layout/name" of the widget, in UTF-8.
    static std::string NameOf(const ShownWidget& widget);

private:
    static void CheckPlace(const std::vector<ShownWidget>& widgets, size_t index,
                           std::vector<std::string>& findings);
    static void CheckText(const ShownWidget& widget, std::vector<std::string>& findings);
    static void CheckOverlaps(const std::vector<ShownWidget>& widgets,
                              std::vector<std::string>& findings);
    static void CheckRows(const std::vector<ShownWidget>& widgets, size_t list,
                          std::vector<std::string>& findings);
    // Whether a widget below the one at index shows a text.
    static bool ShowsText(const std::vector<ShownWidget>& widgets, size_t index);
};
