/*
 * Checks the page built for one entry of the user's own models. The entry comes from the MyModels
 * array, the model's name and icon from the search index, and the names behind stored ids from
 * shared catalog tables; the fixture fills these sources. MWBuildMyModel takes a model id and an
 * entry index, reports success, and leaves the page in a handover, from which the helpers fetch it
 * to compare text, lines or value cells. Because MyModels and the search service are global, the
 * fixture sets them up and clears them around a test.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "SheetFixture.h"
#include "mymodels/VXUserData.h"
#include "specsheet/MyModelPage.h"
#include "specsheet/PageHandover.h"
#include "store/AppServices.h"
#include "store/plist.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

namespace {

using InfoWindowMethods::MWBuildMyModel;

// The fixture files the model under this id in the search index, and the tests pass the same id to
// the page builder.
constexpr const char* kModel = "6F1D3C1A-0000-4000-8000-000000000001";

// The order matters beyond the label check: values() returns cells in this order, so the numeric
// indexes in the tests refer to positions here. Index 5 is Condition, 8 is Source and 11 is
// Recurring Coverage.
const QStringList kLabels = {"Type",
                             "Model Number",
                             "Serial Number",
                             "Memory",
                             "Storage",
                             "Condition",
                             "Original Packaging",
                             "Price",
                             "Source",
                             "Purchase Date",
                             "Warranty Ends",
                             "Recurring Coverage",
                             "IPv4 Address",
                             "IPv6 Address",
                             "Hostname",
                             "Ethernet Address",
                             "Ethernet Address 2",
                             "Wi-Fi Address",
                             "Wi-Fi Address 2",
                             "Bluetooth Address",
                             "IMEI",
                             "Contact",
                             "Inventory Label",
                             "Comments"};

class MyModelPageTest : public sheettest::SheetFixture {
  protected:
    MyModelPageTest()
        : search_(std::make_unique<plist>(test::TestEnvironment::temporaryFolder() + "/search")) {
        VXUserData::MyModels =
            std::make_unique<plist>(test::TestEnvironment::temporaryFolder() + "/models.db");
        // addEntry() appends to this array, so it has to exist before a test adds an entry.
        VXUserData::MyModels->root()->AddArray("MyModels");
        // The service holds a plain pointer; search_ keeps the ownership.
        appServices().search = search_.get();
        plistDict* model = search_->root()->child("Index")->child(kModel);
        model->SetString("ModelName", "iMac G3 <i>(Bondi Blue)</i>");
        model->SetString("AppleFileIcon", "imac-g3.png");
        addTables();
    }
    ~MyModelPageTest() override {
        // The destructor body runs before search_ is destroyed, so clearing the service pointer
        // here keeps it from dangling. MyModels is static and would otherwise carry its entries
        // into the next test.
        VXUserData::MyModels.reset();
        appServices().search = nullptr;
    }

    void addTables() {
        plistDict* shared = catalogRoot()->child("VellotrixData");
        // The number, memory and storage tables are keyed by id. Conditions and purchase sources
        // are arrays whose elements carry their id in a field, so those have to be searched.
        shared->child("ModelNumberDetails")->child("mn-1")->SetString("Name", "M4984");
        shared->child("ModelMemoryDetails")->child("mem-32")->SetString("Name", "32 MB");
        shared->child("ModelStorageDetails")->child("hd-4")->SetString("Name", "4 GB");
        shared->AddArray("MyModelsCondition");
        addListed(shared->child("MyModelsCondition"), "conditionUUID", "c-good", "ConditionName",
                  "Good");
        addListed(shared->child("MyModelsCondition"), "conditionUUID", "c-mint", "ConditionName",
                  "Mint <em>boxed</em>");
        shared->AddArray("MyModelsPurchaseSource");
        addListed(shared->child("MyModelsPurchaseSource"), "sourceUUID", "s-1", "sourceName",
                  "Apple Store");
        // This id differs from the one before just by case, which makes two elements match a
        // lookup that ignores case.
        addListed(shared->child("MyModelsPurchaseSource"), "sourceUUID", "S-1", "sourceName",
                  "Apple Store Online");
    }
    static void addListed(plistDict* table, const char* idKey, const char* id, const char* nameKey,
                          const char* name) {
        table->AppendDict();
        // AppendDict() puts the new element at the end, so count minus one finds it.
        plistDict* element = table->index(table->count() - 1);
        element->SetString(idKey, id);
        element->SetString(nameKey, name);
    }

    plistDict* addEntry(sheettest::Fields fields) {
        plistDict* entries = VXUserData::MyModels->root()->child("MyModels");
        entries->AppendDict();
        plistDict* entry = entries->index(entries->count() - 1);
        // Fields carry strings alone. Tests set the boolean keys afterwards through the returned
        // entry.
        for (const auto& [key, value] : fields) {
            entry->SetString(key, value);
        }
        return entry;
    }

    // The page, the pictures' folder written as "IMAGES".
    QString page(qint64 index) {
        EXPECT_TRUE(MWBuildMyModel(kModel, index));
        // The pictures' folder depends on the machine and the run, so it is replaced to let pages
        // be compared with fixed text.
        return specsheet::TakePageHandover().value_or(QString()).replace(
            QUrl::fromLocalFile(imagesFolder()).toString(), "IMAGES");
    }
    QStringList pageLines(qint64 index) {
        QStringList lines = page(index).split('\n');
        // The page ends with a line break, so split() leaves an empty last element.
        lines.removeLast();
        return lines;
    }
    // The value cell of each label, in page order.
    static QStringList values(const QStringList& lines) {
        QStringList found;
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            // A value counts when a label cell, not a section heading, is directly followed by a
            // value cell. The title row drops out because its second cell has the class
            // modeltitle.
            if (lines[i].startsWith("<th scope=\"row\" class=\"specDescription\">") &&
                !lines[i].contains("<h2>") && lines[i + 1].startsWith("<td class=\"specValue\">")) {
                // The opening tag of the cell is 22 characters long and the closing tag 5, so a
                // cell showing M4984 yields just that text. This relies on both tags being on the
                // same line.
                found << lines[i + 1].mid(22).chopped(5);
            }
        }
        return found;
    }

    std::unique_ptr<plist> search_;
};

TEST_F(MyModelPageTest, GoldenPage) {
    // The file name matches AppleFileIcon in the search index, so the page can find an icon for
    // the title row.
    addPicture("Models64/imac-g3.png", 64, 64);
    plistDict* entry = addEntry({{"Description", "Kitchen iMac"},
                                 {"ModelUUID", kModel},
                                 {"ModelNumber", "mn-1"},
                                 {"SerialNumber", "XA8421ABCDE"},
                                 {"MemoryCapacity", "mem-32"},
                                 {"StorageCapacity", "hd-4"},
                                 {"DeviceCondition", "c-good"},
                                 {"InitialPrice", "$1,299"},
                                 {"PurchaseSource", "s-1"},
                                 {"PurchaseDate", "1998-08-15"},
                                 {"CoverageEndDate", "1999-08-15"},
                                 {"IPv4Address", "10.0.1.5"},
                                 {"DNSName", "bondi.local"},
                                 {"EthernetID", "00:05:02:aa:bb:cc"},
                                 {"InventoryLabel", "K-001"},
                                 {"Comments", "Bought with a <b>USB</b> floppy drive."}});
    entry->SetBoolean("HasOriginalPackaging", true);
    entry->SetBoolean("CoverageIsRecurring", false);
    // Keys left out on purpose, such as IPv6Address and IMEI, put empty rows into the compared
    // page as well.
    sheettest::expectGolden(page(0), "MyModelPage.html");
}

TEST_F(MyModelPageTest, NewEntryHasAllRowsAlternating) {
    addEntry({{"Description", "New"}, {"ModelUUID", kModel}});
    const QStringList lines = pageLines(0);
    const QString labelCell = "<th scope=\"row\" class=\"specDescription\">";
    QStringList labels;
    QStringList openings;
    // The loop starts at 1 because it reads the line before a label cell, which holds the row's
    // opening tag.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!lines[i].startsWith(labelCell)) {
            continue;
        }
        QString label = lines[i].mid(labelCell.size());
        label.chop(5);  // "</th>"
        // The title row has an empty label cell when there is no icon, and section headings use
        // the same cell class. Neither belongs to the labelled rows.
        if (!label.isEmpty() && !label.startsWith("<h2>")) {
            labels << label;
            openings << lines[i - 1];
        }
    }
    EXPECT_EQ(labels, kLabels);
    for (qsizetype i = 0; i < openings.size(); ++i) {
        // The alternation runs on across headings and spacer rows: label 0 is plain, label 1 odd,
        // and so on through label 23.
        EXPECT_EQ(openings[i], QString(i % 2 == 0 ? "<tr>" : "<tr class=\"odd\">")) << i;
    }
    QStringList expected(24, "");
    expected[0] = "iMac G3 <i>(Bondi Blue)</i>";
    // These five rows translate an id into a name and say None Selected without one. Plain text
    // rows stay empty, and the two yes or no rows treat a missing key as No.
    for (int decoded : {1, 3, 4, 5, 8}) {
        expected[decoded] = "None Selected";
    }
    expected[6] = "No";
    expected[11] = "No";
    EXPECT_EQ(values(lines), expected);
    EXPECT_EQ(
        lines.mid(lines.size() - 9),
        QStringList({"</tr>", "<tr>", "<td></td>", "<td></td>", "</tr>", "</table>", "<p></p>",
                     "<p><credit>Printed by Vellotrix, https://vellotrix.org.</credit></p>",
                     "</div>"}));
}

TEST_F(MyModelPageTest, IdsAreMatchedIgnoringCaseAndTheLastMatchWins) {
    plistDict* entry = addEntry({{"ModelNumber", "MN-1"},
                                 {"MemoryCapacity", "unknown"},
                                 {"StorageCapacity", "HD-4"},
                                 {"DeviceCondition", "C-MINT"},
                                 {"PurchaseSource", "s-1"},
                                 {"Type", "My own type"}});
    entry->SetBoolean("HasOriginalPackaging", false);
    entry->SetBoolean("CoverageIsRecurring", true);
    const QStringList shown = values(pageLines(0));
    // The entry has its own Type and no ModelUUID, yet the name appears: it is looked up with the
    // id passed to the builder.
    EXPECT_EQ(shown[0], "iMac G3 <i>(Bondi Blue)</i>");
    EXPECT_EQ(shown[1], "M4984");
    EXPECT_EQ(shown[3], "None Selected");
    EXPECT_EQ(shown[4], "4 GB");
    // Names from the shared tables keep their markup, unlike text typed into the entry.
    EXPECT_EQ(shown[5], "Mint <em>boxed</em>");
    EXPECT_EQ(shown[6], "No");
    // The stored s-1 matches both s-1 and S-1, and the later element supplies the name.
    EXPECT_EQ(shown[8], "Apple Store Online");
    EXPECT_EQ(shown[11], "Yes");
}

TEST_F(MyModelPageTest, WithoutIconOrSearchEntry) {
    addEntry({{"Description", "Spare"}});
    const QStringList lines = pageLines(0);
    // The search index names an icon, but this test adds no picture, so the label cell stays
    // empty. The title comes from the entry's Description.
    EXPECT_EQ(lines.mid(2, 3),
              QStringList({"<tr>", "<th scope=\"row\" class=\"specDescription\"></th>",
                           "<td class=\"modeltitle\">Spare</td>"}));
    // Without the index the page is still built, with an empty Type, and the lookup must not
    // create the index again.
    search_->root()->Remove("Index");
    const QStringList noSearch = pageLines(0);
    EXPECT_EQ(noSearch[3], "<th scope=\"row\" class=\"specDescription\"></th>");
    EXPECT_EQ(values(noSearch)[0], "");
    EXPECT_FALSE(search_->root()->Exists("Index"));
}

TEST_F(MyModelPageTest, EntryTextIsShownAsTextAndNothingIsStored) {
    addEntry({{"Description", "<script>alert('x')</script> & \"Mac\""},
              {"SerialNumber", "<b>SN</b>"},
              {"Comments", "Line one\n<img src=x onerror=alert(1)> & more"},
              {"ModelNumber", "mn-1"}});
    // Saving before and after the page is built turns a key added in memory into a difference
    // between the files.
    ASSERT_TRUE(VXUserData::MyModels->Save());
    QFile file(VXUserData::MyModels->savePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const qint64 shared = catalogRoot()->child("VellotrixData")->count();

    const QString text = page(0);
    EXPECT_FALSE(text.contains("<script>"));
    EXPECT_FALSE(text.contains("<b>SN"));
    EXPECT_FALSE(text.contains("<img src=x"));
    // Angle brackets, ampersands and double quotes are escaped, while single quotes stay as they
    // are.
    EXPECT_TRUE(
        text.contains("<td class=\"modeltitle\">&lt;script&gt;alert('x')&lt;/script&gt; "
                      "&amp; &quot;Mac&quot;</td>"));
    EXPECT_TRUE(text.contains("<td class=\"specValue\">&lt;b&gt;SN&lt;/b&gt;</td>"));
    // The match covers the part after the line break in Comments, so it does not fix how the break
    // itself is written.
    EXPECT_TRUE(text.contains("&lt;img src=x onerror=alert(1)&gt; &amp; more</td>"));

    ASSERT_TRUE(VXUserData::MyModels->Save());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // The counts would rise if looking up a missing table or model had stored an empty one.
    EXPECT_EQ(catalogRoot()->child("VellotrixData")->count(), shared);
    EXPECT_EQ(search_->root()->child("Index")->count(), 1);
}

TEST_F(MyModelPageTest, NoEntryNoPage) {
    addEntry({{"Description", "Only"}});
    // With one entry, 0 is the sole valid index: -1 lies before it and 1 is the first past the
    // end. A refused index must also leave no handover file that could be taken for a page.
    for (qint64 index : {-1, 1, 99}) {
        EXPECT_FALSE(MWBuildMyModel(kModel, index)) << index;
        EXPECT_FALSE(QFileInfo::exists(specsheet::PageHandoverFile()));
    }
    // A store that is not loaded counts as having no entry, so even index 0 is refused. The
    // destructor may reset the pointer again without effect.
    VXUserData::MyModels.reset();
    EXPECT_FALSE(MWBuildMyModel(kModel, 0));
    EXPECT_FALSE(QFileInfo::exists(specsheet::PageHandoverFile()));
}

}  // namespace
