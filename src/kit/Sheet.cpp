#include "kit/Sheet.h"

namespace kit {

#ifdef Q_OS_MACOS
constexpr Qt::WindowType sheetType = Qt::Sheet;
#else
constexpr Qt::WindowType sheetType = Qt::Dialog;
#endif

Sheet::Sheet(QWidget* window) : QDialog(window, sheetType) {
    setWindowModality(Qt::WindowModal);
}

}  // namespace kit
