#pragma once
// What the GUI tells an input script of one widget a player sees: where it is
// drawn, what it shows and whether a press would reach it. Enough to check a
// screen's layout, and to tell whether a press changed anything.

#include "core/Strings.h"

#include <cstdint>

struct ShownRect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const ShownRect&) const = default;
};

struct ShownWidget
{
    enum class Kind : uint8_t
    {
        Screen,
        Container,
        // A container that clips its children to its frame and scrolls them.
        List,
        Text,
        Button,
        ScrollBar,
        Other,
    };
    Kind kind = Kind::Other;
    // The layout the widget was loaded from (its screen's where it has none of
    // its own) and its name there; a widget without a name is named by its place.
    WString layout;
    WString name;
    // The index of its parent in the list; -1 for a screen.
    int32_t parent = -1;
    // Screens: open (shown by the screen's own show), not merely left drawn.
    bool open = true;
    ShownRect rect;
    // Texts: what is drawn, with the line breaks that wrapping put in; the
    // rectangle the drawn text takes.
    WString text;
    ShownRect textRect;
    // Texts: wrapping broke a word that did not fit on a line of its own.
    bool brokenWord = false;
    // Texts: a text key stands where a text was meant to be. Buttons: neither a
    // caption nor an icon shows.
    bool key = false;
    bool blank = false;
    // Buttons: enabled, and a press at the centre would reach it; enabled, but
    // another widget takes a press there.
    bool pressable = false;
    bool covered = false;
    // A button's state; a scroll bar's value in thousandths.
    int32_t state = 0;
};
