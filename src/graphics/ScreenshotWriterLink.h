#pragma once
// The screenshot writer object shared with the screenshot code.

class ScreenshotWriterLink
{
public:
    virtual ~ScreenshotWriterLink() = default;
    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual bool OnDeviceLost(bool before) = 0;
};
