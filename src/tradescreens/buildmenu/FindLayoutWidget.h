#pragma once
// The first widget of that name below the container, whatever its kind, or
// null; nothing is reported or made when it is missing.

#include "gui/WidgetsFwd.h"

#include <string_view>

gui::Component* FindLayoutWidget(const gui::Container& root, std::u16string_view name);
