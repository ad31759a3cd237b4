#include <gtest/gtest.h>

#include <QPrinter>
#include <QPushButton>

#include "kit/Prompts.h"
#include "kit/QtPrompts.h"
#include "kit/ScriptedPrompts.h"
#include "kit/Window.h"

using kit::AlertButton;
using kit::MenuItem;

namespace {

class ScriptedPromptsTest : public testing::Test {
  protected:
    kit::ScriptedPrompts::FailureHandler collectFailures() {
        return [this](const QString& message) { failures_ << message; };
    }

    QStringList failures_;
};

std::vector<MenuItem> labelMenu() {
    MenuItem label{
        "Label",
        false,
        false,
        {{"None", true, false, {}}, MenuItem::separatorItem(), {"Red", false, false, {}}}};
    return {{"Open", false, false, {}}, MenuItem::separatorItem(), label};
}

TEST_F(ScriptedPromptsTest, AnswersInOrderAndRecordsWhatWasAsked) {
    kit::ScriptedPrompts prompts(collectFailures());
    prompts.answerAlert(AlertButton::Alternate);
    prompts.answerOpenFile("/tmp/in.xml");
    prompts.answerSaveFile("/tmp/out.xml");
    prompts.answerMenu("Red");
    kit::Alert alert;
    alert.message = "You have made changes to this item. Would you like to save your changes?";

    kit::Prompts& current = kit::Prompts::current();
    EXPECT_EQ(current.alert(alert), AlertButton::Alternate);
    EXPECT_EQ(current.openFile({"Import", "/home", {"xml"}, "test.xml"}), "/tmp/in.xml");
    EXPECT_EQ(current.saveFile({"Export", "/home", {"xml"}, "My Models.xml"}), "/tmp/out.xml");
    EXPECT_EQ(current.popUpMenu(labelMenu()), "Red");

    ASSERT_EQ(prompts.alerts().size(), 1u);
    EXPECT_EQ(prompts.alerts()[0].message, alert.message);
    EXPECT_EQ(prompts.openPanels()[0].suggestedName, "test.xml");
    EXPECT_EQ(prompts.savePanels()[0].title, "Export");
    EXPECT_EQ(prompts.menus()[0].size(), 3u);
    EXPECT_EQ(prompts.unusedAnswers(), 0);
    EXPECT_TRUE(failures_.isEmpty());
}

TEST_F(ScriptedPromptsTest, APrintPanelPrintsToTheScriptedPdfOrIsCancelled) {
    kit::ScriptedPrompts prompts(collectFailures());
    kit::Window window;
    QPrinter printer;
    prompts.answerPrintPanel("page.pdf");
    prompts.answerPrintPanel("");

    EXPECT_TRUE(prompts.printPanel(printer, &window));
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), "page.pdf");
    EXPECT_FALSE(prompts.printPanel(printer, nullptr));
    EXPECT_EQ(prompts.printPanels(), (std::vector<QWidget*>{&window, nullptr}));
    EXPECT_TRUE(failures_.isEmpty());
}

TEST_F(ScriptedPromptsTest, UnscriptedPromptsFailAndAreCancelled) {
    kit::ScriptedPrompts prompts(collectFailures());
    kit::Alert confirm;
    confirm.message = "Are you sure you want to delete this item?";
    confirm.hasCancel = true;

    EXPECT_EQ(prompts.alert(confirm), AlertButton::Cancel);
    EXPECT_EQ(prompts.alert(kit::Alert{}), AlertButton::Action);
    prompts.answerOpenFile("/tmp/x");
    EXPECT_EQ(prompts.saveFile({}), QString());
    EXPECT_EQ(prompts.openFile({}), "/tmp/x");
    EXPECT_EQ(prompts.popUpMenu(labelMenu()), QString());

    ASSERT_EQ(failures_.size(), 4);
    EXPECT_TRUE(failures_[0].contains("Are you sure you want to delete this item?"));
}

TEST_F(ScriptedPromptsTest, AChoiceTheMenuDoesNotOfferFails) {
    kit::ScriptedPrompts prompts(collectFailures());
    prompts.answerMenu("Delete");
    prompts.answerMenu("");

    EXPECT_EQ(prompts.popUpMenu(labelMenu()), QString());
    EXPECT_EQ(prompts.popUpMenu(labelMenu()), QString());

    ASSERT_EQ(failures_.size(), 1);
    EXPECT_TRUE(failures_[0].contains("Delete"));
}

// A command and a label in its submenu of the same text stay apart by identity.
std::vector<MenuItem> menuWithIdentities() {
    MenuItem open{"Open", false, false, {}, "open"};
    MenuItem label{"Label", false, false, {{"Open", true, false, {}, "label:3"}}, "label"};
    return {open, label};
}

TEST_F(ScriptedPromptsTest, AChoiceAnswersTheItemsIdentityInSubmenusToo) {
    kit::ScriptedPrompts prompts(collectFailures());
    prompts.answerMenu("label:3");
    prompts.answerMenu("open");
    prompts.answerMenu("Open");

    EXPECT_EQ(prompts.popUpMenu(menuWithIdentities()), "label:3");
    EXPECT_EQ(prompts.popUpMenu(menuWithIdentities()), "open");
    EXPECT_EQ(prompts.popUpMenu(menuWithIdentities()), QString()) << "a text is no identity";
    ASSERT_EQ(failures_.size(), 1);
}

TEST_F(ScriptedPromptsTest, InstallsItselfForItsLifetimeAndReportsUnusedAnswers) {
    kit::Prompts& standard = kit::Prompts::current();
    {
        kit::ScriptedPrompts outer(collectFailures());
        {
            kit::ScriptedPrompts inner(collectFailures());
            inner.answerAlert(AlertButton::Action);
            EXPECT_EQ(&kit::Prompts::current(), &inner);
        }
        EXPECT_EQ(&kit::Prompts::current(), &outer);
    }
    EXPECT_EQ(&kit::Prompts::current(), &standard);
    ASSERT_EQ(failures_.size(), 1);
    EXPECT_TRUE(failures_[0].contains("never used"));
}

// The standard prompts, built but not run.

QPushButton* buttonCaptioned(const QMessageBox& box, const QString& caption) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == caption) {
            return qobject_cast<QPushButton*>(button);
        }
    }
    return nullptr;
}

TEST(QtPrompts, AlertBoxesCarryTheAlertsTextsButtonsAndDefault) {
    kit::Window window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    kit::Alert alert;
    alert.icon = kit::AlertIcon::Stop;
    alert.message = "Are you sure you want to delete this item?";
    alert.explanation =
        "The selected item will be deleted immediately. You can’t undo this action.";
    alert.actionCaption = "Delete";
    alert.hasCancel = true;
    alert.defaultButton = AlertButton::Cancel;
    alert.sheetWindow = &window;

    const auto box = kit::QtPrompts::makeMessageBox(alert);

    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->text(), alert.message);
    EXPECT_EQ(box->informativeText(), alert.explanation);
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    ASSERT_EQ(box->buttons().size(), 2);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel));
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
    EXPECT_EQ(kit::QtPrompts::chosenButton(*box), AlertButton::Action);

    box->button(QMessageBox::Cancel)->click();
    EXPECT_EQ(kit::QtPrompts::chosenButton(*box), AlertButton::Cancel);
}

TEST(QtPrompts, AlternateAndCaptionedCancelButtonsAnswerByRole) {
    kit::Alert alert;
    alert.icon = kit::AlertIcon::Caution;
    alert.actionCaption = "Save";
    alert.alternateCaption = "Don't Save";
    alert.hasCancel = true;
    alert.cancelCaption = "Open System Information";

    const auto box = kit::QtPrompts::makeMessageBox(alert);

    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_NE(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->defaultButton(), buttonCaptioned(*box, "Save"));
    buttonCaptioned(*box, "Don't Save")->click();
    EXPECT_EQ(kit::QtPrompts::chosenButton(*box), AlertButton::Alternate);
    buttonCaptioned(*box, "Open System Information")->click();
    EXPECT_EQ(kit::QtPrompts::chosenButton(*box), AlertButton::Cancel);
}

TEST(QtPrompts, FilePanelsStartInTheFolderWithTheTypes) {
    const kit::FilePanel panel{
        "Export", QDir::tempPath(), {"xml"}, "My Models from Vellotrix.xml", "Vellotrix Export"};

    const auto save = kit::QtPrompts::makeFileDialog(panel, QFileDialog::AcceptSave);
    EXPECT_EQ(save->windowTitle(), "Export");
    EXPECT_EQ(save->directory().absolutePath(), QDir(QDir::tempPath()).absolutePath());
    EXPECT_EQ(save->nameFilters(), QStringList({"Vellotrix Export (*.xml)"}));
    EXPECT_EQ(save->defaultSuffix(), "xml");
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);

    const auto open = kit::QtPrompts::makeFileDialog(
        {"Import", QDir::tempPath(), {"xml", "spx", "plist", "txt"}, "test.xml"},
        QFileDialog::AcceptOpen);
    EXPECT_EQ(open->nameFilters(), QStringList({"(*.xml *.spx *.plist *.txt)"}));
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
}

TEST(QtPrompts, MenusKeepSeparatorsCheckMarksSubmenusAndExactTexts) {
    std::vector<MenuItem> items = labelMenu();
    items[2].submenu.push_back({"R&D", false, false, {}});

    const auto menu = kit::QtPrompts::makeMenu(items);

    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_TRUE(actions[1]->isSeparator());
    QMenu* label = actions[2]->menu();
    ASSERT_NE(label, nullptr);
    const QList<QAction*> labels = label->actions();
    ASSERT_EQ(labels.size(), 4);
    EXPECT_TRUE(labels[0]->isChecked());
    EXPECT_FALSE(labels[2]->isChecked());
    EXPECT_EQ(kit::QtPrompts::itemIdentity(labels[3]), "R&D");
    EXPECT_EQ(kit::QtPrompts::itemIdentity(nullptr), QString());
}

TEST(QtPrompts, AChosenActionAnswersItsItemsIdentity) {
    const auto menu = kit::QtPrompts::makeMenu(menuWithIdentities());

    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(kit::QtPrompts::itemIdentity(actions[0]), "open");
    EXPECT_EQ(kit::QtPrompts::itemIdentity(actions[1]->menu()->actions()[0]), "label:3");
    EXPECT_EQ(actions[1]->menu()->actions()[0]->text(), "Open");
}

}  // namespace
