#include "dialogs/GoToModel.h"

#include <QPointer>

#include "dialogs/CatalogModelNames.h"
#include "kit/Fonts.h"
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
    NotFoundText = new kit::ElidingLabel(this);
    NotFoundText->setGeometry(79, 51, 350, 16);
    NotFoundText->setFont(kit::pixelFont(11));
    NotFoundText->setTextFormat(Qt::PlainText);
    NotFoundText->hide();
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
    connect(EditField1, &QLineEdit::textEdited, NotFoundText, &QWidget::hide);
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

// An empty field closes the sheet like Cancel.
void GoToModel::PushButton1_Action() {
    const QString name = EditField1->text();
    if (name.isEmpty() || InfoWindowMethods::OpenModelByType(QStringLiteral("ModelName"), name)) {
        accept();
        return;
    }
    NotFoundText->setText(QStringLiteral("No model in the catalog is named “%1”.").arg(name));
    NotFoundText->show();
    EditField1->setFocus();
    EditField1->selectAll();
}

void GoToModel::PushButton2_Action() {
    reject();
}
