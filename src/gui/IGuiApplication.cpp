/*
 * Clears the installed pointer only for the installed object, so a replacement stays.
 */
#include "gui/IGuiApplication.h"

namespace gui {

IGuiApplication::~IGuiApplication()
{
    if (s_installed == this)
    {
        s_installed = nullptr;
    }
}

} // namespace gui
