#pragma once
// What the loading of a saved game asks of the object controllers once the
// park's objects are back: the emitters top their kinds up to their minimum.

class AfterLoadLink
{
public:
    virtual ~AfterLoadLink() = default;

    virtual void FillAfterLoad() = 0;
};
