#include "kit/PagePanel.h"

namespace kit {

PagePanel::PagePanel(int pageCount, QWidget* parent) : QStackedWidget(parent) {
    for (int i = 0; i < pageCount; ++i) {
        addWidget(new QWidget(this));
    }
}

}  // namespace kit
