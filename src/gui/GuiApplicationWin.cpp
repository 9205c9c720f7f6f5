/*
 * Forwards the GUI's questions to the Application, which is looked up anew on every call, so the
 * hooks may be made before it exists.
 */
#include "gui/GuiApplicationWin.h"

#include "app/Application.h"

namespace gui {

GuiApplicationWin::GuiApplicationWin()
{
    Install(this);
}

int32_t GuiApplicationWin::GetScreenWidth() const
{
    const Application* application = GetApplication();
    return application ? application->GetWidth() : 0;
}

int32_t GuiApplicationWin::GetScreenHeight() const
{
    const Application* application = GetApplication();
    return application ? application->GetHeight() : 0;
}

// Returns a reference, so the fallback has to be a member that lives as long as the hooks.
const FileIndex& GuiApplicationWin::GetFileIndex() const
{
    const Application* application = GetApplication();
    return application ? application->m_guiPaths : m_emptyIndex;
}

const WStringList& GuiApplicationWin::GetCastFolders() const
{
    const Application* application = GetApplication();
    return application ? application->m_castPathList : m_emptyFolders;
}

} // namespace gui
