// The My Models lists chosen by an entry's state or device group: Recents, Archive, the
// warranty lists and the rows of the Categories group. Each stages its entries in mdlist
// in collection order (a device group category by category); archived entries appear only
// in Archive.
#include <algorithm>
#include <vector>

#include "mainwindow/DeviceGroups.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MyModelsCollection.h"
#include "mainwindow/WarrantyCoverage.h"
#include "mymodels/MyModelEntry.h"
#include "mymodels/SQLDateTime.h"
#include "platform/Clock.h"
#include "store/CatalogLookups.h"
#include "store/plistDict.h"
#include "store/plistText.h"

namespace {

constexpr qint64 kRecentSeconds = 2'592'000;

// Calls visit(index, entry) for every entry of the collection, in order.
template <typename Visit>
void forEachEntry(Visit visit) {
    plistDict* entries = mainwindow::MyModelsEntries();
    if (entries == nullptr) {
        return;
    }
    for (qint64 i = 0; i < entries->count(); ++i) {
        if (plistDict* entry = entries->index(i)) {
            visit(i, *entry);
        }
    }
}

// Stages the entry's row with its model's name.
void stageEntry(MainWindow& window, qint64 index, const QString& modelUUID) {
    window.MMAddModels(
        index, InfoWindowMethods::GetModelIndexValue(QStringLiteral("ModelName"), modelUUID),
        modelUUID);
}

// Where the text stands in the list, letter case ignored; -1 when it is not there.
qsizetype positionIgnoringCase(const QStringList& texts, const QString& text) {
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (plistText::EqualsIgnoringCase(texts[i], text)) {
            return i;
        }
    }
    return -1;
}

bool isArchived(plistDict& entry) {
    return entry.GetBoolean(MyModelEntry::IsArchived, false);
}

}  // namespace

void MainWindow::AddByRecentChanges() {
    const qint64 windowStart = platform::Clock::now().toSecsSinceEpoch() - kRecentSeconds;
    forEachEntry([&](qint64 i, plistDict& entry) {
        if (isArchived(entry)) {
            return;
        }
        const QString lastUpdated = entry.GetString(MyModelEntry::LastUpdated);
        if (lastUpdated.isEmpty()) {
            return;
        }
        const QString modelUUID = entry.GetString(MyModelEntry::ModelUUID);
        const std::optional<QDateTime> saved = mymodels::SQLDateTime(lastUpdated);
        if (saved && saved->toSecsSinceEpoch() > windowStart) {
            stageEntry(*this, i, modelUUID);
        }
    });
}

void MainWindow::AddByArchive() {
    forEachEntry([&](qint64 i, plistDict& entry) {
        if (!isArchived(entry)) {
            return;
        }
        const QString modelUUID = entry.GetString(MyModelEntry::ModelUUID);
        stageEntry(*this, i, modelUUID);
    });
}

void MainWindow::AddByCoverage(const QString& state) {
    const WarrantyCoverage::Kind kind = WarrantyCoverage::KindNamed(state);
    const QDateTime now = platform::Clock::now();
    forEachEntry([&](qint64 i, plistDict& entry) {
        if (isArchived(entry)) {
            return;
        }
        const QString modelUUID = entry.GetString(MyModelEntry::ModelUUID);
        const std::optional<QDateTime> end =
            WarrantyCoverage::CoverageEnd(entry.GetString(MyModelEntry::CoverageEndDate));
        const auto recurring = [&entry] {
            return entry.GetBoolean(MyModelEntry::CoverageIsRecurring, false);
        };
        if (WarrantyCoverage::Listed(kind, end, now, recurring)) {
            stageEntry(*this, i, modelUUID);
        }
    });
}

// Key-major: all entries of the group's first category, then those of the next, each in
// collection order. One walk finds every entry's category.
void MainWindow::AddByModelCategory(const QString& name) {
    const QStringList keys = mainwindow::DeviceGroupKeys(name);
    if (keys.isEmpty()) {
        return;
    }
    struct Member {
        qsizetype key;
        qint64 index;
        QString modelUUID;
    };
    std::vector<Member> members;
    forEachEntry([&](qint64 i, plistDict& entry) {
        if (isArchived(entry)) {
            return;
        }
        const QString modelUUID = entry.GetString(MyModelEntry::ModelUUID);
        const qsizetype key = positionIgnoringCase(
            keys, InfoWindowMethods::SearchIndexText(modelUUID, QStringLiteral("ModelCategory")));
        if (key >= 0) {
            members.push_back({key, i, modelUUID});
        }
    });
    std::stable_sort(members.begin(), members.end(),
                     [](const Member& a, const Member& b) { return a.key < b.key; });
    for (const Member& member : members) {
        stageEntry(*this, member.index, member.modelUUID);
    }
}
