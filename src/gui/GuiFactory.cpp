/*
 * Turns a run-time kind number into a new widget by searching a fixed table of kinds and maker
 * functions. Widget types with a default constructor share the Make template, while the others
 * have a small maker that supplies their constructor arguments. A new widget kind needs an entry
 * in the table before it can be built here.
 */
#include "gui/GuiFactory.h"

#include "core/ErrorImpl.h"
#include "gui/Countdown.h"
#include "gui/GuiKinds.h"
#include "gui/animation/Animation.h"
#include "gui/dialogs/MessageBoxW.h"
#include "gui/widgets/AnimButton.h"
#include "gui/widgets/Box.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Checkbox.h"
#include "gui/widgets/ComboBox.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/LoadBar.h"
#include "gui/widgets/Radiobutton.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Slider.h"
#include "gui/widgets/Text.h"
#include "gui/widgets/Window.h"

#include <array>

namespace gui {
namespace {

// Holds the enumerator and not its number, because the numbers are drawn at run time and the table
// is constexpr.
struct FactoryEntry
{
    WidgetKind kind;
    Component* (*make)();
};

// Gives each default-constructible type a plain function whose address fits FactoryEntry::make.
template <typename T> Component* Make()
{
    return new T();
}

Component* MakeLifeBar()
{
    return new LifeBar(nullptr, true);
}

Component* MakeRadiobutton()
{
    return new Radiobutton(nullptr, nullptr, true);
}

Component* MakeScrollableContainer()
{
    return new ScrollableContainer(nullptr, KindOf(WidgetKind::ScrollableContainer));
}

// Window takes its kind as an argument, so it is passed the same kind under which the table lists
// it.
Component* MakeWindow()
{
    return new Window(nullptr, KindOf(WidgetKind::Window));
}

// In the order the kinds are compared.
constexpr std::array kEntries{
    FactoryEntry{WidgetKind::Animation, &Make<Animation>},
    FactoryEntry{WidgetKind::AnimButton, &Make<AnimButton>},
    FactoryEntry{WidgetKind::Box, &Make<Box>},
    FactoryEntry{WidgetKind::Button, &Make<Button>},
    FactoryEntry{WidgetKind::Checkbox, &Make<Checkbox>},
    FactoryEntry{WidgetKind::ComboBox, &Make<ComboBox>},
    FactoryEntry{WidgetKind::Countdown, &Make<Countdown>},
    FactoryEntry{WidgetKind::LifeBar, &MakeLifeBar},
    FactoryEntry{WidgetKind::LoadBar, &Make<LoadBar>},
    FactoryEntry{WidgetKind::MessageBox, &Make<MessageBoxW>},
    FactoryEntry{WidgetKind::Picture, &Make<Picture>},
    FactoryEntry{WidgetKind::Radiobutton, &MakeRadiobutton},
    FactoryEntry{WidgetKind::ScrollBar, &Make<ScrollBar>},
    FactoryEntry{WidgetKind::ScrollableContainer, &MakeScrollableContainer},
    FactoryEntry{WidgetKind::Slider, &Make<Slider>},
    FactoryEntry{WidgetKind::Text, &Make<Text>},
    FactoryEntry{WidgetKind::Window, &MakeWindow},
};

} // namespace

Component* GuiFactory(int32_t kind)
{
    // KindOf translates each entry at the time of the search; the first match wins.
    for (const FactoryEntry& entry : kEntries)
    {
        if (KindOf(entry.kind) == kind)
        {
            Component* widget = entry.make();
            widget->SetPixelRect(0, 0, 0, 0, true);
            return widget;
        }
    }
    // Reached for numbers outside the GUI's kinds and also for kinds without an entry, such as
    // Container or EditText, so callers have to check for null.
    ERRORLOG()
        .At(u"Source\\GuiFactory", 69)
        .Debug(u"Error in GuiFactory! Could not find specified type. Did you add the new type to "
               u"GuiFactory?");
    return nullptr;
}

} // namespace gui
