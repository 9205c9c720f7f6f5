/*
 * Puts the dialog registry into the park services at once, then gives the service installer a
 * start and a stop step for it and passes the graphic system on to the customiser dialog.
 */
#include "editor/EditorInstaller.h"

#include "app/Application.h"
#include "app/services/ServiceInstaller.h"
#include "editor/DialogSystem.h"
#include "editor/objects/CCustomizerDialog.h"
#include "graphics/GraphicsServices.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "park/ParkServices.h"
#include "platform/window/WinControls.h"

void EditorInstaller::Install(const Application& application, DialogSystem& dialogs)
{
    PARKSERVICES().dialogs = &dialogs;
    // "Init Dialogsystem." hands the registry the main window; shutdown closes every
    // slot in ascending order.
    ServiceInstaller::Install(
        "DIALOGSYSTEM",
        [&application, &dialogs] {
            dialogs.SetParentWindow(application.GetHandle());
            dialogs.SetInstance(nullptr);
            InitCommonControls();
            return true;
        },
        [&dialogs] {
            // Closing comes first, while the park services still point at the registry that a
            // closing dialog may look up.
            dialogs.CloseAll();
            PARKSERVICES().dialogs = nullptr;
        });
    CCustomizerDialog::SetGraphicsHost(GRAPHICSSERVICES().system);
}
