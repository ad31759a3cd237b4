#include "dialogs/FeedbackMail.h"

#include <QUrlQuery>

namespace dialogs {
namespace {

// QUrlQuery keeps "+" and valid escapes as they stand, so "%" and "+" are escaped first.
QString queryValue(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'%', QStringLiteral("%25"));
    text.replace(u'+', QStringLiteral("%2B"));
    text.replace(u'\n', QStringLiteral("%0D%0A"));
    return text;
}

}  // namespace

QUrl FeedbackMailUrl(const QString& recipient, const QString& subject, const QString& body) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(recipient);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), queryValue(subject));
    query.addQueryItem(QStringLiteral("body"), queryValue(body));
    url.setQuery(query);
    return url;
}

QString FeedbackMailText(const QString& recipient, const QString& subject, const QString& body) {
    return QStringLiteral("To: %1\nSubject: %2\n\n%3").arg(recipient, subject, body);
}

}  // namespace dialogs
