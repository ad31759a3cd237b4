#pragma once

#include <QString>

namespace specsheet {

// The in-page find script, one whole script element that runs nothing on load. The model
// and comparison windows call selectAndHighlightRange('infowindow', start, end): it selects
// the characters start to end of the text below the "infowindow" block and scrolls the
// selection into view when it is out of sight. The found text stands out in yellow, whether
// the page has the focus or not, until the user clicks in the page or clearFoundRange() takes
// it away.
QString PageFindScript();

}  // namespace specsheet
