#pragma once
// The park's market object, which every level needs.

class MarketLink
{
public:
    virtual ~MarketLink() = default;

    // Creates the object of record "market" in the folder "misc" when the
    // game has none yet.
    virtual void CreateMarketObject() = 0;
};
