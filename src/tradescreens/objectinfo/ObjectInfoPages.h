#pragma once
// The information pages (tabs) an object offers in the object information
// panels, and the page a panel shows of them. Pages are numbered 1 to 14:
// 1 most urgent needs, 2 needs and age, 4 statistic, 5 build information,
// 7 guest book, 8 service, 9 global, 10 performance, 11 visitors, 12 fun,
// 13 rides, 14 park.

#include <cstdint>
#include <functional>
#include <vector>

class GameObject;

class ObjectInfoPages
{
public:
    // The panel kinds: the selection's panel and the trade-shop panel.
    static constexpr int32_t kObjectInfo = 0;
    static constexpr int32_t kTradeShopInfo = 1;
    static constexpr int32_t kPageCount = 15;

    ObjectInfoPages() = delete;

    // Build mode: the trade-shop panel beside the build menu (modes 1 and 16).
    static bool IsBuildMode(int32_t kind, uint32_t mode);
    // Market mode: the trade-shop panel beside the market screens (modes 2 and 4).
    static bool IsMarketMode(int32_t kind, uint32_t mode);

    // The pages of the object, in tab order.
    static std::vector<int32_t> Build(const GameObject& object, bool groundCell, int32_t kind,
                                      uint32_t mode);
    // The requested page when it is listed and its tab usable, else the first listed page,
    // else 1.
    static int32_t Choose(int32_t requested, const std::vector<int32_t>& pages,
                          const std::function<bool(int32_t page)>& tabUsable);
};
