#include "gui/ScriptWidgets.h"

#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "gui/Manager.h"
#include "gui/dialogs/Console.h"
#include "gui/widgets/ButtonBase.h"
#include "gui/widgets/EditText.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Slider.h"
#include "gui/widgets/Text.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

namespace gui {

namespace {
// A row of a list (a file of the load window) has no name of its own: a
// player picks it by the text it shows.
bool IsRowShowing(const Component& widget, std::u16string_view text)
{
    const auto* row = dynamic_cast<const ButtonBase*>(&widget);
    const Text* caption = row && row->GetName().empty() ? row->GetStateCaption(0) : nullptr;
    return caption && caption->GetText() == text;
}

bool ShowsText(const Component* widget)
{
    return widget && widget->IsVisible() && dynamic_cast<const Text*>(widget) &&
           !widget->GetText().empty();
}

// The layers' plain button faces are named "button…" and "tab…"; any other picture
// was drawn for what its button does.
bool IsIcon(const Component* look)
{
    const auto* picture = dynamic_cast<const Picture*>(look);
    const GuiTexture* texture = picture ? picture->GetTexture() : nullptr;
    if (!texture)
    {
        return false;
    }
    std::u16string_view file = texture->GetFileName();
    file = file.substr(file.find_last_of(u"\\/") + 1);
    const WString base = ToLowerAscii(file.substr(0, file.find_last_of(u'.')));
    return !base.empty() && !base.starts_with(u"button") && !base.starts_with(u"tab");
}

// A button of a layout that a player cannot read: one that draws a picture, but only a
// plain face, with no caption of its own and no text of its screen lying over its centre.
// The buttons a screen assembles itself (scroll arrows, list rows) are its own to dress.
bool IsBlankButton(const ButtonBase& button, const Container& parent)
{
    const int32_t state = button.GetState();
    const Component* look =
        button.GetSharedPicture() ? button.GetSharedPicture() : button.GetStatePicture(state);
    if (!look || button.GetLayoutName().empty() || button.GetPixelWidth() <= 0 ||
        button.GetPixelHeight() <= 0 || ShowsText(button.GetStateCaption(state)) || IsIcon(look))
    {
        return false;
    }
    const int32_t x = button.GetPixelX() + button.GetPixelWidth() / 2;
    const int32_t y = button.GetPixelY() + button.GetPixelHeight() / 2;
    return std::ranges::none_of(parent.GetChildren(), [x, y](const Component* text) {
        return ShowsText(text) && x >= text->GetPixelX() &&
               x < text->GetPixelX() + text->GetPixelWidth() && y >= text->GetPixelY() &&
               y < text->GetPixelY() + text->GetPixelHeight();
    });
}

// The "[folder/label]" form the text database answers a missing text in when
// missing texts are shown (the developer game).
bool IsMarkedMissingText(std::u16string_view text)
{
    return text.size() > 3 && text.front() == u'[' && text.back() == u']' &&
           text.find(u'/') != std::u16string_view::npos;
}
// The part of the screen that the clipping lists around a widget let it show in.
struct ShownArea
{
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

ShownArea WithinList(const Component& list, const std::optional<ShownArea>& area)
{
    ShownArea inner{list.GetPixelX(), list.GetPixelY(), list.GetPixelX() + list.GetPixelWidth(),
                    list.GetPixelY() + list.GetPixelHeight()};
    if (area)
    {
        inner = {std::max(inner.left, area->left), std::max(inner.top, area->top),
                 std::min(inner.right, area->right), std::min(inner.bottom, area->bottom)};
    }
    return inner;
}

// A row scrolled out of its list's view is clipped away: no player sees it. The list's
// own scroll bars are drawn outside its clip.
void CollectShownWithin(const Container& root, std::u16string_view name,
                        const std::optional<ShownArea>& area, std::vector<const Component*>& found)
{
    const auto* list = dynamic_cast<const ScrollableContainer*>(&root);
    const std::optional<ShownArea> inner =
        list && list->IsClipping() ? WithinList(*list, area) : area;
    for (const Component* child : root.GetChildren())
    {
        if (!child || !child->IsVisible())
        {
            continue;
        }
        const bool bar = list && (child == list->GetVerticalScrollBar() ||
                                  child == list->GetHorizontalScrollBar());
        const std::optional<ShownArea>& within = bar ? area : inner;
        if (within &&
            !child->IntersectsRect(within->left, within->top, within->right, within->bottom))
        {
            continue;
        }
        if (child->GetName() == name || IsRowShowing(*child, name))
        {
            found.push_back(child);
        }
        const auto* container = dynamic_cast<const Container*>(child);
        if (container && !container->IsHiding())
        {
            CollectShownWithin(*container, name, within, found);
        }
    }
}
} // namespace

void ScriptWidgets::CollectShown(const Container& root, std::u16string_view name,
                                 std::vector<const Component*>& found)
{
    CollectShownWithin(root, name, std::nullopt, found);
}

std::vector<const Component*> ScriptWidgets::ShownInFront(std::u16string_view name)
{
    std::vector<const Component*> found;
    const Manager* manager = Manager::Find();
    if (!manager)
    {
        return found;
    }
    const std::vector<Container*>& modals = manager->GetModals();
    if (modals.empty())
    {
        CollectShown(*manager, name, found);
    }
    else if (modals.front()->IsVisible() && !modals.front()->IsHiding())
    {
        CollectShown(*modals.front(), name, found);
    }
    return found;
}

bool ScriptWidgets::TakesPress(Component& widget, int32_t x, int32_t y, const Component& target,
                               bool& reached)
{
    if (!widget.IsVisible() || !widget.IsEnabled() || !widget.IsClickable() ||
        !widget.HitTest(x, y))
    {
        return false;
    }
    reached = reached || &widget == &target;
    // A slider takes its presses itself; other containers pass theirs on to the first
    // child, front first, that takes it.
    auto* container = dynamic_cast<Container*>(&widget);
    if (container && !dynamic_cast<Slider*>(&widget))
    {
        for (Component* child : container->GetChildren())
        {
            if (TakesPress(*child, x, y, target, reached))
            {
                break;
            }
        }
    }
    return true;
}

bool ScriptWidgets::PressReaches(const Component& target, int32_t x, int32_t y)
{
    Manager* manager = Manager::Find();
    if (!manager)
    {
        return false;
    }
    // The manager's order: the console, then the newest modal window alone while one is
    // open, else the screens front to back.
    bool reached = false;
    if (Console* console = Manager::GetConsole();
        console && TakesPress(*console, x, y, target, reached))
    {
        return reached;
    }
    if (!manager->GetModals().empty())
    {
        TakesPress(*manager->GetModals().front(), x, y, target, reached);
        return reached;
    }
    for (Component* child : manager->GetChildren())
    {
        if (TakesPress(*child, x, y, target, reached))
        {
            break;
        }
    }
    return reached;
}

bool ScriptWidgets::FindClickable(std::u16string_view name, int32_t& x, int32_t& y) const
{
    std::vector<const Component*> found = ShownInFront(name);
    std::erase_if(found, [](const Component* widget) {
        return !widget->IsEnabled() || !widget->IsClickable();
    });
    // A caption drawn over its button shares the button's name: the button is meant.
    const auto takesInput = [](const Component* widget) {
        return dynamic_cast<const ButtonBase*>(widget) || dynamic_cast<const EditText*>(widget);
    };
    std::stable_partition(found.begin(), found.end(), takesInput);
    // A widget counts only when a press at its centre would reach it: one covered by
    // another is not clickable yet.
    for (const Component* widget : found)
    {
        const int32_t centreX = widget->GetPixelX() + widget->GetPixelWidth() / 2;
        const int32_t centreY = widget->GetPixelY() + widget->GetPixelHeight() / 2;
        if (PressReaches(*widget, centreX, centreY))
        {
            x = centreX;
            y = centreY;
            return true;
        }
    }
    return false;
}

const Component* ScriptWidgets::FindKeyShown(const Container& root, WString& key)
{
    const LanguageImpl& language = LANGUAGE();
    // A text showing its widget's name, a label no entry has as its text, or the
    // marked form of a missing text stands where a text was meant to be; a text that
    // names a record on purpose stands for no text.
    const auto isKey = [&language](const WString& shown, const Component& widget) {
        return !shown.empty() && (shown == widget.GetName() || language.IsLabelOfOtherText(shown) ||
                                  IsMarkedMissingText(shown));
    };
    for (const Component* child : root.GetChildren())
    {
        if (!child || !child->IsVisible())
        {
            continue;
        }
        const WString& text = child->GetText();
        const auto* label = dynamic_cast<const Text*>(child);
        if (label && !label->NamesRecord() && isKey(text, *child))
        {
            key = text;
            return child;
        }
        if (child->HasTooltip() && isKey(child->GetTooltip(), *child))
        {
            key = child->GetTooltip();
            return child;
        }
        const auto* container = dynamic_cast<const Container*>(child);
        const Component* found =
            container && !container->IsHiding() ? FindKeyShown(*container, key) : nullptr;
        if (found)
        {
            return found;
        }
    }
    return nullptr;
}

bool ScriptWidgets::FindInOpenScreens(const std::function<const Component*(const Container&)>& find,
                                      WString& widget)
{
    const Manager* manager = Manager::Find();
    if (!manager)
    {
        return false;
    }
    // The front modal window alone while one is open, else the screens that are
    // open: a closed dialog or a screen never shown keeps its visible flag.
    const std::vector<Container*>& modals = manager->GetModals();
    const Component* found = nullptr;
    if (!modals.empty())
    {
        found = find(*modals.front());
    }
    else
    {
        for (const Component* child : manager->GetChildren())
        {
            const auto* screen = dynamic_cast<const Container*>(child);
            found = screen && screen->IsShown() && screen->IsVisible() ? find(*screen) : nullptr;
            if (found)
            {
                break;
            }
        }
    }
    if (found)
    {
        // The layout names the screen the widget belongs to.
        const WString& layout = found->GetLayoutName();
        widget = layout.empty() ? found->GetName() : layout + u"/" + found->GetName();
    }
    return found != nullptr;
}

bool ScriptWidgets::FindShownKey(WString& widget, WString& key) const
{
    WString shown;
    const bool found = FindInOpenScreens(
        [&shown](const Container& screen) { return FindKeyShown(screen, shown); }, widget);
    if (found)
    {
        key = shown;
    }
    return found;
}

const Component* ScriptWidgets::FindBlank(const Container& root)
{
    for (const Component* child : root.GetChildren())
    {
        if (!child || !child->IsVisible())
        {
            continue;
        }
        const auto* button = dynamic_cast<const ButtonBase*>(child);
        if (button && IsBlankButton(*button, root))
        {
            return button;
        }
        const auto* container = dynamic_cast<const Container*>(child);
        const Component* found =
            container && !button && !container->IsHiding() ? FindBlank(*container) : nullptr;
        if (found)
        {
            return found;
        }
    }
    return nullptr;
}

bool ScriptWidgets::FindBlankButton(WString& widget) const
{
    return FindInOpenScreens(&FindBlank, widget);
}

bool ScriptWidgets::ReadText(std::u16string_view name, WString& text) const
{
    const std::vector<const Component*> found = ShownInFront(name);
    const auto isText = [](const Component* widget) {
        return dynamic_cast<const Text*>(widget) != nullptr;
    };
    const auto chosen = std::find_if(found.begin(), found.end(), isText);
    if (chosen == found.end())
    {
        return false;
    }
    text = (*chosen)->GetText();
    return true;
}

} // namespace gui
