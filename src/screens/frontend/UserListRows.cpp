/*
 * Fills a list with one button per user and reads the user's id back from a button's name. The
 * name is the only link between a row and its user: FillUserRows writes the id there as text, and
 * ParseUserId turns that text into a number again.
 */
#include "screens/frontend/UserListRows.h"

#include "core/StringConvert.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiRenderer.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "screens/widgets/HighlightPresets.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

constexpr uint32_t kUserRowAlignment = kAlignLeft | kAlignVCenter;

} // namespace

void FillUserRows(gui::ScrollableContainer& list, const UserManager::UserMap& users,
                  gui::Component* selection, std::u16string_view tooltip,
                  gui::WidgetHandler onClick)
{
    list.ResetTable();
    list.SetNrColls(1);
    list.SetColumnWidth(0, 1.0f);
    float rowHeight = 0.0f;
    // The list's pixel height is the divisor below; when it is zero, or there is no renderer to
    // measure with, the row height stays 0.
    if (GuiRenderer* renderer = GUIGRAPHICS().renderer; renderer && list.GetPixelHeight() > 0)
    {
        GuiRect measured;
        renderer->MeasureText(measured, u"asdf", kUserRowAlignment);
        // The cast drops the fraction: a text 15 pixels high gives 19.5, so 19 pixels, which in a
        // list 190 pixels high is a relative height of 0.1.
        const int32_t height = static_cast<int32_t>(1.3f * float(measured.bottom - measured.top));
        rowHeight = static_cast<float>(height) / static_cast<float>(list.GetPixelHeight());
    }
    list.SetRowHeight(rowHeight);
    list.RemoveAllItems();

    std::vector<std::pair<uint32_t, WString>> rows(users.begin(), users.end());
    std::sort(rows.begin(), rows.end());
    for (const auto& [id, name] : rows)
    {
        auto* row = new gui::Button();
        row->SetName(ToWString(id));
        list.AddComponentInTable(row, false, false);
        row->SetBackgroundColor(NiColorA(0.95f, 0.68f, 0.06f, 1.0f));
        row->SetDrawBackground(true);
        auto* caption = new gui::Text();
        caption->SetText(name, false);
        caption->SetTooltip(tooltip);
        caption->SetColor(1.0f, 1.0f, 1.0f, 1.0f, false);
        caption->SetAlignment(kUserRowAlignment);
        row->SetCaptionText(caption);
        caption->CopyRect(row, true);
        row->SetLinkedWidget(selection);
        row->AddHandler1Param(gui::EventOf(gui::GuiEvent::ButtonClicked), onClick);
        AttachRowHighlight(row);
    }
    list.ContentChanged();
}

uint32_t ParseUserId(const WString& text)
{
    const String narrow = WideToNarrow(text);
    uint32_t id = 0;
    // On failure or overflow from_chars leaves id untouched, hence the 0 above. It stops at the
    // first character that is no digit, so "12a" gives 12.
    std::from_chars(narrow.data(), narrow.data() + narrow.size(), id);
    return id;
}
