#pragma once

#include <QDialog>

namespace kit {

// A dialog modal to its window only. Show it with open(); it answers through finished().
class Sheet : public QDialog {
    Q_OBJECT

  public:
    explicit Sheet(QWidget* window);
};

}  // namespace kit
