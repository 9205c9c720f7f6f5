#pragma once
// The screenshot writer object shared with the screenshot code.

#include <string_view>

class ScreenshotWriter;

class ScreenshotWriterLink
{
public:
    virtual ~ScreenshotWriterLink() = default;
    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual bool OnDeviceLost(bool before) = 0;
    // Takes the back buffer and writes it at once: folder\name, or a dated
    // name when either is empty. False when nothing was written.
    virtual bool SaveScreenshot(std::u16string_view folder, std::u16string_view name) = 0;
    // The writer that holds a screenshot for its thread; null when there is none.
    virtual ScreenshotWriter* GetWriter() const { return nullptr; }
};
