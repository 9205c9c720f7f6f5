#pragma once
// The rows of a profile list: one button per user, named by the user's id,
// captioned with the name, drawn selected while the selection holder carries
// its name. The user screens of the front end and of the game share it.

#include "core/Strings.h"
#include "game/users/UserManager.h"
#include "gui/Component.h"
#include "gui/WidgetsFwd.h"

// Empties the one-column list and adds a row per user, ordered by id (the
// user table keeps no order); rows are as high as 1.3 text lines.
void FillUserRows(gui::ScrollableContainer& list, const UserManager::UserMap& users,
                  gui::Component* selection, std::u16string_view tooltip,
                  gui::WidgetHandler onClick);
// The id a row's name carries; 0 for a name that is no decimal number.
uint32_t ParseUserId(const WString& text);
