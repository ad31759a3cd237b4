#include "kit/Sheet.h"

namespace kit {

Sheet::Sheet(QWidget* window) : QDialog(window, Qt::Sheet) {
    setWindowModality(Qt::WindowModal);
}

}  // namespace kit
