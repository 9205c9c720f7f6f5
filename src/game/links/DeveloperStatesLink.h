#pragma once
// What the developer states ask of the developer tools, the level editor and
// the graphics core above or beside the game: the statistics and their
// reports, the texture view of the water mirror, the frame-rate display, the
// editor's DS mode and its dialogs. The composition root installs it in
// GAMESERVICES(); without it those steps are skipped.

#include "core/Strings.h"

#include <cstdint>

class DeveloperStatesLink
{
public:
    // The editor's dialog opener and DS dialog.
    static constexpr int32_t kDialogOpener = 1;
    static constexpr int32_t kDSDialog = 14;

    virtual ~DeveloperStatesLink() = default;

    virtual void ResetStatistics() = 0;
    // The performance report and the memory report, written to the file.
    virtual void DumpTextures(const WString& file) = 0;
    virtual void DumpMemory(const WString& file) = 0;
    // Shows the water mirror's texture in the texture view, or hides the view.
    virtual void ShowMirrorTextureView(bool show) = 0;
    virtual void ToggleFramerateView() = 0;
    // The client connection's round-trip statistics start again.
    virtual void ResetRoundTripStatistics() = 0;

    virtual void SetDSEditorMode(bool on) = 0;
    virtual bool IsDialogOpen(int32_t type) const = 0;
    virtual void ToggleDialog(int32_t type) = 0;
};
