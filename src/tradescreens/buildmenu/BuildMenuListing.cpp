/*
 * Walks the menu's item buttons, turns each into its name plus any marks, then sorts and joins
 * them, so the text does not depend on the button order.
 */
#include "tradescreens/buildmenu/BuildMenuListing.h"

#include "core/StringConvert.h"
#include "gui/widgets/Picture.h"
#include "tradescreens/buildmenu/GuiBuildItem.h"
#include "tradescreens/buildmenu/GuiBuildoptions.h"

#include <algorithm>
#include <vector>

String DescribeBuildMenuItems(const GuiBuildoptions& menu)
{
    if (!menu.IsInitialised() || !menu.IsShown())
    {
        return String();
    }
    std::vector<String> entries;
    for (const GuiBuildItem* button : menu.GetItemButtons())
    {
        String entry = WideToNarrow(button->GetName());
        const auto* icon = dynamic_cast<const gui::Picture*>(button->GetStatePicture(0));
        // A button still showing the shared template texture counts as having no icon.
        if (!icon || !icon->GetTexture() || icon->GetTexture() == menu.GetItemTemplateTexture())
        {
            entry += "!noicon";
        }
        const WString& tooltip = button->GetTooltip();
        if (tooltip.empty() || tooltip == button->recordName)
        {
            entry += "!notext";
        }
        entries.push_back(std::move(entry));
    }
    // A shown menu without buttons answers "none", which tells it apart from a hidden one.
    if (entries.empty())
    {
        return "none";
    }
    // The marks are already attached here and take part in the comparison.
    std::sort(entries.begin(), entries.end());
    String listing;
    for (const String& entry : entries)
    {
        listing += (listing.empty() ? "" : ",") + entry;
    }
    return listing;
}
