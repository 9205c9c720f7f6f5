#pragma once
// The graphic system's screenshot slot: owns the screenshot writer on the
// current renderer's device, remakes its device objects around a reset and
// writes a shot at once through the screenshot capture.

#include "graphics/screenshot/ScreenshotWriter.h"
#include "graphics/screenshot/ScreenshotWriterLink.h"

#include <memory>

class ScreenshotService : public ScreenshotWriterLink
{
public:
    // The writer is made on the current renderer; nothing without one.
    void Create() override;
    void Destroy() override;
    bool OnDeviceLost(bool before) override;
    bool SaveScreenshot(std::u16string_view folder, std::u16string_view name) override;

    // Null before Create and without a renderer.
    ScreenshotWriter* GetWriter() const override { return m_pkWriter.get(); }

private:
    std::unique_ptr<ScreenshotWriter> m_pkWriter;
};
