#include "pelmarin/drawings/sheet.h"

namespace pelmarin {}  // namespace pelmarin
