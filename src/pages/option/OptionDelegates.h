#pragma once

#include <functional>

class CustomOptionBtn;

// A row button reports the data index of the row.
using DIndexButtonListener = std::function<void(int index)>;
// An option row asks to be removed.
using DRecoveryObject = std::function<void(CustomOptionBtn& row)>;
