#pragma once

#include <QString>

namespace specsheet {

// The comparison page's script that keeps words whole, one whole script element. While a
// table of the page, its words whole, is wider than its panel, fitWords() marks the page's
// root "narrow", where long words may break inside their column; it runs after every load
// and resize, and is to be run again after a script changes the layout. wholeWordsWidth()
// gives the width of view the page needs to show its words whole.
QString WholeWordsScript();

}  // namespace specsheet
