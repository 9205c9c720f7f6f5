/*
 * Builds working widgets for a screen out of the plain parts in its layout: buttons get handlers,
 * and pictures or template buttons become radio buttons, scroll bars and life bars. Most helpers
 * find their templates by name, create the new widget as a child of the screen and give it the
 * template's rectangle and picture. Creation order matters, because a new child starts behind the
 * rest of the layer and has to be moved forward. The grid helper goes the other way, measuring the
 * template cells to set up a table and then deleting them.
 */
#include "screens/GuiGlobals.h"

#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "gui/Container.h"
#include "gui/Manager.h"
#include "gui/style/StdValues.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Slider.h"
#include "gui/widgets/Text.h"
#include "screens/widgets/SpinControl.h"

#include <algorithm>

gui::Component* FindWidgetOfKind(gui::Container* screen, std::u16string_view name, int32_t kind,
                                 bool create, bool report)
{
    return screen ? screen->FindComponent(name, kind, create, report) : nullptr;
}

void AdoptLayoutCaption(gui::Container* screen, std::u16string_view name, gui::ButtonBase* button)
{
    // A caption is optional, so the search neither creates a missing text nor reports it.
    auto* caption = dynamic_cast<gui::Text*>(
        FindWidgetOfKind(screen, name, gui::KindOf(gui::WidgetKind::Text), false, false));
    // A text that already belongs to the button is left alone; only one lying elsewhere in the
    // layer is handed over.
    if (button && caption && caption->GetParent() != button)
    {
        button->SetCaptionText(caption);
    }
}

// The result tells only that there was a screen. A button missing from the layout still answers
// true, so callers that need the button must test the pointer they get back.
bool GetButtonWithCallback(gui::Container* screen, bool report, std::u16string_view name,
                           int32_t eventId, gui::Handler callback, gui::Button** button)
{
    if (!screen)
    {
        return false;
    }
    auto* found = FindWidget<gui::Button>(screen, name, gui::WidgetKind::Button, report);
    gui::Component::AttachDefaultControllers(found);
    if (found && callback)
    {
        found->AddHandler(eventId, std::move(callback));
    }
    // Written even when nothing was found, so the caller's pointer becomes null then. Without a
    // screen it is not touched at all.
    if (button)
    {
        *button = found;
    }
    return true;
}

bool GetButtonWithCallback1Param(gui::Container* screen, std::u16string_view name,
                                 gui::WidgetHandler callback, gui::Button** button)
{
    gui::Button* found = nullptr;
    // The event 0 and the empty callback make the call find the button without adding a handler;
    // the handler that receives the widget is added below.
    if (!GetButtonWithCallback(screen, true, name, 0, nullptr, &found))
    {
        return false;
    }
    if (found && callback)
    {
        found->AddHandler1Param(gui::EventOf(gui::GuiEvent::ButtonClicked), std::move(callback));
    }
    if (button)
    {
        *button = found;
    }
    return true;
}

bool BindSpinButtons(gui::SpinControl* control, gui::Container* screen,
                     std::u16string_view decreaseName, std::u16string_view increaseName)
{
    // The handlers added below keep the plain control pointer, so the control has to live as long
    // as its buttons can send events.
    if (!control || !screen)
    {
        return false;
    }
    gui::Button* decrease = nullptr;
    gui::Button* increase = nullptr;
    const int32_t press = gui::EventOf(gui::GuiEvent::Press);
    GetButtonWithCallback(
        screen, true, decreaseName, press, [control] { control->StartDecrease(); }, &decrease);
    GetButtonWithCallback(
        screen, true, increaseName, press, [control] { control->StartIncrease(); }, &increase);
    // Stepping has to stop on leaving as well as on the click: if the pointer is dragged off a
    // pressed button, no click arrives and the value would run on.
    for (const gui::GuiEvent event : {gui::GuiEvent::ButtonClicked, gui::GuiEvent::MouseLeave})
    {
        if (decrease)
        {
            decrease->AddHandler(gui::EventOf(event), [control] { control->ReleaseDecrease(); });
        }
        if (increase)
        {
            increase->AddHandler(gui::EventOf(event), [control] { control->ReleaseIncrease(); });
        }
    }
    // The order is increase, then decrease, the reverse of this function's own name parameters.
    // Either may be null when the layout lacks it, and the result is still true.
    control->SetButtons(increase, decrease);
    return true;
}

namespace {

// The first state picture of a template button, with its alpha hit test off.
gui::Component* TemplateLook(gui::Button* button)
{
    gui::Component* look = button ? button->GetStatePicture(0) : nullptr;
    if (auto* picture = dynamic_cast<gui::Picture*>(look))
    {
        // With the test off, transparent parts of the picture count as part of the button too.
        picture->SetAlphaHitTest(false);
    }
    return look;
}

// A button of the screen in the place of the template picture, which becomes its picture.
gui::Button* ButtonFromPicture(gui::Container* screen, std::u16string_view name)
{
    auto* look = FindWidget<gui::Picture>(screen, name, gui::WidgetKind::Picture);
    // The button is created even if the picture is missing, so callers never get null, only a
    // button without the template's place and look.
    auto* button = new gui::Button(screen);
    if (look)
    {
        button->CopyRect(look, true);
        button->SetPicture(look);
    }
    return button;
}

// The screen's own child that is or holds the component; null when it lies elsewhere.
const gui::Component* ScreenChildHolding(const gui::Container& screen,
                                         const gui::Component* component)
{
    // Climbs until the parent is the screen. For a picture inside a button inside a panel of the
    // screen, the panel is returned; running out of parents gives null.
    while (component && component->GetParent() != &screen)
    {
        component = component->GetParent();
    }
    return component;
}

gui::Text* CaptionText(const WString& text, const NiColorA* color)
{
    auto* caption = new gui::Text();
    caption->SetText(text, true);
    // Without a colour the text keeps the one it was created with.
    if (color)
    {
        caption->SetColor(color->r, color->g, color->b, color->a, true);
    }
    return caption;
}

} // namespace

gui::Radiobutton* CreateRadiobuttonAt(gui::Container* screen, std::u16string_view normalName,
                                      std::u16string_view selectedName, gui::RadioGroup* group,
                                      bool toggle)
{
    if (!screen)
    {
        return nullptr;
    }
    auto* normal = FindWidget<gui::Button>(screen, normalName, gui::WidgetKind::Button);
    auto* selected = FindWidget<gui::Button>(screen, selectedName, gui::WidgetKind::Button);
    // The radio button is created whether or not the templates were found, so null is returned
    // only for a missing screen.
    auto* radio = new gui::Radiobutton(screen, group, toggle);
    // A new child lies behind every row of the layer, a backdrop too, which would
    // take its presses and hide its looks: it takes its template's place instead.
    screen->PlaceInFrontOf(radio, ScreenChildHolding(*screen, normal));
    gui::Component* normalLook = TemplateLook(normal);
    gui::Component* selectedLook = TemplateLook(selected);
    // The template's place, with or without a picture: a radio button left at its
    // screen's size would take every press on the screen.
    radio->CopyRect(normal, true);
    radio->SetPicture(normalLook);
    // When both names lead to the same picture there is nothing to tell apart, and the normal
    // picture serves the selected states too.
    if (selectedLook && selectedLook != normalLook)
    {
        radio->SetStatePicture(gui::Radiobutton::Selected, selectedLook);
        radio->SetStatePicture(gui::Radiobutton::SelectedDisabled, selectedLook);
    }
    if (normal)
    {
        radio->SetStateTooltip(normal->GetTooltip(), 4);
        // The template sits in the same place, so it is hidden to keep it from drawing or taking
        // presses beside the radio button.
        normal->SetVisible(false);
    }
    if (selected)
    {
        // The selected template's tooltip is set after the normal one, for the two selected states
        // by themselves.
        radio->SetStateTooltip(selected->GetTooltip(), gui::Radiobutton::Selected);
        radio->SetStateTooltip(selected->GetTooltip(), gui::Radiobutton::SelectedDisabled);
        selected->SetVisible(false);
    }
    AdoptLayoutCaption(screen, normalName, radio);
    gui::Component::AttachDefaultControllers(radio);
    // The radio button takes over the normal template's name, and registering it lets the manager
    // find it under that name. Without a manager it works but stays unregistered.
    radio->SetName(normalName);
    radio->SetLayoutName(screen->GetName());
    if (gui::Manager* manager = gui::Manager::Find())
    {
        manager->RegisterNamedWidget(radio);
    }
    return radio;
}

bool CreateRadiobuttonWithCallback(gui::Container* screen, std::u16string_view normalName,
                                   std::u16string_view selectedName, gui::RadioGroup* group,
                                   gui::Handler callback, gui::Radiobutton** button)
{
    // Toggling is off here, while the variant whose callback takes a parameter turns it on; the
    // two are not interchangeable.
    gui::Radiobutton* radio = CreateRadiobuttonAt(screen, normalName, selectedName, group, false);
    if (radio && callback)
    {
        radio->AddHandler(gui::EventOf(gui::GuiEvent::RadioSelectionChanged), std::move(callback));
    }
    if (button)
    {
        *button = radio;
    }
    return radio != nullptr;
}

bool CreateRadiobuttonWithCallback1Param(gui::Container* screen, std::u16string_view normalName,
                                         std::u16string_view selectedName, gui::RadioGroup* group,
                                         gui::WidgetHandler callback, gui::Radiobutton** button)
{
    gui::Radiobutton* radio = CreateRadiobuttonAt(screen, normalName, selectedName, group, true);
    if (radio && callback)
    {
        radio->AddHandler1Param(gui::EventOf(gui::GuiEvent::RadioSelectionChanged),
                                std::move(callback));
    }
    if (button)
    {
        *button = radio;
    }
    return radio != nullptr;
}

gui::Button* CreateTextButton(std::string_view key)
{
    const WString text = LANGUAGE().GetText(ToWideString(key).c_str());
    auto* button = new gui::Button();
    // Each state gets a Text of its own, as one widget cannot carry different colours for
    // different states.
    button->SetCaptionText(CaptionText(text, nullptr));
    const NiColorA highlight = gui::GUISTDVALUES().comboboxHighlightColor;
    button->SetStateCaption(1, CaptionText(text, &highlight));
    // Adds a tenth to each colour part and keeps it in range: 0.5 becomes 0.6, while 0.95 stops at
    // 1.0 instead of reaching 1.05.
    const auto brighten = [](float value) { return std::clamp(value + 0.1f, 0.0f, 1.0f); };
    const NiColorA bright{brighten(highlight.r), brighten(highlight.g), brighten(highlight.b),
                          1.0f};
    button->SetStateCaption(2, CaptionText(text, &bright));
    return button;
}

gui::Container* CreateDropDownList(const gui::Component& anchor)
{
    auto* list = new gui::Container();
    const NiColorA& back = gui::GUISTDVALUES().comboboxBackColor;
    list->SetColor(back.r, back.g, back.b, back.a, true);
    list->SetDrawBackground(true);
    // Forty pixels wider than the anchor and five times as high: an anchor of 120 by 24 gives a
    // list of 160 by 120, so each of the five rows is as high as the anchor.
    list->SetPixelSize(anchor.GetPixelWidth() + 40, anchor.GetPixelHeight() * 5, true);
    list->SetNrColls(1);
    list->SetColumnWidth(0, 1.0f);
    // Five rows fill the list: spacing between them would run the last ones past its bottom.
    list->SetRowHeight(1.0f / 5.0f);
    list->SetRowSpacing(0.0f);
    // The list starts hidden and without a parent; the caller has to place it and show it.
    list->SetVisible(false);
    return list;
}

gui::ScrollBar* CreateScrollBar(gui::Container* screen, std::u16string_view upName,
                                std::u16string_view trackName, std::u16string_view thumbName,
                                std::u16string_view downName, int32_t orientation,
                                int32_t sliderVertical)
{
    // All names are checked before anything is created, so a refusal leaves no half-built parts on
    // the screen.
    if (!screen || upName.empty() || trackName.empty() || thumbName.empty() || downName.empty())
    {
        return nullptr;
    }
    gui::Button* down = ButtonFromPicture(screen, downName);
    gui::Component::AttachDefaultControllers(down);
    gui::Button* up = ButtonFromPicture(screen, upName);
    gui::Component::AttachDefaultControllers(up);
    auto* track = FindWidget<gui::Picture>(screen, trackName, gui::WidgetKind::Picture);
    auto* bar = new gui::ScrollBar(screen);
    if (track)
    {
        // The bar covers the track's rectangle; without a track it keeps the one it was created
        // with.
        bar->CopyRect(track, true);
    }
    bar->orientation = orientation;
    auto* slider = new gui::Slider(screen);
    // The slider's direction is given apart from the bar's orientation, so a caller must pass two
    // values that fit together, as AddScrollBarToContainer does with 1 and 1.
    slider->vertical = sliderVertical != 0;
    slider->UpdateThumb();
    bar->SetSlider(slider);
    bar->SetTopButton(up);
    bar->SetBottomButton(down);
    bar->LayoutParts();
    gui::Button* thumb = ButtonFromPicture(screen, thumbName);
    const gui::StdValues& values = gui::GUISTDVALUES();
    // The thumb gets scaling controllers with the sizes from the style values, unlike the up and
    // down buttons with their default ones.
    gui::Component::AttachScaledButtonControllers(thumb, values.componentResizeOver,
                                                  values.componentResizePressed);
    slider->SetThumb(thumb);
    slider->SetTrack(track);
    slider->SetValue(0.0f);
    // As the newest child the bar would otherwise lie behind the layer's own widgets.
    screen->BringToFront(bar);
    return bar;
}

bool AddScrollBarToContainer(std::u16string_view upName, std::u16string_view downName,
                             std::u16string_view trackName, std::u16string_view thumbName,
                             gui::ScrollableContainer* container, gui::Container* screen)
{
    if (!container)
    {
        return false;
    }
    // The name order changes here: this function takes up, down, track, thumb, but CreateScrollBar
    // wants up, track, thumb, down. All are of one type, so the compiler would not notice a swap.
    gui::ScrollBar* bar = CreateScrollBar(screen, upName, trackName, thumbName, downName, 1, 1);
    if (!bar)
    {
        return false;
    }
    container->SetVerticalScrollBar(bar);
    // The scroll range is updated once the bar is attached, and only then is the container moved
    // to its top.
    container->UpdateScroll();
    container->ScrollToTop();
    return true;
}

gui::LifeBar* CreateLifeBarAt(gui::Container* screen, bool sizeRelative, bool showValueTooltip,
                              gui::Picture* fill, std::u16string_view templateName)
{
    if (!screen)
    {
        return nullptr;
    }
    auto* frame = FindWidget<gui::Picture>(screen, templateName, gui::WidgetKind::Picture);
    auto* bar = new gui::LifeBar(screen, showValueTooltip);
    // Left behind every row of the layer, the bar would be hidden by the screen's backdrop:
    // it takes its fill's place instead.
    screen->PlaceInFrontOf(bar, ScreenChildHolding(*screen, fill ? fill : frame));
    // Only the fill gives the bar its rectangle. Without one the frame still decides how far
    // forward the bar lies, but not its size.
    if (fill)
    {
        bar->CopyRect(fill, true);
    }
    bar->SetFill(fill);
    bar->SetFrame(frame);
    bar->SetSizeRelative(sizeRelative);
    return bar;
}

WString GridCellName(std::u16string_view prefix, int32_t column, int32_t row)
{
    // The column comes first: the prefix "cell" with column 2 and row 1 gives "cell2_1".
    return WString(prefix) + ToWString(column) + u"_" + ToWString(row);
}

bool SetUpGridTable(gui::Container* container, std::u16string_view prefix, gui::WidgetKind kind)
{
    if (!container)
    {
        return false;
    }
    const auto cell = [&](int32_t column, int32_t row) {
        // Searches without creating or reporting, as a missing cell is an answer the code below
        // handles itself.
        return container->FindComponent(GridCellName(prefix, column, row), gui::KindOf(kind), false,
                                        false);
    };
    gui::Component* first = cell(0, 0);
    int32_t columns = 0;
    int32_t rows = 0;
    // Cell 0, 0 supplies both the number of columns and the number of rows, so without it there is
    // no table.
    if (!first || !first->GetGridIndex(columns, rows))
    {
        return false;
    }
    if (columns < 1 && rows < 1)
    {
        ERRORLOG()
            .At(u"Source\\GuiGlobals", __LINE__)
            .Console("dim in both directions smaller than 1");
    }
    const int32_t width = container->GetPixelWidth();
    const int32_t height = container->GetPixelHeight();
    // One count below 1 is enough to refuse the table, but only the case of both is logged: 3
    // columns and 0 rows return false quietly.
    if (columns < 1 || rows < 1)
    {
        return false;
    }
    // The pixel sizes are divisors below, so zero has to be ruled out here.
    if (width < 1 || height < 1)
    {
        ERRORLOG()
            .At(u"Source\\GuiGlobals", __LINE__)
            .Console("grid table of # has no pixel size", WString(prefix));
        return false;
    }
    // Every cell is gathered before anything is changed. If one of the grid is missing, the
    // function returns with the container and its templates as they were.
    std::vector<gui::Component*> cells;
    for (int32_t row = 0; row < rows; ++row)
    {
        for (int32_t column = 0; column < columns; ++column)
        {
            gui::Component* found = cell(column, row);
            if (!found)
            {
                return false;
            }
            cells.push_back(found);
        }
    }
    const auto relativeX = [width](int32_t pixels) { return float(pixels) / float(width); };
    const auto relativeY = [height](int32_t pixels) { return float(pixels) / float(height); };
    const int32_t cellWidth = first->GetPixelWidth();
    const int32_t cellHeight = first->GetPixelHeight();
    // The neighbour needs no null test, as the loop above found every cell. With the first cell at
    // 10, 50 wide, and the next at 70, the gap is 70 - 10 - 50 = 10; in a container 400 wide that
    // makes a column width of 0.125 and a spacing of 0.025.
    const int32_t gapX = columns > 1 ? cell(1, 0)->GetPixelX() - first->GetPixelX() - cellWidth : 0;
    const int32_t gapY = rows > 1 ? cell(0, 1)->GetPixelY() - first->GetPixelY() - cellHeight : 0;
    container->SetNrColls(columns);
    for (int32_t column = 0; column < columns; ++column)
    {
        container->SetColumnWidth(column, relativeX(cellWidth));
    }
    container->SetColumnSpacing(relativeX(gapX));
    container->SetRowHeight(relativeY(cellHeight));
    container->SetRowSpacing(relativeY(gapY));
    // The table starts where the first cell stood, measured from the container's own corner and
    // not from the screen's.
    container->StartTableAt(relativeX(first->GetPixelX() - container->GetPixelX()),
                            relativeY(first->GetPixelY() - container->GetPixelY()));
    // The templates go last, because the measurements above still read them. Pointers to these
    // cells are invalid once the function has returned true.
    for (gui::Component* template_ : cells)
    {
        delete template_;
    }
    return true;
}
