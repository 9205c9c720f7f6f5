/*
 * Joins folder and record into one key: folder a and record b give a\b, with the case left
 * unchanged.
 */
#include "economy/items/ItemPaths.h"

#include "objects/GameObject.h"

WString MakeDataPath(const WString& folderName, const WString& recordName)
{
    return folderName + u"\\" + recordName;
}

WString DataPathOf(const GameObject& object)
{
    return MakeDataPath(object.folderName, object.recordName);
}
