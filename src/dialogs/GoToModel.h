#pragma once

#include <QLabel>
#include <QPushButton>

#include "dialogs/AutoComplete.h"
#include "kit/ElidingLabel.h"
#include "kit/Sheet.h"

// The Go To sheet: type a model's name, helped by completion from every catalog model name,
// and Go opens the first model of that name. A name that no model has is said below the
// field, and the sheet stays open with the text selected. One sheet at most.
class GoToModel : public kit::Sheet {
    Q_OBJECT

  public:
    // The open sheet, or a new one within the window, its word list filled (not yet shown).
    static GoToModel* Instance(QWidget* window);
    static GoToModel* ExistingInstance();

    AutoComplete* EditField1;
    QLabel* StaticText1;
    kit::ElidingLabel* NotFoundText;
    QPushButton* PushButton1;
    QPushButton* PushButton2;

    void PushButton1_Action();
    void PushButton2_Action();
    void Event_Open();
    void AddModels(const QString& category);

  private:
    explicit GoToModel(QWidget* window);
};
