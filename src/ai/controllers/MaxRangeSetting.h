#pragma once
// The "maxrange" setting of a scan or candidate-list controller record: the
// largest x or y distance at which an object still counts, kept squared for
// the range tests. A record without the setting keeps the default.

class DataRef;

struct MaxRangeSetting
{
    static constexpr float kDefault = 100.0f;

    float range = kDefault;
    float squared = kDefault * kDefault;

    void Read(DataRef& config);
};
