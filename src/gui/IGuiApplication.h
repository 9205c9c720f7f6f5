#pragma once
// What the GUI asks of the application: the screen size and where its files
// lie. The one installed implementation is reached through Installed().

#include "core/Strings.h"

#include <cstdint>

class FileIndex;

namespace gui {

class IGuiApplication
{
public:
    virtual ~IGuiApplication();
    virtual int32_t GetScreenWidth() const = 0;
    virtual int32_t GetScreenHeight() const = 0;
    virtual const FileIndex& GetFileIndex() const = 0;
    virtual const WStringList& GetCastFolders() const = 0;

    // The hooks in use; null before they are made.
    static IGuiApplication* Installed() { return s_installed; }

protected:
    static void Install(IGuiApplication* hooks) { s_installed = hooks; }

private:
    static inline IGuiApplication* s_installed = nullptr;
};

} // namespace gui
