#pragma once

#include <QString>

namespace specsheet {

// The style sheets of the model window's pages, bare rules for the template's style
// element. Both hold "%SmallFont%" and "%LargeFont%" for the two page font sizes. The
// light sheet is also the sheet of every printed page.
QString LightModelSheet();
QString DarkModelSheet();

}  // namespace specsheet
