#pragma once
// The orders of the build menu's lists. Each order reads one key per button
// once per sort (game objects are looked up by the buttons' object ids), so
// the comparison is a strict weak order whatever the game state: a button
// whose object, value or number is missing (or not a number) sorts after all
// others, and ties keep the list's earlier order.

#include <cstdint>
#include <vector>

class GuiItem;
class GuiBuildItem;

enum class BuildItemOrder : int32_t
{
    // No order chosen: ascending build index, none last.
    None,
    BuildIndex,
    // The display name, by UTF-16 code units; a proper prefix first.
    LocalisedName,
    // An animal's SALEPRICE, any other object's sale value.
    Value,
    // SATISFACTION, highest first.
    Satisfaction,
    // The object's attractiveness, then its BUILDINDEX (unsigned), then its PRICE.
    TradeAttractiveness,
    // The record's sort value, then its build index.
    BuildAttractiveness,
    // The list stays as it is.
    Never,
};

// Sorts item buttons in the order.
void SortBuildItems(std::vector<GuiBuildItem*>& buttons, BuildItemOrder order);
// Sorts category buttons, whose build index is their sortKey.
void SortCategoryItems(std::vector<GuiItem*>& buttons, BuildItemOrder order);
