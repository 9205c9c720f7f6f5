/*
 * Checks the view of the GUI that scripts work with: finding the point to click for a named
 * widget, reading texts, listing what is shown, and spotting text keys or blank buttons that a
 * player would see. The tests build small widget trees, ask ScriptWidgets about them, and change
 * one property at a time to see the answer flip. Clicks are really sent to the found point and
 * logged by the button's handler, so a wrong point or a covering widget shows up as a missing
 * entry.
 */
#include "gui/ScriptWidgets.h"
#include "GuiTestSupport.h"
#include "core/StringConvert.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/Slider.h"
#include "gui/widgets/Text.h"

using guitest::GuiTest;

namespace {

// Builds named widgets and records which buttons were truly clicked, in order, so that a test can
// compare what was found with what was reached.
class ScriptWidgetsTest : public GuiTest
{
protected:
    // Every button is 100 x 40, so its centre lies at (x + 50, y + 20); the covers in the tests
    // are placed by that point.
    gui::Button* AddButton(gui::Container& parent, const char16_t* name, int32_t x, int32_t y)
    {
        auto* button = new gui::Button(&parent);
        button->SetName(name);
        button->SetPixelRect(x, y, 100, 40, true);
        // The handler keeps the bare `name` pointer, so the name must live as long as the button.
        // The tests pass string literals, which do.
        button->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked),
                           [this, name] { clicked.emplace_back(name); });
        return button;
    }
    // The text starts at the top left corner and takes clicks; tests that want it over a button
    // move it afterwards.
    gui::Text* AddText(gui::Container& parent, const char16_t* name, const char16_t* text)
    {
        auto* caption = new gui::Text(&parent);
        caption->SetName(name);
        caption->SetText(text, true);
        caption->SetClickable(true);
        caption->SetPixelRect(0, 0, 100, 40, true);
        return caption;
    }
    // Where the script would click the widget of that name, clicked there; false when nowhere.
    bool ScriptClick(std::u16string_view name)
    {
        int32_t x = -1;
        int32_t y = -1;
        if (!widgets.FindClickable(name, x, y))
        {
            return false;
        }
        // The click goes in as mouse input at the point instead of calling the button's handler,
        // so whatever lies in front can still take it.
        ClickAt(x, y);
        return true;
    }

    gui::ScriptWidgets widgets;
    // Names of the clicked buttons in click order; an unnamed button logs an empty string.
    std::vector<std::u16string> clicked;
};

TEST_F(ScriptWidgetsTest, TheClickAtTheFoundCentreReachesTheShownEnabledButton)
{
    auto* menu = new gui::Container(&Gui());
    menu->SetPixelRect(0, 0, 800, 600, true);
    // A clickable caption of the button's name lies under it in the list: the button is meant.
    AddText(*menu, u"ok", u"Ok");
    // The button's centre is (350, 220), the caption's (50, 20). Had the caption been chosen, the
    // click would miss the button and nothing would be logged.
    AddButton(*menu, u"ok", 300, 200);
    AddButton(*menu, u"off", 300, 300)->SetEnabled(false);
    auto* hidden = new gui::Container(menu);
    hidden->SetPixelRect(0, 0, 800, 600, true);
    // This button is itself visible and enabled; only its container gets hidden, which must be
    // enough to rule it out.
    AddButton(*hidden, u"gone", 500, 500);
    hidden->SetVisible(false);

    EXPECT_TRUE(ScriptClick(u"ok"));
    EXPECT_FALSE(ScriptClick(u"off"));
    EXPECT_FALSE(ScriptClick(u"gone"));
    EXPECT_FALSE(ScriptClick(u"nothing"));
    // One entry also shows that the three failed searches clicked nothing.
    EXPECT_EQ(clicked, std::vector<std::u16string>{u"ok"});

    WString text;
    // For the same name, reading picks the text while clicking picked the button.
    EXPECT_TRUE(widgets.ReadText(u"ok", text));
    EXPECT_EQ(text, u"Ok");
    EXPECT_FALSE(widgets.ReadText(u"off", text)) << "a button is no text widget";
}

TEST_F(ScriptWidgetsTest, AButtonUnderAnotherWidgetIsNotClickableUntilUncovered)
{
    auto* menu = new gui::Container(&Gui());
    menu->SetPixelRect(0, 0, 800, 600, true);
    AddButton(*menu, u"play", 300, 200);
    // Both lie in front of the button over its centre: a caption that lets clicks through
    // and an untextured picture, opaque everywhere.
    gui::Text* caption = AddText(*menu, u"label", u"Play");
    caption->SetPixelRect(300, 200, 100, 40, true);
    caption->SetClickable(false);
    menu->BringToFront(caption);
    auto* cover = new gui::Picture(menu);
    // The cover spans x 250 to 450 and y 150 to 350, and so contains the button's centre (350,
    // 220).
    cover->SetPixelRect(250, 150, 200, 200, true);
    menu->BringToFront(cover);

    int32_t x = -1;
    int32_t y = -1;
    EXPECT_FALSE(widgets.FindClickable(u"play", x, y)) << "the picture takes the press";
    cover->SetVisible(false);
    EXPECT_TRUE(ScriptClick(u"play")) << "the caption lets the press through";
    cover->SetVisible(true);
    // The cover is visible again but no longer takes clicks, so being in front is not what blocks
    // a button: it is taking the press.
    cover->SetClickable(false);
    EXPECT_TRUE(ScriptClick(u"play"));
    // Two entries for two successful clicks: the search that failed under the cover left no trace.
    EXPECT_EQ(clicked, (std::vector<std::u16string>{u"play", u"play"}));
}

TEST_F(ScriptWidgetsTest, WhileAModalWindowIsOpenOnlyItsWidgetsAreFound)
{
    auto* menu = new gui::Container(&Gui());
    menu->SetPixelRect(0, 0, 800, 600, true);
    AddButton(*menu, u"ok", 100, 100);
    auto* box = new gui::Container(&Gui());
    box->SetPixelRect(200, 200, 400, 200, true);
    AddButton(*box, u"yes", 250, 250);
    // The button "ok" ends at (200, 140) and the box starts at (200, 200), so the two do not
    // overlap. What hides "ok" from the script is the modal state alone, and popping the box
    // brings it back.
    Gui().PushModal(box);

    EXPECT_FALSE(ScriptClick(u"ok"));
    EXPECT_TRUE(ScriptClick(u"yes"));
    Gui().PopModal(box);
    EXPECT_TRUE(ScriptClick(u"ok"));
    EXPECT_EQ(clicked, (std::vector<std::u16string>{u"yes", u"ok"}));
}

TEST_F(ScriptWidgetsTest, AKeyCountsOnlyWhereAnOpenScreenOrTheFrontDialogShowsIt)
{
    // A text showing its own name shows the key its text was looked up by.
    auto* closed = new gui::Container(&Gui());
    AddText(*closed, u"captiontext", u"captiontext");
    auto* screen = new gui::Container(&Gui());
    // This text differs from its widget's name and so is no key; the open screen has nothing to
    // report yet.
    AddText(*screen, u"username", u"Newcomer");
    screen->Show();
    WString widget;
    WString key;
    EXPECT_FALSE(widgets.FindShownKey(widget, key)) << "a screen never opened is not looked at";

    gui::Text* version = AddText(*screen, u"versiontext", u"versiontext");
    version->SetLayoutName(u"loadscreen");
    ASSERT_TRUE(widgets.FindShownKey(widget, key));
    // A widget that came from a layout is reported as layout name, slash, widget name.
    EXPECT_EQ(widget, u"loadscreen/versiontext");
    EXPECT_EQ(key, u"versiontext");

    auto* box = new gui::Container(&Gui());
    AddText(*box, u"text", u"Fine");
    // The key on the screen behind is still visible; with a dialog in front only the dialog is
    // searched, and its own text is an ordinary one.
    Gui().PushModal(box);
    EXPECT_FALSE(widgets.FindShownKey(widget, key)) << "the dialog alone is looked at";
    Gui().PopModal(box);
    // With the dialog gone the screen is searched again, so hiding the text is now the only reason
    // for finding nothing.
    version->SetVisible(false);
    EXPECT_FALSE(widgets.FindShownKey(widget, key));
}

TEST_F(ScriptWidgetsTest, AMissingTextsMarkedFormAndAKeyAsTooltipCountAsKeys)
{
    auto* screen = new gui::Container(&Gui());
    screen->Show();
    gui::Button* buy = AddButton(*screen, u"buy", 100, 100);
    buy->SetTooltip(u"Buy the item");
    WString widget;
    WString key;
    EXPECT_FALSE(widgets.FindShownKey(widget, key)) << "a tooltip with its text";

    // The developer game answers a missing text as "[folder/label]".
    auto* grid = new gui::Container(screen);
    // No layout name is set, so the reported widget is the bare name without a slash.
    grid->SetName(u"item");
    grid->SetTooltip(u"[buildoptions/item]");
    ASSERT_TRUE(widgets.FindShownKey(widget, key));
    EXPECT_EQ(widget, u"item");
    EXPECT_EQ(key, u"[buildoptions/item]");
    // An empty tooltip shows nothing and counts as no key, which also clears the way for the next
    // case.
    grid->SetTooltip(u"");
    EXPECT_FALSE(widgets.FindShownKey(widget, key));

    buy->SetTooltip(u"buy");
    ASSERT_TRUE(widgets.FindShownKey(widget, key)) << "a tooltip showing its widget's name";
    EXPECT_EQ(key, u"buy");
    // The search reports a single widget, so each case is undone before the next one; otherwise
    // the earlier key could be the one returned.
    buy->SetTooltip(u"Buy the item");
    gui::Text* title = AddText(*screen, u"title", u"[buildoptions/title]");
    ASSERT_TRUE(widgets.FindShownKey(widget, key));
    EXPECT_EQ(key, u"[buildoptions/title]");
    title->SetVisible(false);

    // A caption that names a record on purpose is no key; the same text unmarked is.
    gui::Text* record = AddText(*screen, u"kiosk", u"kiosk");
    // Name and text are equal here, which alone would make it a key. The mark is what excuses it,
    // as the check after clearing it proves.
    record->SetNamesRecord(true);
    EXPECT_FALSE(widgets.FindShownKey(widget, key));
    record->SetNamesRecord(false);
    ASSERT_TRUE(widgets.FindShownKey(widget, key));
    EXPECT_EQ(key, u"kiosk");
}

TEST_F(ScriptWidgetsTest, ARecordsKeyAsATitleIsAKeyButAValueIsNot)
{
    auto* screen = new gui::Container(&Gui());
    screen->Show();
    // The text differs from the widget's name, so comparing the two cannot find it; the look of
    // the text has to give it away.
    gui::Text* title = AddText(*screen, u"title", u"ridedevices");
    WString widget;
    WString key;
    ASSERT_TRUE(widgets.FindShownKey(widget, key)) << "no section has the text ridedevices";
    EXPECT_EQ(key, u"ridedevices");
    // None of these is taken for a key: two hold digits, and the third starts with a capital
    // letter.
    for (const char16_t* value : {u"800x600", u"0.5", u"Rides"})
    {
        title->SetText(value, true);
        EXPECT_FALSE(widgets.FindShownKey(widget, key)) << WideToNarrow(value);
    }
    // A file's name in an unnamed row of the load window is what the player saved.
    title->SetName(u"");
    // The text has the same plain lowercase form as the key above; only the missing widget name
    // keeps it from being reported.
    title->SetText(u"firstpark", true);
    EXPECT_FALSE(widgets.FindShownKey(widget, key));
}

TEST_F(ScriptWidgetsTest, TheListOfShownWidgetsTellsWhatAPressAtEachButtonReaches)
{
    auto* screen = new gui::Container(&Gui());
    screen->SetName(u"shop");
    screen->SetPixelRect(0, 0, 800, 600, true);
    screen->Show();
    AddButton(*screen, u"buy", 100, 100);
    AddButton(*screen, u"sell", 300, 100);
    // An untextured picture over the sell button takes its presses.
    auto* cover = new gui::Picture(screen);
    // The cover spans x 250 to 450 and y 50 to 250: the centre of "sell" at (350, 120) lies inside
    // it, that of "buy" at (150, 120) does not.
    cover->SetPixelRect(250, 50, 200, 200, true);
    screen->BringToFront(cover);
    auto* hidden = new gui::Container(screen);
    hidden->SetVisible(false);
    AddButton(*hidden, u"gone", 500, 500);

    std::vector<ShownWidget> shown;
    widgets.ListShown(shown);
    // Captures the list by reference and searches it anew on each call; an absent name gives
    // end(), so presence is asserted before the result is dereferenced.
    const auto find = [&shown](std::u16string_view name) {
        return std::ranges::find_if(shown, [name](const ShownWidget& w) { return w.name == name; });
    };
    ASSERT_NE(find(u"shop"), shown.end());
    EXPECT_EQ(find(u"shop")->kind, ShownWidget::Kind::Screen);
    EXPECT_TRUE(find(u"shop")->open);
    ASSERT_NE(find(u"buy"), shown.end());
    EXPECT_EQ(find(u"buy")->kind, ShownWidget::Kind::Button);
    // The rectangle holds edges, not a size: 100 + 100 = 200 and 100 + 40 = 140.
    EXPECT_EQ(find(u"buy")->rect, (ShownRect{100, 100, 200, 140}));
    EXPECT_TRUE(find(u"buy")->pressable);
    ASSERT_NE(find(u"sell"), shown.end());
    // A covered button stays in the list, marked as covered, whereas one inside a hidden container
    // is left out altogether.
    EXPECT_FALSE(find(u"sell")->pressable);
    EXPECT_TRUE(find(u"sell")->covered);
    EXPECT_EQ(find(u"gone"), shown.end());
    // `parent` is an index into this same list, so sorting or filtering the entries would break
    // the links.
    EXPECT_EQ(shown[static_cast<size_t>(find(u"buy")->parent)].name, u"shop");
}

// A slider takes the presses on its thumb to drag it: the thumb is not covered. A button
// draws the caption of its state only: the others are not listed as shown.
TEST_F(ScriptWidgetsTest, ASlidersThumbTakesItsPressAndAButtonShowsOnlyItsStatesCaption)
{
    auto* screen = new gui::Container(&Gui());
    screen->SetName(u"mixer");
    screen->SetPixelRect(0, 0, 800, 600, true);
    screen->Show();
    auto* slider = new gui::Slider(screen);
    slider->SetPixelRect(100, 100, 300, 20, true);
    auto* thumb = new gui::Button();
    thumb->SetName(u"thumb");
    thumb->SetPixelRect(100, 100, 20, 20, true);
    // The thumb is made without a parent and handed to the slider, which makes it part of the
    // shown tree; it lies on the slider's left end.
    slider->SetThumb(thumb);
    gui::Button* entry = AddButton(*screen, u"entry", 100, 300);
    // The three captions share one text and one rectangle, so nothing but the button's state can
    // decide which of them is listed.
    for (int32_t state = 0; state < 3; ++state)
    {
        auto* caption = new gui::Text();
        caption->SetName(u"caption" + ToWString(static_cast<uint32_t>(state)));
        caption->SetText(u"Low", true);
        entry->SetStateCaption(state, caption);
        caption->CopyRect(entry, true);
    }

    std::vector<ShownWidget> shown;
    widgets.ListShown(shown);
    const auto find = [&shown](std::u16string_view name) {
        return std::ranges::find_if(shown, [name](const ShownWidget& w) { return w.name == name; });
    };
    ASSERT_NE(find(u"thumb"), shown.end());
    EXPECT_TRUE(find(u"thumb")->pressable);
    EXPECT_FALSE(find(u"thumb")->covered);
    // The button is neither hovered nor pressed, and the caption of state 0 is the one it draws.
    EXPECT_NE(find(u"caption0"), shown.end());
    EXPECT_EQ(find(u"caption1"), shown.end());
    EXPECT_EQ(find(u"caption2"), shown.end());
}

TEST_F(ScriptWidgetsTest, AScrollBarsThumbIsReachedThroughItsSliderButNotUnderACover)
{
    auto* screen = new gui::Container(&Gui());
    screen->SetName(u"list");
    screen->SetPixelRect(0, 0, 800, 600, true);
    screen->Show();
    auto* place = new gui::Picture(screen);
    // This picture only marks out the place of the bar: x 700 to 720 and y 100 to 400, between the
    // two arrows.
    place->SetPixelRect(700, 100, 20, 300, true);
    auto* top = new gui::Button(screen);
    auto* bottom = new gui::Button(screen);
    auto* thumb = new gui::Button(screen);
    thumb->SetName(u"thumb");
    top->SetPixelRect(700, 80, 20, 20, true);
    bottom->SetPixelRect(700, 400, 20, 20, true);
    thumb->SetPixelRect(700, 100, 20, 30, true);
    gui::ScrollBar* bar =
        gui::ScrollBar::BuildVertical(screen, *place, top, bottom, thumb, nullptr);
    bar->GetSlider()->SetValue(0.0f);
    // An untextured picture is opaque everywhere, so left visible the placeholder could take
    // presses meant for the bar.
    place->SetVisible(false);
    screen->BringToFront(bar);

    std::vector<ShownWidget> shown;
    widgets.ListShown(shown);
    const auto found =
        std::ranges::find_if(shown, [](const ShownWidget& w) { return w.name == u"thumb"; });
    ASSERT_NE(found, shown.end());
    EXPECT_TRUE(found->pressable) << "the slider drags the thumb a press lands on";
    EXPECT_FALSE(found->covered);

    // A picture in front of the bar takes the press before the slider sees it.
    auto* cover = new gui::Picture(screen);
    // Spanning x 650 to 750 and y 50 to 450, the cover lies over the whole bar, arrows included.
    cover->SetPixelRect(650, 50, 100, 400, true);
    screen->BringToFront(cover);
    // Clearing the list invalidates `found`, so the second search below needs an iterator of its
    // own.
    shown.clear();
    widgets.ListShown(shown);
    const auto under =
        std::ranges::find_if(shown, [](const ShownWidget& w) { return w.name == u"thumb"; });
    ASSERT_NE(under, shown.end());
    EXPECT_TRUE(under->covered);
}

TEST_F(ScriptWidgetsTest, AnUnnamedListRowIsFoundByTheTextItShows)
{
    auto* menu = new gui::Container(&Gui());
    menu->SetPixelRect(0, 0, 800, 600, true);
    // A button with children takes presses where they lie: captions cover their buttons.
    const auto addCaptioned = [&](const char16_t* name, const char16_t* caption, int32_t y) {
        gui::Button* button = AddButton(*menu, name, 100, y);
        gui::Text* text = AddText(*menu, u"", caption);
        text->SetPixelRect(100, y, 100, 40, true);
        // Linking the text to the button is what lets an unnamed row be found by it.
        button->SetCaptionText(text);
    };
    addCaptioned(u"", u"park1", 100);
    // A named button is found by its name only, never by its caption.
    addCaptioned(u"load", u"park2", 300);

    EXPECT_TRUE(ScriptClick(u"park1"));
    EXPECT_FALSE(ScriptClick(u"park2"));
    EXPECT_FALSE(ScriptClick(u"park")) << "the whole text, not a part of it";
    // The handler logs the button's own name, which is empty. One such entry means that the press
    // reached the unnamed button, and that the two failed searches clicked nothing.
    EXPECT_EQ(clicked, std::vector<std::u16string>{u""});
}

TEST_F(ScriptWidgetsTest, AButtonShowingOnlyAPlainFaceIsBlankUntilACaptionOrIconShows)
{
    guitest::MaskTexture face(4, 4);
    // Whether a face is plain is judged by its texture's path. One plain path is written with
    // backslashes and the other with slashes, so both separators have to work.
    face.path = u"menu\\instructionpanel\\button.png";
    guitest::MaskTexture tab(4, 4);
    tab.path = u"menu/objectinfo/tabselected.png";
    guitest::MaskTexture icon(4, 4);
    icon.path = u"menu\\piemenu\\stamp.png";
    // Makes a new picture for each use, showing a borrowed texture; the paths set above are all
    // that tells the looks apart.
    const auto look = [](guitest::MaskTexture& texture) {
        auto* picture = new gui::Picture();
        picture->SetTexture(&texture, 1.0f, 1.0f);
        return picture;
    };
    auto* screen = new gui::Container(&Gui());
    screen->SetPixelRect(0, 0, 800, 600, true);
    screen->Show();
    gui::Button* next = AddButton(*screen, u"continue", 300, 200);
    next->SetLayoutName(u"instructionpanel");
    next->SetPicture(look(face));
    WString widget;
    ASSERT_TRUE(widgets.FindBlankButton(widget));
    EXPECT_EQ(widget, u"instructionpanel/continue");

    // A text of the screen over its centre reads as its caption; an empty one does not.
    gui::Text* over = AddText(*screen, u"continue", u"");
    // The text covers x 290 to 410 and y 210 to 230, around the button's centre (350, 220). It is
    // no child of the button: its place alone makes it a caption.
    over->SetPixelRect(290, 210, 120, 20, true);
    EXPECT_TRUE(widgets.FindBlankButton(widget));
    over->SetText(u"Continue", true);
    EXPECT_FALSE(widgets.FindBlankButton(widget));
    over->SetPixelRect(500, 210, 120, 20, true);
    EXPECT_TRUE(widgets.FindBlankButton(widget)) << "beside the button it captions nothing";
    // Hidden so that it can play no part in the checks that follow.
    over->SetVisible(false);

    // `name` serves only to label a failure; `blank` is the expected answer for a button showing
    // that texture.
    const struct
    {
        const char* name;
        guitest::MaskTexture* texture;
        bool blank;
    } looks[] = {{"tab", &tab, true}, {"icon", &icon, false}};
    for (const auto& test : looks)
    {
        next->SetPicture(look(*test.texture));
        EXPECT_EQ(widgets.FindBlankButton(widget), test.blank) << test.name;
    }
    // The loop ended on the icon, which would keep the button from being blank; the plain face has
    // to return before captions are tested.
    next->SetPicture(look(face));
    gui::Text* caption = AddText(*screen, u"", u"Continue");
    next->SetCaptionText(caption);
    EXPECT_FALSE(widgets.FindBlankButton(widget)) << "its own caption";
    // An empty caption is as good as none, the same as for the text lying over the button.
    caption->SetText(u"", true);
    EXPECT_TRUE(widgets.FindBlankButton(widget));
    next->SetLayoutName(u"");
    EXPECT_FALSE(widgets.FindBlankButton(widget)) << "a screen's own button, no layout's";
    next->SetLayoutName(u"instructionpanel");
    next->SetVisible(false);
    EXPECT_FALSE(widgets.FindBlankButton(widget)) << "a hidden button is not looked at";
    // Made visible again so that the closed screen is the only reason left for finding nothing.
    next->SetVisible(true);
    screen->Hide();
    screen->HideImmediately();
    EXPECT_FALSE(widgets.FindBlankButton(widget)) << "nor one of a closed screen";
}

} // namespace
