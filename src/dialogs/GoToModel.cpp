#include "dialogs/GoToModel.h"

#include <QPointer>

#include "dialogs/CatalogModelNames.h"
#include "store/CatalogCategories.h"
#include "store/CatalogLookups.h"

namespace {

QPointer<GoToModel>& openSheet() {
    static QPointer<GoToModel> sheet;
    return sheet;
}

}  // namespace

GoToModel* GoToModel::Instance(QWidget* window) {
    if (!openSheet()) {
        openSheet() = new GoToModel(window);
        openSheet()->Event_Open();
    }
    return openSheet();
}

GoToModel* GoToModel::ExistingInstance() {
    return openSheet();
}

GoToModel::GoToModel(QWidget* window) : kit::Sheet(window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Go To"));
    setFixedSize(449, 111);
    EditField1 = new AutoComplete(this);
    EditField1->setGeometry(79, 27, 350, 22);
    EditField1->setMaxLength(200);
    StaticText1 = new QLabel(QStringLiteral("Name:"), this);
    StaticText1->setGeometry(20, 27, 52, 20);
    StaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PushButton1 = new QPushButton(QStringLiteral("Go"), this);
    PushButton1->setGeometry(349, 69, 80, 22);
    PushButton1->setDefault(true);
    PushButton2 = new QPushButton(QStringLiteral("Cancel"), this);
    PushButton2->setGeometry(257, 69, 80, 22);
    PushButton2->setAutoDefault(false);
    setTabOrder(EditField1, PushButton1);
    setTabOrder(PushButton1, PushButton2);
    EditField1->setFocus();
    connect(PushButton1, &QPushButton::clicked, this, &GoToModel::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &GoToModel::PushButton2_Action);
}

void GoToModel::Event_Open() {
    for (const QString& category : InfoWindowMethods::VXGlobalCategoryList) {
        AddModels(category);
    }
    dialogs::SortIgnoringCase(EditField1->Words);
}

void GoToModel::AddModels(const QString& category) {
    EditField1->Words.append(dialogs::CategoryModelNames(category));
}

void GoToModel::PushButton1_Action() {
    InfoWindowMethods::OpenModelByType(QStringLiteral("ModelName"), EditField1->text());
    accept();
}

void GoToModel::PushButton2_Action() {
    reject();
}
