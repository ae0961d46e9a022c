#pragma once

// The page-setup record is part of every program's option record, so it lives in common/core; the
// report engine reads it under its own name.

#include "common/core/page_setup_values.h"

namespace report {

using common::NewProjectPageSetup;
using common::PageSetupValues;

}  // namespace report
