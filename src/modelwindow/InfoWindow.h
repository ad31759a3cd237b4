#pragma once

#include <QString>
#include <memory>

#include "kit/Window.h"
#include "modelwindow/UndoEngine.h"

// The base of the windows that show one model: the model's category key and its index
// in that category of the catalog, and the undo history of the window's notes.
class InfoWindow : public kit::Window {
    Q_OBJECT

  public:
    explicit InfoWindow(QWidget* parent = nullptr) : kit::Window(parent) {}

    qint64 ModelIndex = 0;
    QString ModelCategory;
    // None in a window without notes; such a window never enables Undo or Redo.
    std::unique_ptr<UndoEngine> CommentsFieldUndo;

    bool _FileClose_Action();
    bool _EditUndo_Action();
    bool _EditRedo_Action();
};
