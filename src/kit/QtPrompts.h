#pragma once

#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <memory>

#include "kit/Prompts.h"

namespace kit {

// The prompts on Qt's own dialogs. The builders are separate so that tests can look at
// a dialog without running it.
class QtPrompts : public Prompts {
  public:
    AlertButton alert(const Alert& alert) override;
    QString openFile(const FilePanel& panel) override;
    QString saveFile(const FilePanel& panel) override;
    QString popUpMenu(const std::vector<MenuItem>& items) override;
    bool printPanel(QPrinter& printer, QWidget* sheetWindow) override;

    static std::unique_ptr<QMessageBox> makeMessageBox(const Alert& alert);
    // The alert button that the box's clicked button stands for; the action button when
    // none was clicked.
    static AlertButton chosenButton(const QMessageBox& box);

    static std::unique_ptr<QFileDialog> makeFileDialog(const FilePanel& panel,
                                                       QFileDialog::AcceptMode mode);

    static std::unique_ptr<QMenu> makeMenu(const std::vector<MenuItem>& items);
    // The identity of the item that a menu action stands for.
    static QString itemIdentity(const QAction* action);
};

}  // namespace kit
