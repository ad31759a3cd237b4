#pragma once

#include <QString>

#include "kit/Window.h"

// The base of the windows that show one model: the model's category key and its index
// in that category of the catalog.
class InfoWindow : public kit::Window {
    Q_OBJECT

  public:
    explicit InfoWindow(QWidget* parent = nullptr) : kit::Window(parent) {}

    qint64 ModelIndex = 0;
    QString ModelCategory;
};
