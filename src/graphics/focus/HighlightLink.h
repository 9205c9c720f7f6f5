#pragma once
// The selection highlight: start-up, its enabled switch and release.

class HighlightLink
{
public:
    virtual ~HighlightLink() = default;
    virtual bool Initialize() = 0;
    virtual void SetEnabled(bool on) = 0;
    virtual void Release() = 0;
};
