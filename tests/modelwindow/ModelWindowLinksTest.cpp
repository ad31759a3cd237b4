// The links list, the link sheet and the add / remove segments.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QtTest/QTest>

#include "BuildSettings.h"
#include "ModelWindowFixture.h"
#include "app/Application.h"
#include "modelwindow/AddResource.h"
#include "shell/MenuBar.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

namespace {

using Link = std::tuple<QString, QString, QString>;  // Name, Location, Type
using Links = std::vector<Link>;

class ModelWindowLinksTest : public test::ModelWindowTest {
  protected:
    void SetUp() override {
        ModelWindowTest::SetUp();
        addModel("iMacs", {{"ModelName", "iMac A"}});
        prefs()->SetString("IWSelectedSegmentName", "Notes");
    }

    static plistDict* annotations(ModelWindow* window) {
        return App()
            .resources->root()
            ->child("ModelData")
            ->child(window->record()->GetString("UUID"));
    }

    void storeLinks(const Links& links) {
        plistDict* entry = App()
                               .resources->root()
                               ->child("ModelData")
                               ->child(ModelWindow::catalogRecord("iMacs", 0)->GetString("UUID"));
        entry->AddArray("Links");
        for (const auto& [name, location, type] : links) {
            plistDict* array = entry->child("Links");
            array->AppendDict();
            plistDict* link = array->index(array->count() - 1);
            link->SetString("Name", name);
            link->SetString("Location", location);
            link->SetString("Type", type);
        }
    }

    static Links stored(ModelWindow* window) {
        Links links;
        plistDict* array = annotations(window)->child("Links");
        for (qint64 i = 0; i < array->count(); ++i) {
            plistDict* link = array->index(i);
            links.emplace_back(link->GetString("Name"), link->GetString("Location"),
                               link->GetString("Type"));
        }
        return links;
    }

    static Links shown(ModelWindow* window) {
        Links links;
        for (int row = 0; row < window->rlist->rowCount(); ++row) {
            links.emplace_back(window->rlist->cell(row, 0), window->rlist->cell(row, 1),
                               window->rlist->cell(row, 2));
        }
        return links;
    }

    static QStringList tags(ModelWindow* window) {
        QStringList tags;
        for (int row = 0; row < window->rlist->rowCount(); ++row) {
            tags << window->rlist->rowTag(row).toString();
        }
        return tags;
    }

    static void rightClick(ModelWindow* window, int row) {
        QWidget* viewport = window->rlist->viewport();
        const QRect rect = window->rlist->visualItemRect(window->rlist->rowItem(row));
        QTest::mouseClick(viewport, Qt::RightButton, {}, rect.center());
    }

    static AddResource* sheetOf(ModelWindow* window) { return window->findChild<AddResource*>(); }
};

TEST_F(ModelWindowLinksTest, AModelWithoutDefaultsGetsAppleSupportStored) {
    ModelWindow* window = open("iMacs", 0);
    const Links expected{{"Apple Support", build_settings::kDefaultLinkUrl, "URL"}};
    EXPECT_EQ(shown(window), expected);
    EXPECT_EQ(stored(window), expected);
    EXPECT_EQ(tags(window), QStringList{"sb.web"});
    EXPECT_FALSE(window->AddRemoveButtons1->isSegmentEnabled(1)) << "nothing selected";
}

TEST_F(ModelWindowLinksTest, TheCatalogsDefaultsAreStoredOnceAndAnEmptiedListStaysEmpty) {
    plistDict* record = ModelWindow::catalogRecord("iMacs", 0);
    record->AddArray("AppleDefaultLinks");
    plistDict* defaults = record->child("AppleDefaultLinks");
    for (const char* title : {"Manual", "Specs", "Drivers"}) {
        defaults->AppendDict();
        defaults->index(defaults->count() - 1)->SetString("DefaultLinkTitle", title);
        defaults->index(defaults->count() - 1)
            ->SetString("DefaultLinkURL", QStringLiteral("https://example.com/") + title);
    }
    ModelWindow* window = open("iMacs", 0);
    EXPECT_EQ(shown(window), (Links{{"Manual", "https://example.com/Manual", "URL"},
                                    {"Specs", "https://example.com/Specs", "URL"},
                                    {"Drivers", "https://example.com/Drivers", "URL"}}));
    EXPECT_EQ(stored(window), shown(window));

    for (int i = 0; i < 3; ++i) {
        window->rlist->setSelectedRow(0);
        window->AddRemoveButtons1_Pressed(1);
    }
    window->Event_Activate();
    EXPECT_TRUE(shown(window).empty());
    EXPECT_EQ(annotations(window)->child("Links")->count(), 0);
}

TEST_F(ModelWindowLinksTest, EmptyCatalogDefaultsGiveAnEmptyStoredList) {
    ModelWindow::catalogRecord("iMacs", 0)->AddArray("AppleDefaultLinks");
    ModelWindow* window = open("iMacs", 0);
    EXPECT_TRUE(shown(window).empty());
    EXPECT_EQ(annotations(window)->GetType("Links"), "array");
}

TEST_F(ModelWindowLinksTest, DroppedFilesAndAFolderAreAddedInOrderAndOpenFromTheirShellForm) {
    storeLinks({{"Site", "https://example.com", "url"}, {"Odd", "x", "Printer"}});
    const QDir folder(test::TestEnvironment::temporaryFolder());
    folder.mkpath("Old Projects");
    for (const char* name : {"My Notes.txt", "it's (final).pdf"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ModelWindow* window = open("iMacs", 0);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(folder.filePath("My Notes.txt")),
                  QUrl::fromLocalFile(folder.filePath("it's (final).pdf")),
                  QUrl::fromLocalFile(folder.filePath("Old Projects"))});
    const QPoint at = window->rlist->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window->rlist->viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window->rlist->viewport(), &drop);

    EXPECT_EQ(tags(window), (QStringList{"sb.web", "", "sb.document", "sb.document", "sb.folder"}));
    const Links links = stored(window);
    ASSERT_EQ(links.size(), 5u);
    EXPECT_EQ(links[2], Link("My Notes.txt", folder.filePath("My\\ Notes.txt"), "File"));
    EXPECT_EQ(std::get<0>(links[3]), "it's (final).pdf");
    EXPECT_EQ(links[4], Link("Old Projects", folder.filePath("Old\\ Projects"), "Folder"));

    for (int row : {2, 3, 4}) {
        window->rlist->setSelectedRow(row);
        emit window->rlist->DoubleClick();
    }
    EXPECT_EQ(opened_, (QList<QUrl>{QUrl::fromLocalFile(folder.filePath("My Notes.txt")),
                                    QUrl::fromLocalFile(folder.filePath("it's (final).pdf")),
                                    QUrl::fromLocalFile(folder.filePath("Old Projects"))}));

    window->rlist->moveRow(4, 0);
    emit window->rlist->RowsReordered();
    EXPECT_EQ(std::get<0>(stored(window)[0]), "Old Projects") << "a new order is kept at once";
}

TEST_F(ModelWindowLinksTest, AMovedFileBringsTheAlertAndStays) {
    storeLinks({{"Gone", "/nonexistent/Gone\\ File.txt", "File"}});
    ModelWindow* window = open("iMacs", 0);
    prompts_.answerAlert(kit::AlertButton::Action);
    window->rlist->setSelectedRow(0);
    emit window->rlist->DoubleClick();
    EXPECT_EQ(prompts_.unusedAnswers(), 0);
    EXPECT_EQ(prompts_.alerts().at(0).message, "The selected file or folder cannot be found.");
    EXPECT_EQ(window->rlist->rowCount(), 1);
}

TEST_F(ModelWindowLinksTest, TheSelectedRowIsSelectedAgainByItsPlace) {
    storeLinks({{"a", "1", "URL"}, {"b", "2", "URL"}, {"c", "3", "URL"}});
    ModelWindow* window = open("iMacs", 0);
    window->rlist->setSelectedRow(2);
    EXPECT_TRUE(window->AddRemoveButtons1->isSegmentEnabled(1));
    window->Event_Activate();
    EXPECT_EQ(window->rlist->selectedRow(), 2);

    plistDict* links = annotations(window)->child("Links");
    links->Remove(qint64(2));
    links->Remove(qint64(1));
    window->Event_Activate();
    EXPECT_EQ(window->rlist->selectedRow(), -1);
    EXPECT_FALSE(window->AddRemoveButtons1->isSegmentEnabled(1));
}

TEST_F(ModelWindowLinksTest, OnlyAWebLinkOffersEditLinkWhicheverRowIsClicked) {
    storeLinks({{"Docs", "/tmp", "Folder"}, {"Site", "https://example.com", "URL"}});
    ModelWindow* window = open("iMacs", 0);
    window->rlist->setSelectedRow(0);
    rightClick(window, 1);
    EXPECT_TRUE(prompts_.menus().empty()) << "no menu for a folder";

    window->rlist->setSelectedRow(1);
    prompts_.answerMenu("");
    rightClick(window, 0);
    EXPECT_EQ(window->rlist->selectedRow(), 1);
    EXPECT_EQ(sheetOf(window), nullptr);

    prompts_.answerMenu("Edit Link...");
    rightClick(window, 0);
    AddResource* sheet = sheetOf(window);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->desc->text(), "Site");
    EXPECT_EQ(sheet->location->toPlainText(), "https://example.com");
    EXPECT_EQ(sheet->PushButton2->text(), "Save");
    EXPECT_EQ(window->rlist->selectedRow(), 1);
}

TEST_F(ModelWindowLinksTest, TheSheetAddsALinkLastAndCancelStoresNothing) {
    storeLinks({{"a", "1", "File"}, {"b", "2", "Folder"}, {"c", "3", "URL"}});
    ModelWindow* window = open("iMacs", 0);
    window->AddRemoveButtons1_Pressed(0);
    AddResource* sheet = sheetOf(window);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->PushButton2->text(), "Add");
    sheet->desc->setText("Apple");
    sheet->location->setPlainText("example.com");
    sheet->PushButton3->click();
    EXPECT_EQ(stored(window).size(), 3u);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window->AddRemoveButtons1_Pressed(0);
    sheet = sheetOf(window);
    sheet->desc->setText("Apple");
    sheet->location->setPlainText("example.com");
    sheet->PushButton2->click();
    const Links expected{{"a", "1", "File"},
                         {"b", "2", "Folder"},
                         {"c", "3", "URL"},
                         {"Apple", "example.com", "URL"}};
    EXPECT_EQ(stored(window), expected);
    EXPECT_EQ(shown(window), expected);
}

TEST_F(ModelWindowLinksTest, EditingKeepsThePlaceAndTheOthersTypes) {
    storeLinks({{"a", "1", "File"}, {"b", "2", "URL"}, {"c", "3", "Folder"}});
    ModelWindow* window = open("iMacs", 0);
    window->rlist->setSelectedRow(1);
    prompts_.answerMenu("Edit Link...");
    rightClick(window, 1);
    AddResource* sheet = sheetOf(window);
    ASSERT_NE(sheet, nullptr);
    sheet->desc->setText("B");
    sheet->location->setPlainText("https://b.example");
    sheet->PushButton2->click();
    EXPECT_EQ(stored(window),
              (Links{{"a", "1", "File"}, {"B", "https://b.example", "URL"}, {"c", "3", "Folder"}}));
}

TEST_F(ModelWindowLinksTest, AnEditedRowTheLinksNoLongerHoldIsAddedLast) {
    storeLinks({{"a", "1", "URL"}});
    ModelWindow* window = open("iMacs", 0);
    AddResource sheet(window);
    sheet.UUID = window->record()->GetString("UUID");
    sheet.rlistindex->setText("7");
    sheet.Show();
    sheet.desc->setText("late");
    sheet.PushButton2_Action();
    EXPECT_EQ(stored(window), (Links{{"a", "1", "URL"}, {"late", "", "URL"}}));
}

TEST_F(ModelWindowLinksTest, SelectAllInTheSheetSelectsBothFields) {
    ModelWindow* window = open("iMacs", 0);
    window->AddRemoveButtons1_Pressed(0);
    AddResource* sheet = sheetOf(window);
    ASSERT_NE(sheet, nullptr);
    sheet->desc->setText("name");
    sheet->location->setPlainText("https://example.com");
    QApplication::setActiveWindow(sheet);
    sheet->desc->setFocus();
    App().menuBar().choose("EditSelectAll");
    EXPECT_EQ(sheet->desc->selectedText(), "name");
    EXPECT_EQ(sheet->location->textCursor().selectedText(), "https://example.com");
}

}  // namespace
