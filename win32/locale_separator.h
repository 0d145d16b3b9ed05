#pragma once
// The number format of the user's locale: its decimal separator, and real answers read through
// the ANSI code page as the platform's conversion reads them.

#include "numtext/number_format.h"

numtext::NumberFormat NumberFormatFromLocale();
