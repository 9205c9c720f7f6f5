#pragma once
// Renaming a park object by the player: the text edit dialog that asks for
// the name, and the variables that keep it.

#include "core/Strings.h"

class GameObject;

namespace objectrenaming {

// Shows the text edit dialog with the name to edit; true when the player
// confirmed a name, which is then in the argument.
bool AskForName(WString& name);
// Sets the object's name and marks it as given by the player, so the game
// no longer names the object itself.
void StoreUserName(GameObject& object, const WString& name);

} // namespace objectrenaming
