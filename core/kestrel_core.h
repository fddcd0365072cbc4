#pragma once

// The whole public interface of kestrel_core: identification of a ROM build, the
// reading and writing of its starter values through one handle (RomAccess), and the
// check for an unmodified retail image. Standard C++ only.
#include "file/recovery.h"
#include "file/retail_check.h"
#include "file/rom_access.h"
#include "image/build_match.h"
#include "image/crc32.h"
#include "image/family.h"
#include "image/rom_header.h"
#include "values/encoding.h"
#include "values/later_battles.h"
#include "values/field_map.h"
#include "values/retail_table.h"
#include "values/rom_error.h"
#include "values/starter_plan.h"
#include "values/starter_values.h"
#include "values/trainer_records.h"
#include "values/value_rules.h"
