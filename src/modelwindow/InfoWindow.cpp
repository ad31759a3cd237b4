#include "modelwindow/InfoWindow.h"

bool InfoWindow::_FileClose_Action() {
    close();
    return true;
}

bool InfoWindow::_EditUndo_Action() {
    if (CommentsFieldUndo) {
        CommentsFieldUndo->Undo();
    }
    return true;
}

bool InfoWindow::_EditRedo_Action() {
    if (CommentsFieldUndo) {
        CommentsFieldUndo->Redo();
    }
    return true;
}
