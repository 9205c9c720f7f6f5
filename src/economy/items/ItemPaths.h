#pragma once
// Data paths of items and pieces: a folder name, a backslash and a record name.

#include "core/Strings.h"

class GameObject;

WString MakeDataPath(const WString& folderName, const WString& recordName);
// The data path of the record the object was made from.
WString DataPathOf(const GameObject& object);
