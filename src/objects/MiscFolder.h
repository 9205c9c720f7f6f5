#pragma once
// The record folder of the park's own objects that belong to no building
// category: the market, ways and waypoints, the guest book, the default shop,
// rail end pieces and the items sold beside the shops' own.

inline constexpr char16_t kMiscFolder[] = u"misc";
