// Which category window each catalogue group opens. It knows every window's
// description, so it stands above the calculators and the core knows nothing of it.
#pragma once

#include "core/page_description.h"

namespace sheet {

// The description of group g's category window; nullptr for a number that
// names no group.
const WindowDesc* window_description(int group);

}  // namespace sheet
