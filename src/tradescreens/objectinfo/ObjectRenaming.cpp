/*
 * Asks for a name in a modal text dialog and writes the accepted name into the object's variables.
 * The two steps are separate, so a caller can look the object up again in between.
 */
#include "tradescreens/objectinfo/ObjectRenaming.h"

#include "core/LanguageImpl.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/GuiManager.h"

namespace objectrenaming {

// Only a dialog result of 0 counts as confirmed; without a GUI manager the answer is false and the
// name stays unchanged.
bool AskForName(WString& name)
{
    GuiManager* boxes = PARKSERVICES().gui;
    if (!boxes)
    {
        return false;
    }
    LANGUAGE().SelectFolder(u"texteditdialog");
    return boxes->ShowTextEditDialog(name, u"captiontext", u"text", 0, 11, 2, u"", u"", u"",
                                     u"texteditdialog") == 0;
}

// Existing variables are overwritten in place and missing ones added, so repeated renaming works.
void StoreUserName(GameObject& object, const WString& name)
{
    if (WString* stored = object.FindVariableQuiet<WString>(OBJECTNAME))
    {
        *stored = name;
    }
    else
    {
        object.AddVariable<WString>("objectname", name);
    }
    if (bool* userDefined = object.FindVariableQuiet<bool>(OBJECTNAMEUSERDEFINED))
    {
        *userDefined = true;
    }
    else
    {
        object.AddVariable<bool>("objectnameuserdefined", true);
    }
}

} // namespace objectrenaming
