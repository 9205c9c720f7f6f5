/*
 * Checks the editing rules of a text field: its length and line limits, the events it queues, the
 * caret position, scrolling, passwords and selection. Most tests make a selected field and call
 * its key and character handlers directly, then compare the text, the cursor or the queued events.
 * Events reach their handlers only when the queue is flushed, so the order of actions and flushes
 * decides which events a test sees.
 */
#include "gui/widgets/EditText.h"
#include "GuiTestSupport.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Picture.h"

using gui::EditText;
using gui::EventOf;
using gui::GuiEvent;
using guitest::GuiTest;

namespace {

constexpr int32_t kReturn = 13;
constexpr int32_t kEscape = 27;
constexpr int32_t kDelete = 46;
constexpr int32_t kLeft = 37;
constexpr int32_t kHome = 36;

class EditTextTest : public GuiTest
{
protected:
    // A selected field at (100, 100), 80 x 20: nine glyphs of 8 px fit on a line.
    EditText* MakeField(int32_t maxLines)
    {
        auto* field = new EditText(&Gui());
        field->SetPixelRect(100, 100, 80, 20, true);
        field->SetMaxLines(maxLines);
        field->CreateCaret(nullptr);
        field->Select();
        // Delivers the events of the selection now, so that they don't show up in a later
        // collection.
        Gui().FlushEvents();
        return field;
    }
    // Collects the events queued on the field, firing the queue.
    std::vector<int32_t> Fired(EditText& field, const std::function<void()>& action)
    {
        guitest::EventLog log;
        log.Watch(field, {EventOf(GuiEvent::EditReturn), EventOf(GuiEvent::EditChanged),
                          EventOf(GuiEvent::EditEscape), EventOf(GuiEvent::Deselect)});
        action();
        Gui().FlushEvents();
        // The handlers write to the local log, so they must be gone before it goes out of scope.
        field.RemoveHandlersByFirstKey();
        return log.ids;
    }
    static void Type(EditText& field, std::u16string_view text)
    {
        for (const char16_t c : text)
        {
            field.OnChar(c, false);
        }
    }
};

TEST_F(EditTextTest, MaxLengthPushesTheLastCharacterOut)
{
    EditText* field = MakeField(1);
    field->maxLength = 5;
    field->SetText(u"abcde");
    field->SetCursor(2);
    Type(*field, u"X");
    // Inserting X at 2 gives abXcde, six characters, and the last one is cut to get back to five.
    EXPECT_EQ(field->GetText(), u"abXcd");
    field->SetCursor(5);
    Type(*field, u"Y");
    EXPECT_EQ(field->GetText(), u"abXcd") << "typed at the end it disappears again";
}

TEST_F(EditTextTest, MaxLinesCutsFromTheOverflowingCharacter)
{
    EditText* field = MakeField(3);
    field->SetText(u"0123456789abcdefghijABCDEFGHIJxyz");
    // Nine glyphs of 8 px fit before the right edge of 80 px.
    EXPECT_EQ(field->GetText(), u"0123456789abcdefghijABCDEFG");
    EXPECT_EQ(field->GetPixelHeight(), 48) << "three lines of 16 px";
    field->SetText(u"a");
    // One line needs 16 px, but the field keeps at least 20 - 2 = 18.
    EXPECT_EQ(field->GetPixelHeight(), 18) << "never below the base height - 2";
}

// Return ends the input of a single-line field but inserts a line break in a multi-line one, which
// stays selected. Escape acts on release: the field is deselected, yet of the watched events only
// EditEscape fires.
TEST_F(EditTextTest, ReturnAndEscapeEvents)
{
    EditText* single = MakeField(1);
    EXPECT_EQ(Fired(*single, [&] { single->OnKeyPress(kReturn, false); }),
              (std::vector<int32_t>{EventOf(GuiEvent::Deselect), EventOf(GuiEvent::EditReturn)}));
    EXPECT_FALSE(single->IsSelected());

    EditText* multi = MakeField(-1);
    EXPECT_EQ(
        Fired(*multi, [&] { multi->OnKeyPress(kReturn, false); }),
        (std::vector<int32_t>{EventOf(GuiEvent::EditChanged), EventOf(GuiEvent::EditReturn)}));
    EXPECT_EQ(multi->GetText(), u"\n");

    EXPECT_TRUE(multi->OnKeyPress(kEscape, false));
    EXPECT_TRUE(multi->IsSelected()) << "Escape pressed does nothing";
    EXPECT_EQ(Fired(*multi, [&] { multi->OnKeyRelease(kEscape, false); }),
              std::vector<int32_t>{EventOf(GuiEvent::EditEscape)});
    EXPECT_FALSE(multi->IsSelected());
}

TEST_F(EditTextTest, DeletingAtTheEndsQueuesNothing)
{
    EditText* field = MakeField(1);
    field->SetText(u"ab");
    // SetText leaves the cursor at the start, where a backspace has nothing to remove.
    EXPECT_TRUE(Fired(*field, [&] { field->OnChar(8, false); }).empty());
    field->SetCursor(2);
    EXPECT_TRUE(Fired(*field, [&] { field->OnKeyPress(kDelete, false); }).empty());
    EXPECT_EQ(Fired(*field, [&] { field->OnChar(8, false); }),
              std::vector<int32_t>{EventOf(GuiEvent::EditChanged)});
    EXPECT_EQ(field->GetText(), u"a");
}

TEST_F(EditTextTest, CaretPlacement)
{
    EditText* field = MakeField(-1);
    const gui::Component* caret = field->GetCaret();
    // The caret sits one pixel left of the text and one below the top edge of the field.
    EXPECT_EQ(caret->GetPixelX(), 99);
    EXPECT_EQ(caret->GetPixelY(), 101);
    EXPECT_EQ(caret->GetPixelWidth(), 2);
    EXPECT_EQ(caret->GetPixelHeight(), 16);

    field->SetText(u"ab");
    field->SetCursor(2);
    field->UpdateCaret();
    // Two glyphs of 8 px move it by 16.
    EXPECT_EQ(caret->GetPixelX(), 99 + 16);

    // A leading line break: the caret starts the first line.
    field->SetText(u"\nab");
    EXPECT_EQ(caret->GetPixelX(), 99);
    EXPECT_EQ(caret->GetPixelY(), 101);
}

TEST_F(EditTextTest, SingleLineFieldsScrollOrRefuse)
{
    EditText* scrolling = MakeField(1);
    Type(*scrolling, u"0123456789ab");
    EXPECT_EQ(scrolling->GetText(), u"0123456789ab");
    EXPECT_GT(scrolling->GetFirstIndex(), 0);
    // Adding 1 undoes the caret's offset and 2 is its width, so the whole caret stays inside the
    // right edge.
    EXPECT_LE(scrolling->GetCaret()->GetPixelX() + 1 + 2, 100 + 80);
    scrolling->OnKeyPress(kHome, false);
    EXPECT_EQ(scrolling->GetFirstIndex(), 0);

    EditText* fixed = MakeField(1);
    fixed->scrollHorizontally = false;
    Type(*fixed, u"012345678");
    // Nine glyphs fill the line. Flushing here keeps their change events out of the collection
    // below.
    Gui().FlushEvents();
    EXPECT_EQ(Fired(*fixed, [&] { Type(*fixed, u"X"); }),
              std::vector<int32_t>{EventOf(GuiEvent::EditChanged)});
    EXPECT_EQ(fixed->GetText(), u"012345678") << "the overflowing character is refused";
}

TEST_F(EditTextTest, PasswordsMeasureStarsAndHeldKeysDoNotRepeat)
{
    EditText* field = MakeField(1);
    field->password = true;
    // A shadow would draw the text a second time.
    field->shadow = false;
    Type(*field, u"a b");
    field->Draw();
    std::u16string drawn;
    for (const guitest::DrawCall& call : renderer.calls)
    {
        if (call.kind == "text" && call.color == field->GetEffectiveColor())
        {
            drawn += call.text;
        }
    }
    EXPECT_EQ(drawn, u"***");
    // The repeat counts as handled, although the cursor doesn't move.
    EXPECT_TRUE(field->OnKeyRepeat(kLeft, false));
    EXPECT_EQ(field->GetCursor(), 3);
    field->OnKeyPress(kLeft, false);
    EXPECT_EQ(field->GetCursor(), 2);
}

TEST_F(EditTextTest, UnselectedFieldsIgnoreTyping)
{
    EditText* field = MakeField(1);
    field->Deselect();
    EXPECT_FALSE(field->OnChar(u'a', false));
    EXPECT_EQ(field->GetText(), u"");
    ClickAt(110, 105);
    EXPECT_TRUE(field->IsSelected()) << "a press selects the field";
    // Posted through the GUI, so it also shows that characters reach the selected field.
    Post(evtChar, 0, u'z');
    EXPECT_EQ(field->GetText(), u"z");
}

} // namespace
