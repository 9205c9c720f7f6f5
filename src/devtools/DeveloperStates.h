#pragma once
// What the developer states of the game reach above them: the performance
// statistics and their reports, the water mirror's texture in the developer
// texture view, the frame-rate display, the client connection's round-trip
// figures, and the level editor's DS mode and dialogs.

#include "game/links/DeveloperStatesLink.h"

class DeveloperStates final : public DeveloperStatesLink
{
public:
    void ResetStatistics() override;
    void DumpTextures(const WString& file) override;
    void DumpMemory(const WString& file) override;
    void ShowMirrorTextureView(bool show) override;
    // Shows or hides the game's frame-rate digits.
    void ToggleFramerateView() override;
    void ResetRoundTripStatistics() override;

    void SetDSEditorMode(bool on) override;
    bool IsDialogOpen(int32_t type) const override;
    void ToggleDialog(int32_t type) override;
};
