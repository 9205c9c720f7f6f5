#pragma once
// The events the browsers queue for themselves on the GUI manager's queue:
// a folder row or an object row became the selected one. Their numbers are
// drawn once from the toolkit's event numbers.

#include <cstdint>

namespace gui {

int32_t BrowserFolderSelectedEvent();
int32_t BrowserObjectSelectedEvent();

} // namespace gui
