#pragma once
// What the build menu shows, as an input script reads it: the records of its
// shown item buttons in name order, comma-separated. A button that shows the
// grid's template in place of an icon of its own carries "!noicon", one whose
// tooltip names no text of the database "!notext". Empty while the menu is
// hidden.

#include "core/Strings.h"

class GuiBuildoptions;

String DescribeBuildMenuItems(const GuiBuildoptions& menu);
