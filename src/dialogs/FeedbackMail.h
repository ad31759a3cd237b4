#pragma once

#include <QString>
#include <QUrl>

namespace dialogs {

// A message for the user's mail client: a mailto: address with the subject and the body as
// query items, every character that could end or change an item ("&", "=", "#", "+", "%")
// and every line break encoded. Line breaks become CR LF.
QUrl FeedbackMailUrl(const QString& recipient, const QString& subject, const QString& body);

// The message as text for the clipboard, when no mail client takes the address.
QString FeedbackMailText(const QString& recipient, const QString& subject, const QString& body);

}  // namespace dialogs
