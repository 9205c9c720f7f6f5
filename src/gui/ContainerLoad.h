#pragma once
// Builds widgets from a layout table: a UTF-16 "|" table named after its layer
// whose rows give each widget's type, parent, name, texture and geometry.
// Rows of the "_Vector" types become a grid of numbered copies.

#include "core/Strings.h"

#include <cstdint>
#include <string_view>

namespace gui {

class Container;

// A row may not ask for more copies than this, nor a table for more widgets in
// all; the rows beyond are refused. The game's largest grid has 20 cells and its
// largest table about 150 widgets; screens look each cell up by name among all the
// widgets, so the work of a table grows with copies times widgets.
constexpr uint32_t kMaxLayoutCopies = 256;
constexpr uint32_t kMaxLayoutWidgets = 2048;

// Finds the layer's table for the current resolution and loads it into root
// (a new container when null); null when nothing was built.
Container* LoadLayout(Container* root, std::u16string_view layer, bool reportMissingTextures);

Container* LoadLayoutTable(Container* root, std::u16string_view path, std::u16string_view layer,
                           const WStringList& textureFolders, bool debug,
                           bool reportMissingTextures);

// For each cast folder C: C\menu\<resolution>\<layer> (when resolution is set), then
// C\menu\<layer>.
bool CollectTextureFolders(WStringList& folders, std::u16string_view resolutionFolder,
                           std::u16string_view layer);

// Tries baseName.tga, then baseName.png in folder; path holds the last name tried.
bool FindTextureFile(std::u16string_view folder, WString& path, std::u16string_view baseName);

// A frame sequence "<baseName>_0001" is looked for in the texture folder itself.
bool FindAnimationFolder(WString& folder, std::u16string_view baseName,
                         std::u16string_view textureFolder);

} // namespace gui
