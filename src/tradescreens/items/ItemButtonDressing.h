#pragma once
// The pooled parts that dress an item button of the build menu's grids: an
// icon (a still picture or an animation), a hidden selection highlight and a
// caption. Parts are handed out fresh (no controllers, no parent, not owned by
// any container) so that a button's Reset or a container's DeleteChildren
// never destroys them; Rewind makes them all available again.

#include "core/Strings.h"
#include "gui/ObjectPool.h"
#include "gui/RelativeRect.h"
#include "gui/WidgetsFwd.h"
#include "tradescreens/items/HeldTexture.h"

#include <functional>
#include <string_view>

class GuiItem;

// The grid's template textures.
struct ItemButtonLook
{
    // Shown when the icon cannot be loaded, and behind an animated icon.
    HeldTexture texture;
    float quadWidth = 1.0f;
    float quadHeight = 1.0f;
    HeldTexture selectionTexture;
    float selectionQuadWidth = 1.0f;
    float selectionQuadHeight = 1.0f;
    // The highlight's rectangle relative to the button.
    gui::RelativeRect selectionRect{0.0f, 0.0f, 1.0f, 1.0f};
};

class ItemButtonDressing
{
public:
    explicit ItemButtonDressing(size_t blockSize);
    ~ItemButtonDressing();

    // Gives the button its icon, highlight (selectionOverlay) and caption. The icon is
    // "<cast>\menu\icon\" + iconName (or name when iconName is empty); an animation when that
    // folder holds frames of the record name, else the still icon of the icon name's folder
    // and file (or of the record in its folder). The caption shows the record name in the
    // developer game only. True for an animated icon.
    bool Dress(GuiItem& button, std::u16string_view name, const ItemButtonLook& look,
               std::u16string_view tooltip);
    // Lays count buttons from take into the grid's table, each reset, showing the template
    // texture, named "test", grey and transparent: the pools make their first blocks before
    // the first list needs them. They stay until the grid is emptied.
    void PlacePlaceholders(const std::function<GuiItem*()>& take, const ItemButtonLook& look,
                           gui::Container& grid, size_t count);
    void Rewind();

private:
    gui::ObjectPool<gui::Picture> m_pictures;
    gui::ObjectPool<gui::Animation> m_animations;
    gui::ObjectPool<gui::Text> m_texts;
};

// Readies a widget taken from a pool: no controllers, no parent, not owned by any container,
// visible.
void PreparePooledPart(gui::Component& part);

// The rectangle of inner relative to outer, from their pixel rectangles; the whole of outer
// when outer has no pixel size.
gui::RelativeRect RectWithin(const gui::Component& inner, const gui::Component& outer);
// The look of a grid from its cell template and its selection template.
ItemButtonLook LookOfTemplates(const gui::Picture& cell, const gui::Picture& selection);

// Hangs an owned copy on the parent at the pixel rectangle of its template and shows it; the
// parent's DeleteChildren destroys it.
void AdoptItemPartCopy(gui::Component& copy, const gui::Component& source, gui::Container& parent);
