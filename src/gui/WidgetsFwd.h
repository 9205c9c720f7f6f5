#pragma once
// Declares the widget classes of the GUI toolkit for headers that hold or
// pass them by pointer or reference only, so such a header need not name
// each one itself nor pull in the widget headers.

namespace gui {
class Animation;
class Button;
class ButtonBase;
class Component;
class Container;
class Countdown;
class EditText;
class LifeBar;
class Picture;
class Radiobutton;
class ScrollBar;
class ScrollableContainer;
class Text;
} // namespace gui
