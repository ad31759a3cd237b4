#include "kit/QtPrompts.h"

#include <QCursor>
#include <QPrintDialog>
#include <QPushButton>

namespace kit {
namespace {

const char* const alertButtonProperty = "kitAlertButton";

QMessageBox::Icon boxIcon(AlertIcon icon) {
    switch (icon) {
        case AlertIcon::Caution:
            return QMessageBox::Warning;
        case AlertIcon::Stop:
            return QMessageBox::Critical;
        case AlertIcon::Note:
            break;
    }
    return QMessageBox::Information;
}

QPushButton* tagged(QPushButton* button, AlertButton role) {
    button->setProperty(alertButtonProperty, int(role));
    return button;
}

// "Name (*.a *.b)", as the panel's type menu shows it.
QString nameFilter(const QString& typeName, const QStringList& types) {
    if (types.isEmpty()) {
        return {};
    }
    QStringList patterns;
    for (const QString& type : types) {
        patterns << QStringLiteral("*.") + type;
    }
    return QStringLiteral("%1 (%2)").arg(typeName, patterns.join(' ')).trimmed();
}

void addItems(QMenu& menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (item.separator) {
            menu.addSeparator();
        } else if (!item.submenu.empty()) {
            QMenu* submenu = menu.addMenu(QString(item.text).replace('&', "&&"));
            addItems(*submenu, item.submenu);
        } else {
            QAction* action = menu.addAction(QString(item.text).replace('&', "&&"));
            action->setData(item.chosenIdentity());
            action->setCheckable(item.checked);
            action->setChecked(item.checked);
        }
    }
}

}  // namespace

std::unique_ptr<QMessageBox> QtPrompts::makeMessageBox(const Alert& alert) {
    auto box = std::make_unique<QMessageBox>(alert.sheetWindow);
    box->setIcon(boxIcon(alert.icon));
    box->setText(alert.message);
    box->setInformativeText(alert.explanation);
    if (alert.sheetWindow != nullptr) {
        box->setWindowModality(Qt::WindowModal);
    }
    QPushButton* action =
        tagged(box->addButton(alert.actionCaption, QMessageBox::AcceptRole), AlertButton::Action);
    QPushButton* preferred = action;
    if (!alert.alternateCaption.isEmpty()) {
        QPushButton* alternate =
            tagged(box->addButton(alert.alternateCaption, QMessageBox::DestructiveRole),
                   AlertButton::Alternate);
        if (alert.defaultButton == AlertButton::Alternate) {
            preferred = alternate;
        }
    }
    if (alert.hasCancel) {
        QPushButton* cancel = alert.cancelCaption.isEmpty()
                                  ? box->addButton(QMessageBox::Cancel)
                                  : box->addButton(alert.cancelCaption, QMessageBox::RejectRole);
        tagged(cancel, AlertButton::Cancel);
        box->setEscapeButton(cancel);
        if (alert.defaultButton == AlertButton::Cancel) {
            preferred = cancel;
        }
    }
    box->setDefaultButton(preferred);
    return box;
}

AlertButton QtPrompts::chosenButton(const QMessageBox& box) {
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == nullptr) {
        return AlertButton::Action;
    }
    return AlertButton(clicked->property(alertButtonProperty).toInt());
}

std::unique_ptr<QFileDialog> QtPrompts::makeFileDialog(const FilePanel& panel,
                                                       QFileDialog::AcceptMode mode) {
    auto dialog = std::make_unique<QFileDialog>(nullptr, panel.title, panel.startFolder);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    if (!panel.types.isEmpty()) {
        dialog->setNameFilter(nameFilter(panel.typeName, panel.types));
        if (mode == QFileDialog::AcceptSave) {
            dialog->setDefaultSuffix(panel.types.first());
        }
    }
    if (!panel.suggestedName.isEmpty()) {
        dialog->selectFile(panel.suggestedName);
    }
    return dialog;
}

std::unique_ptr<QMenu> QtPrompts::makeMenu(const std::vector<MenuItem>& items) {
    auto menu = std::make_unique<QMenu>();
    addItems(*menu, items);
    return menu;
}

QString QtPrompts::itemIdentity(const QAction* action) {
    return action == nullptr ? QString() : action->data().toString();
}

AlertButton QtPrompts::alert(const Alert& alert) {
    const auto box = makeMessageBox(alert);
    box->exec();
    return chosenButton(*box);
}

QString QtPrompts::openFile(const FilePanel& panel) {
    const auto dialog = makeFileDialog(panel, QFileDialog::AcceptOpen);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return {};
    }
    return dialog->selectedFiles().first();
}

QString QtPrompts::saveFile(const FilePanel& panel) {
    const auto dialog = makeFileDialog(panel, QFileDialog::AcceptSave);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return {};
    }
    return dialog->selectedFiles().first();
}

QString QtPrompts::popUpMenu(const std::vector<MenuItem>& items) {
    const auto menu = makeMenu(items);
    return itemIdentity(menu->exec(QCursor::pos()));
}

bool QtPrompts::printPanel(QPrinter& printer, QWidget* sheetWindow) {
    QPrintDialog dialog(&printer, sheetWindow);
    if (sheetWindow != nullptr) {
        dialog.setWindowModality(Qt::WindowModal);
    }
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace kit
