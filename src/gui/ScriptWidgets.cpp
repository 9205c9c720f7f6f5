#include "gui/ScriptWidgets.h"

#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiRenderer.h"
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
#include <cwctype>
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
// A word of small letters, digits and "_" that no entry of the texts has as its text:
// a record's or a section's key ("deco", "ridedevices") standing for a title.
bool IsUndefinedKey(std::u16string_view text)
{
    const bool keyShaped =
        text.size() >= 3 &&
        std::ranges::all_of(text,
                            [](char16_t c) {
                                return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
                                       c == u'_';
                            }) &&
        std::ranges::any_of(text, [](char16_t c) { return c >= u'a' && c <= u'z'; });
    return keyShaped && !LANGUAGE().IsSomeText(text);
}

// A text showing its widget's name, a label no entry has as its text, the marked form
// of a missing text, or in a widget of a layout a key no section defines stands where a
// text was meant to be.
bool IsKeyShown(const WString& shown, const Component& widget)
{
    // Keys start with a letter: a number or a size ("800x600") shown is a value.
    const bool letter = !shown.empty() && ((shown.front() >= u'a' && shown.front() <= u'z') ||
                                           (shown.front() >= u'A' && shown.front() <= u'Z'));
    return IsMarkedMissingText(shown) ||
           (letter && (shown == widget.GetName() || LANGUAGE().IsLabelOfOtherText(shown) ||
                       (!widget.GetName().empty() && IsUndefinedKey(shown))));
}

ShownRect RectOf(const Component& widget)
{
    return {widget.GetPixelX(), widget.GetPixelY(), widget.GetPixelX() + widget.GetPixelWidth(),
            widget.GetPixelY() + widget.GetPixelHeight()};
}

ShownRect Intersection(const ShownRect& a, const ShownRect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

bool IsWordCharacter(char16_t c)
{
    return std::iswalnum(static_cast<wint_t>(c)) != 0;
}

// Wrapping breaks a line at its last space, and inside a word only where the word is
// wider than the line: a break between two letters of a word that fits was a space.
bool BreaksAWord(const Text& text)
{
    GuiRenderer* renderer = GUIGRAPHICS().renderer;
    const WString& shown = text.GetText();
    for (size_t at = shown.find(u'\n'); renderer && at != WString::npos;
         at = shown.find(u'\n', at + 1))
    {
        if (at == 0 || at + 1 >= shown.size() || !IsWordCharacter(shown[at - 1]) ||
            !IsWordCharacter(shown[at + 1]))
        {
            continue;
        }
        size_t start = at;
        while (start > 0 && IsWordCharacter(shown[start - 1]))
        {
            --start;
        }
        size_t end = at + 1;
        while (end < shown.size() && IsWordCharacter(shown[end]))
        {
            ++end;
        }
        const WString word = shown.substr(start, at - start) + shown.substr(at + 1, end - at - 1);
        GuiRect measured;
        renderer->SelectFont(text.GetFontIndex());
        renderer->MeasureText(measured, word, 0);
        if (measured.right - measured.left > text.GetPixelWidth())
        {
            return true;
        }
    }
    return false;
}

// A widget faded out entirely is drawn as nothing.
constexpr float kInvisibleAlpha = 0.02f;

ShownWidget::Kind KindOf(const Component& widget, int32_t parent)
{
    if (parent < 0)
    {
        return ShownWidget::Kind::Screen;
    }
    if (dynamic_cast<const ScrollBar*>(&widget))
    {
        return ShownWidget::Kind::ScrollBar;
    }
    if (dynamic_cast<const ScrollableContainer*>(&widget))
    {
        return ShownWidget::Kind::List;
    }
    if (dynamic_cast<const ButtonBase*>(&widget))
    {
        return ShownWidget::Kind::Button;
    }
    if (dynamic_cast<const Text*>(&widget))
    {
        return ShownWidget::Kind::Text;
    }
    return dynamic_cast<const Container*>(&widget) ? ShownWidget::Kind::Container
                                                   : ShownWidget::Kind::Other;
}

// A button draws the picture and the caption of its current state only.
bool IsOtherStatePart(const ButtonBase& button, const Component& part)
{
    const int32_t state = button.GetState();
    if (&part == button.GetStatePicture(state) || &part == button.GetStateCaption(state))
    {
        return false;
    }
    for (int32_t other = 0; other < button.GetStateCount(); ++other)
    {
        if (&part == button.GetStatePicture(other) || &part == button.GetStateCaption(other))
        {
            return true;
        }
    }
    return false;
}

} // namespace

ShownWidget ScriptWidgets::Describe(const Component& widget, int32_t parent, const ShownRect& clip,
                                    const WString& layout)
{
    ShownWidget shown;
    shown.kind = KindOf(widget, parent);
    shown.layout = layout;
    shown.name = widget.GetName();
    shown.parent = parent;
    shown.rect = RectOf(widget);
    const auto* container = dynamic_cast<const Container*>(&widget);
    shown.open = parent >= 0 || !container || container->IsShown();
    if (const auto* text = dynamic_cast<const Text*>(&widget))
    {
        shown.text = text->GetText().substr(0, text->GetLength());
        GuiRect measured;
        text->MeasureText(measured);
        shown.textRect =
            Intersection({measured.left, measured.top, measured.right, measured.bottom}, clip);
        shown.key = !text->NamesRecord() && IsKeyShown(shown.text, widget);
        shown.brokenWord = BreaksAWord(*text);
    }
    else if (widget.HasTooltip() && IsKeyShown(widget.GetTooltip(), widget))
    {
        shown.text = widget.GetTooltip();
        shown.key = true;
    }
    if (const auto* button = dynamic_cast<const ButtonBase*>(&widget))
    {
        const Text* caption = button->GetStateCaption(button->GetState());
        if (shown.name.empty() && caption)
        {
            shown.name = caption->GetText();
        }
        shown.blank = widget.GetParent() && IsBlankButton(*button, *widget.GetParent());
        shown.state = button->GetState();
        const int32_t x = (shown.rect.left + shown.rect.right) / 2;
        const int32_t y = (shown.rect.top + shown.rect.bottom) / 2;
        const bool enabled = widget.IsEnabled() && widget.IsClickable();
        shown.pressable = enabled && PressReaches(widget, x, y);
        // A button scrolled out of its list's frame is not there to be pressed.
        const bool inView = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
        shown.covered = enabled && inView && !shown.pressable;
    }
    if (const auto* bar = dynamic_cast<const ScrollBar*>(&widget); bar && bar->GetSlider())
    {
        constexpr float kThousandths = 1000.0f;
        shown.state = static_cast<int32_t>(bar->GetSlider()->GetValue() * kThousandths);
    }
    return shown;
}

void ScriptWidgets::ListDrawn(const Component& widget, int32_t parent, const ShownRect& clip,
                              const WString& layout, std::vector<ShownWidget>& widgets)
{
    if (!widget.IsVisible() || widget.GetEffectiveColor().a <= kInvisibleAlpha ||
        Intersection(RectOf(widget), clip).IsEmpty())
    {
        return;
    }
    const WString& own = widget.GetLayoutName().empty() ? layout : widget.GetLayoutName();
    const auto index = static_cast<int32_t>(widgets.size());
    widgets.push_back(Describe(widget, parent, clip, own));
    const auto* container = dynamic_cast<const Container*>(&widget);
    if (!container || container->IsHiding())
    {
        return;
    }
    // A list draws its rows inside its frame and its bars over it.
    const auto* list = dynamic_cast<const ScrollableContainer*>(&widget);
    const auto* button = dynamic_cast<const ButtonBase*>(&widget);
    for (const Component* child : container->GetChildren())
    {
        const bool bar = list && (child == list->GetVerticalScrollBar() ||
                                  child == list->GetHorizontalScrollBar());
        if (child && !(button && IsOtherStatePart(*button, *child)))
        {
            ListDrawn(*child, index, list && !bar ? Intersection(clip, RectOf(widget)) : clip, own,
                      widgets);
        }
    }
}

void ScriptWidgets::ListShown(std::vector<ShownWidget>& widgets) const
{
    const Manager* manager = Manager::Find();
    if (!manager)
    {
        return;
    }
    const ShownRect window{0, 0, manager->GetScreenWidth(), manager->GetScreenHeight()};
    // A modal window takes all input, and its backdrop dims what lies beneath it.
    if (!manager->GetModals().empty())
    {
        if (const Container* backdrop = manager->GetModalBackdrop())
        {
            ListDrawn(*backdrop, -1, window, {}, widgets);
        }
        ListDrawn(*manager->GetModals().front(), -1, window, {}, widgets);
        return;
    }
    for (const Component* screen : manager->GetChildren())
    {
        if (screen)
        {
            ListDrawn(*screen, -1, window, {}, widgets);
        }
    }
}

void ScriptWidgets::ListLayouts(std::vector<WString>& layouts) const
{
    if (const Manager* manager = Manager::Find())
    {
        layouts.assign(manager->GetLayouts().begin(), manager->GetLayouts().end());
    }
}

namespace {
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
    // A slider takes its presses itself and drags its thumb with a press on it; other
    // containers pass theirs on to the first child, front first, that takes it.
    if (auto* slider = dynamic_cast<Slider*>(&widget))
    {
        Component* thumb = slider->GetThumb();
        reached = reached || (thumb == &target && thumb->HitTest(x, y));
        return true;
    }
    if (auto* container = dynamic_cast<Container*>(&widget))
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
    for (const Component* child : root.GetChildren())
    {
        if (!child || !child->IsVisible())
        {
            continue;
        }
        const WString& text = child->GetText();
        const auto* label = dynamic_cast<const Text*>(child);
        if (label && !label->NamesRecord() && IsKeyShown(text, *child))
        {
            key = text;
            return child;
        }
        if (child->HasTooltip() && IsKeyShown(child->GetTooltip(), *child))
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
