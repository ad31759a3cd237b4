#pragma once

#include "kit/ListBox.h"

// The list box of the sidebar's two lists.
class FSGradientListbox : public kit::ListBox {
    Q_OBJECT

  public:
    explicit FSGradientListbox(int columnCount, QWidget* parent = nullptr)
        : kit::ListBox(columnCount, parent) {}
};
