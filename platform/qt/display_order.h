#pragma once
#include <QString>

namespace platform::qt {

// Arabic written in presentation forms is stored in display order already;
// wrapped in a left-to-right override (U+202D ... U+202C) it is drawn as
// stored instead of being reversed. Every other text comes back unchanged.
QString inDisplayOrder(const QString& text);

}  // namespace platform::qt
