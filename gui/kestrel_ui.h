#pragma once

// The editor window and what it is built from.
#include "open_dialog.h"
#include "main_window.h"
#include "input_rules.h"
#include "list_combo.h"
#include "main_layout.h"
#include "messages.h"
#include "rom_document.h"
#include "starter_editor.h"
