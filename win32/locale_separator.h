#pragma once
// The decimal separator of the user's locale, held where the number texts read it.

void ReadDecimalSeparatorFromLocale();
