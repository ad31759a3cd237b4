#pragma once

#include "kit/ListBox.h"

// The list box of the main window's model list.
class ModelList : public kit::ListBox {
    Q_OBJECT

  public:
    explicit ModelList(int columnCount, QWidget* parent = nullptr)
        : kit::ListBox(columnCount, parent) {}

    bool AlternateRows = false;
    qint64 ModelNameSource = 0;
    qint64 ModelPreviewSource = 0;
    bool IsActiveWindow = true;
};
