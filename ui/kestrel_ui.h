#pragma once

// The editor window and what it is built from.
#include "app/clsCommonDialog.h"
#include "ui/frmMain.h"
#include "ui/input_rules.h"
#include "ui/list_combo.h"
#include "ui/main_layout.h"
#include "ui/messages.h"
