#pragma once
// The GUI's hooks into the running application: its screen size, its GUI
// file index and its cast folders; without an application 0, 0 and empty lists.

#include "core/Singleton.h"
#include "core/files/FileIndex.h"
#include "gui/IGuiApplication.h"

namespace gui {

class GuiApplicationWin final : public IGuiApplication
{
public:
    GuiApplicationWin();

    int32_t GetScreenWidth() const override;
    int32_t GetScreenHeight() const override;
    const FileIndex& GetFileIndex() const override;
    const WStringList& GetCastFolders() const override;

private:
    FileIndex m_emptyIndex;
    WStringList m_emptyFolders;
};

inline GuiApplicationWin& GUIAPPLICATION()
{
    return Singleton<GuiApplicationWin>::Instance();
}

} // namespace gui
