#include "gui/GuiFactory.h"

#include "core/ErrorImpl.h"
#include "gui/AnimButton.h"
#include "gui/Animation.h"
#include "gui/Box.h"
#include "gui/Button.h"
#include "gui/Checkbox.h"
#include "gui/ComboBox.h"
#include "gui/Countdown.h"
#include "gui/GuiKinds.h"
#include "gui/LifeBar.h"
#include "gui/LoadBar.h"
#include "gui/MessageBoxW.h"
#include "gui/Radiobutton.h"
#include "gui/ScrollBar.h"
#include "gui/ScrollableContainer.h"
#include "gui/Slider.h"
#include "gui/Text.h"
#include "gui/Window.h"

#include <array>

namespace gui {
namespace {

struct FactoryEntry
{
    WidgetKind kind;
    Component* (*make)();
};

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
    for (const FactoryEntry& entry : kEntries)
    {
        if (KindOf(entry.kind) == kind)
        {
            Component* widget = entry.make();
            widget->SetPixelRect(0, 0, 0, 0, true);
            return widget;
        }
    }
    ERRORLOG()
        .At(u"Source\\GuiFactory", 69)
        .Debug(u"Error in GuiFactory! Could not find specified type. Did you add the new type to "
               u"GuiFactory?");
    return nullptr;
}

} // namespace gui
