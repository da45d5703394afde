#pragma once
// The panels around the main menu, for the files that include them together.
#include "shell/consent_panel.h"
#include "shell/rate_panel.h"
#include "shell/reminder.h"
#include "shell/settings_panel.h"
