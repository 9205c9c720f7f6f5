/*
 * Feeds hand-built lists of ShownWidget to LayoutCheck::Check and compares the complete list of
 * messages it returns. Widgets form a tree through parent, which is an index into the same list,
 * so the order of insertion matters. One test adds a single fault per case to a common screen and
 * expects exactly one message; the other collects arrangements that look suspicious but are
 * allowed and expects none.
 */
#include "app/script/LayoutCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A screen of 800 x 600 with a panel, the usual parent of what a case adds.
std::vector<ShownWidget> Screen()
{
    // Rectangles are left, top, right, bottom in screen coordinates, not position and size: the
    // panel below ends at x = 400 and y = 300.
    ShownWidget screen{
        .kind = ShownWidget::Kind::Screen, .layout = u"shop", .rect = {0, 0, 800, 600}};
    ShownWidget panel{.kind = ShownWidget::Kind::Container,
                      .layout = u"shop",
                      .name = u"panel",
                      .parent = 0,
                      .rect = {100, 100, 400, 300}};
    // The screen must stay at index 0 and the panel at index 1, since the panel's parent and the
    // default parent in TextAt rely on it.
    return {screen, panel};
}

// Builds a text that fits its widget exactly, as textRect equals rect. A case that needs a cut-off
// text, a broken word or a bare key changes that one field afterwards. The rectangle should lie
// within the parent, or a second finding appears.
ShownWidget TextAt(std::u16string_view name, std::u16string_view text, ShownRect rect,
                   int32_t parent = 1)
{
    return ShownWidget{.kind = ShownWidget::Kind::Text,
                       .layout = u"shop",
                       .name = WString(name),
                       .parent = parent,
                       .rect = rect,
                       .text = WString(text),
                       .textRect = rect};
}

} // namespace

TEST(LayoutCheckTest, EachFaultAPlayerWouldSeeIsOneFinding)
{
    // Added widgets start at index 2, after the screen and the panel, so in the row cases parent 2
    // is the list and parent 3 its entry. The four numbers in a message are the overhang at left,
    // top, right and bottom: the price ends at 460 in a panel ending at 400, which gives 0,0,60,0.
    // The last row ends at 395, inside the panel but 5 px past its list at 390, so the direct
    // parent is what counts.
    const struct
    {
        const char* fault;
        std::vector<ShownWidget> added;
        const char* finding;
    } cases[] = {
        {"outside",
         {TextAt(u"price", u"Price", {380, 120, 460, 140})},
         "shop/price: lies outside its parent shop/panel by 0,0,60,0 px"},
        {"overlap",
         {TextAt(u"name", u"Visitor", {110, 110, 200, 130}),
          TextAt(u"mood", u"satisfaction", {150, 115, 260, 135})},
         "shop/name: the text \"Visitor\" is drawn over the text \"satisfaction\" of shop/mood"},
        {"wrapped",
         {[] {
             ShownWidget text = TextAt(u"cost", u"Mainte\nnance", {110, 110, 160, 150});
             // The line break alone is no fault, as the other test shows with a break at a space;
             // this flag marks the break as inside a word. The message prints the break as a
             // space.
             text.brokenWord = true;
             return text;
         }()},
         "shop/cost: the text \"Mainte nance\" is wrapped inside a word"},
        {"cut off",
         {[] {
             ShownWidget text = TextAt(u"cost", u"Maintenance", {110, 110, 150, 130});
             // The text needs 80 px but its widget is 40 px wide, hence 40 px past the right edge.
             // It still ends inside the panel, so no other finding joins in.
             text.textRect = {110, 110, 190, 130};
             return text;
         }()},
         "shop/cost: the text \"Maintenance\" is cut off: it reaches past its widget by 0,0,40,0 "
         "px"},
        {"key",
         {[] {
             ShownWidget text = TextAt(u"title", u"captiontext", {110, 110, 200, 130});
             text.key = true;
             return text;
         }()},
         "shop/title: shows the text key \"captiontext\""},
        {"blank",
         {ShownWidget{.kind = ShownWidget::Kind::Button,
                      .layout = u"shop",
                      .name = u"ok",
                      .parent = 1,
                      .rect = {110, 110, 150, 130},
                      .blank = true}},
         "shop/ok: the button shows neither an icon nor a caption"},
        {"row without text",
         {ShownWidget{.kind = ShownWidget::Kind::List,
                      .layout = u"shop",
                      .name = u"rows",
                      .parent = 1,
                      .rect = {110, 110, 390, 290}},
          ShownWidget{.kind = ShownWidget::Kind::Container,
                      .layout = u"shopentry",
                      .name = u"entry",
                      .parent = 2,
                      .rect = {110, 110, 390, 130}},
          ShownWidget{.kind = ShownWidget::Kind::Other,
                      .layout = u"shopentry",
                      .name = u"icon",
                      .parent = 3,
                      .rect = {110, 110, 130, 130}}},
         "shopentry/entry: the row of the list shop/rows shows no text"},
        {"row beside its list",
         {ShownWidget{.kind = ShownWidget::Kind::List,
                      .layout = u"shop",
                      .name = u"rows",
                      .parent = 1,
                      .rect = {110, 110, 390, 290}},
          TextAt(u"row", u"Visitor", {300, 120, 395, 140}, 2)},
         "shop/row: lies outside its parent shop/rows by 0,0,5,0 px"},
    };
    for (const auto& test : cases)
    {
        std::vector<ShownWidget> widgets = Screen();
        widgets.insert(widgets.end(), test.added.begin(), test.added.end());
        const std::vector<std::string> findings = LayoutCheck::Check(widgets);
        // Comparing whole vectors also catches a fault that is reported twice or sets off a second
        // message.
        EXPECT_EQ(findings, std::vector<std::string>{test.finding}) << test.fault;
    }
}

TEST(LayoutCheckTest, AScreenLaidOutWellAndTheWaysWidgetsMayLieAreNoFindings)
{
    std::vector<ShownWidget> widgets = Screen();
    // Texts side by side and one touching the next; a text broken at its space; the
    // list's rows scrolled above and below its frame, and its bar beside it.
    widgets.push_back(TextAt(u"name", u"Visitor", {110, 110, 200, 130}));
    // Starts at 198 while the name before it ends at 200, so an overlap of 2 px has to be
    // tolerated.
    widgets.push_back(TextAt(u"mood", u"Happy", {198, 110, 260, 130}));
    widgets.push_back(TextAt(u"cost", u"Running\ncosts", {110, 140, 200, 180}));
    widgets.push_back(ShownWidget{.kind = ShownWidget::Kind::List,
                                  .layout = u"shop",
                                  .name = u"rows",
                                  .parent = 1,
                                  .rect = {110, 200, 380, 290}});
    // Must be taken right after the list is added, while the list is still the last element; the
    // rows and the scroll bar use it as their parent.
    const auto list = static_cast<int32_t>(widgets.size() - 1);
    // Reaches 20 px above the list's top at 200. Unlike an overhang to the side, this is what
    // scrolling does to a row.
    widgets.push_back(TextAt(u"first", u"Ice cream", {110, 180, 380, 205}, list));
    // Ends at 310, below both the list at 290 and the panel at 300.
    widgets.push_back(TextAt(u"last", u"Kiosk", {110, 285, 380, 310}, list));
    widgets.push_back(ShownWidget{.kind = ShownWidget::Kind::ScrollBar,
                                  .layout = u"shop",
                                  .parent = list,
                                  .rect = {380, 200, 396, 290}});
    // A screen in front covers the texts of the one behind it.
    widgets.push_back(ShownWidget{
        .kind = ShownWidget::Kind::Screen, .layout = u"panel", .rect = {0, 0, 800, 600}});
    // Same place and same text as the name on the first screen. The index is worked out before the
    // element is added, so it names the screen in front.
    widgets.push_back(TextAt(u"over", u"Visitor", {110, 110, 200, 130},
                             static_cast<int32_t>(widgets.size() - 1)));
    widgets.back().layout = u"panel";
    EXPECT_EQ(LayoutCheck::Check(widgets), std::vector<std::string>());
}
