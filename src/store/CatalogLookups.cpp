#include "store/CatalogLookups.h"

#include <QStringList>
#include <algorithm>

#include "platform/SystemInfo.h"
#include "seams/Seams.h"
#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "store/plist.h"
#include "store/plistText.h"

namespace InfoWindowMethods {
namespace {

bool isIdentifierCharacter(QChar c) {
    return (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char(',');
}

// A comma between a digit and a letter separates two identifiers written without a
// space ("iMac14,1,iMac14,2"); inside an identifier a comma follows letters or precedes
// digits ("AAPL,PowerBook1998", "Mac14,1").
bool separatesIdentifiers(const QString& text, qsizetype comma) {
    return comma > 0 && comma + 1 < text.size() && text[comma - 1].isDigit() &&
           text[comma + 1].isLetter();
}

void addToken(QStringList& tokens, QString token) {
    while (token.startsWith(QLatin1Char(','))) {
        token.remove(0, 1);
    }
    while (token.endsWith(QLatin1Char(','))) {
        token.chop(1);
    }
    if (!token.isEmpty()) {
        tokens.append(token);
    }
}

QStringList identifierTokens(const QString& machID) {
    QStringList tokens;
    QString current;
    for (qsizetype i = 0; i < machID.size(); ++i) {
        const QChar c = machID[i];
        const bool splits =
            !isIdentifierCharacter(c) || (c == QLatin1Char(',') && separatesIdentifiers(machID, i));
        if (splits) {
            addToken(tokens, current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    addToken(tokens, current);
    return tokens;
}

// The record's text under `field`, "" when it has none; the read adds nothing to the record.
QString recordText(plistDict* record, const QString& field) {
    return record->Exists(field) ? record->GetString(field) : QString();
}

plistDict* loadedCategory(plist* catalog, const QString& key) {
    if (catalog == nullptr || !catalog->root()->Exists(key)) {
        return nullptr;
    }
    return catalog->root()->child(key);
}

}  // namespace

bool OpenModelByType(const QString& field, const QString& value) {
    if (value.isEmpty()) {
        return false;
    }
    AppServices& app = appServices();
    for (const QString& key : VXGlobalCategoryList) {
        plistDict* category = loadedCategory(app.database, key);
        if (category == nullptr) {
            continue;
        }
        for (qint64 i = 0; i < category->count(); ++i) {
            plistDict* record = category->index(i);
            if (record != nullptr &&
                plistText::EqualsIgnoringCase(recordText(record, field), value)) {
                seams::registry().OpenInfoWindow(recordText(record, QStringLiteral("ModelName")),
                                                 key, i);
                return true;
            }
        }
    }
    return false;
}

QString GetModelIndexValue(const QString& field, const QString& uuid) {
    const bool name = plistText::EqualsIgnoringCase(field, QStringLiteral("ModelName"));
    const bool icon = plistText::EqualsIgnoringCase(field, QStringLiteral("AppleFileIcon"));
    if (!name && !icon) {
        return {};
    }
    const QString text =
        SearchIndexText(uuid, name ? QStringLiteral("ModelName") : QStringLiteral("AppleFileIcon"));
    if (!text.isEmpty()) {
        return text;
    }
    return name ? QStringLiteral("Unknown") : QStringLiteral("new_device.png");
}

QString SearchIndexText(const QString& uuid, const QString& field) {
    const plist* search = appServices().search;
    if (search == nullptr) {
        return {};
    }
    const plistDict* index = search->root()->FindChild(QStringLiteral("Index"));
    const plistDict* record = index != nullptr ? index->FindChild(uuid) : nullptr;
    return record != nullptr ? record->ReadText(field) : QString();
}

bool MachIDListsIdentifier(const QString& machID, const QString& identifier) {
    if (identifier.isEmpty()) {
        return false;
    }
    const QStringList tokens = identifierTokens(machID);
    return std::any_of(tokens.cbegin(), tokens.cend(), [&](const QString& token) {
        return plistText::EqualsIgnoringCase(token, identifier);
    });
}

QString ImWAddByThisMac(const QString& identifier) {
    if (identifier.isEmpty()) {
        return {};
    }
    plist* catalog = appServices().database;
    for (const QString& key : MacFamilyCategories()) {
        plistDict* category = loadedCategory(catalog, key);
        if (category == nullptr) {
            continue;
        }
        for (qint64 i = 0; i < category->count(); ++i) {
            plistDict* record = category->index(i);
            if (record != nullptr &&
                MachIDListsIdentifier(recordText(record, QStringLiteral("MachID")), identifier)) {
                return recordText(record, QStringLiteral("UUID"));
            }
        }
    }
    return {};
}

void GetMachineID() {
    appServices().RunningOnThisMac = platform::SystemInfo::modelIdentifier();
}

}  // namespace InfoWindowMethods
