#pragma once

// The whole public interface of kestrel_core: identification of a ROM build, the
// reading and writing of its starter values, and the check for an unmodified retail
// image. Standard C++ only.
#include "rom/crc32.h"
#include "rom/family.h"
#include "rom/rom_error.h"
#include "rom/rom_header.h"
#include "rom/rom_match.h"
#include "starters/encoding.h"
#include "starters/recovery.h"
#include "starters/rom_access.h"
#include "starters/retail_check.h"
#include "starters/starter_io.h"
#include "starters/starter_values.h"
#include "starters/trainer_records.h"
#include "starters/value_rules.h"
