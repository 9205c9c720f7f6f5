#pragma once
// The run-time numbers of the GUI's widget kinds, GUI events, controller kinds
// and controller events, drawn from the program's kind counters in one place
// the first time any of them is asked for.

#include <cstdint>

namespace gui {

enum class WidgetKind : uint8_t
{
    Container,
    Text,
    Console,
    Picture,
    MessageBox,
    Animation,
    Button,
    AnimButton,
    ScrollableContainer,
    Radiobutton,
    LifeBar,
    LoadBar,
    BrowserFolder,
    BrowserObject,
    Unused14,
    ScrollBar,
    Slider,
    EditText,
    Countdown,
    LoadSave,
    TestContainer,
    TextEditDialog,
    Window,
    Box,
    Checkbox,
    Unused25,
    Unused26,
    ComboBox,
    Count
};

enum class GuiEvent : uint8_t
{
    ShowBegins,
    ShownAtOnce,
    HideBegins,
    HiddenAtOnce,
    MouseEnter,
    MouseEnterDone,
    MouseOver,
    MousePressedMove,
    MouseLeave,
    MouseLeaveDone,
    Press,
    Release,
    DoubleClick,
    KeyPress,
    KeyRelease,
    Select,
    SelectDone,
    Deselect,
    DeselectDone,
    RightPress,
    RightRelease,
    RightDoubleClick,
    MessageBoxButton1,
    MessageBoxButton2,
    MessageBoxButton3,
    ButtonClicked,
    RadioSelectionChanged,
    SliderChanged,
    PageBack,
    PageForward,
    EditReturn,
    EditChanged,
    EditEscape,
    CountdownFinished,
    LoadChosen,
    SaveChosen,
    Count
};

enum class ControllerKind : uint8_t
{
    SetUVPosSize,
    SetColor,
    SirenColor,
    SirenPosSize,
    Wait,
    Count
};

enum class ControllerEvent : uint8_t
{
    Finished,
    HalfCycle,
    ReachedA,
    ReachedB,
    Count
};

int32_t KindOf(WidgetKind kind);
int32_t EventOf(GuiEvent event);
int32_t KindOf(ControllerKind kind);
int32_t EventOf(ControllerEvent event);

} // namespace gui
