#pragma once
// The icon tables: per icon type (a picture of the layer "iconsize" named
// after the type) the part of an icon texture that icons of the type show,
// and the search for the icon file of a name over all data roots
// ("<root>\menu\icon\<folder>\<name>.png", then ".tga"). A folder, name or
// import that would leave the icon folder gives no icon.

#include "core/Strings.h"
#include "gui/WidgetsFwd.h"

#include <string_view>

class DataRef;
class GameObject;
class GuiTexture;

// Loads "iconsize" and builds the type table; true once built.
bool InitGameIcons();
// Forgets the type table and its layer.
void ReleaseGameIcons();
bool IconFileExists(std::u16string_view folder, std::u16string_view name);
// The texture of the name's icon and the type's texel fractions; null when
// the type is unknown or no root holds the icon.
GuiTexture* FindIconTexture(std::u16string_view folder, std::u16string_view name,
                            std::u16string_view type, float& fractionX, float& fractionY);
// Shows the icon in the picture, which keeps the look-up's texture reference
// and gives it back when it shows another; false, the picture unchanged, when
// there is no such icon.
bool ShowIconIn(gui::Picture& picture, std::u16string_view folder, std::u16string_view name,
                std::u16string_view type);
// Shows the icon at the template's place in the given or a new picture of the screen.
gui::Picture* CreatePictureAt(gui::Picture* picture, std::u16string_view name,
                              std::u16string_view folder, const gui::Component* placeholder,
                              gui::Container* screen, std::u16string_view type);
// The icon path ("<folder>\<name>") of a record or an object, relative to "\menu\icon".
void GetRecordIconPath(WString& path, DataRef& record, std::u16string_view folder);
void GetObjectIconPath(WString& path, const GameObject& object, std::u16string_view folder);
