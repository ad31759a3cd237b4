#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace app {

// An Apple event as the program receives it: its class and ID (four-character codes) and
// its text parameters by keyword.
struct AppleEvent {
    QString eventClass;
    QString eventID;
    QHash<QString, QString> parameters;

    // The text parameter of that keyword; empty when the event has none.
    QString StringParam(const QString& keyword) const { return parameters.value(keyword); }
};

namespace AppleEventCodes {
inline constexpr char kCoreEventClass[] = "aevt";
inline constexpr char kReopenApplication[] = "rapp";
inline constexpr char kInternetEventClass[] = "GURL";
inline constexpr char kGetURL[] = "GURL";
inline constexpr char kVellotrixEventClass[] = "VLTX";
inline constexpr char kOpenModel[] = "opmw";
inline constexpr char kDirectParameter[] = "----";
inline constexpr char kNameParameter[] = "name";
}  // namespace AppleEventCodes

// The events that a launch of the program with these arguments stands for: each
// "vellotrix://UUID" (any other argument likewise) a get-URL event, "--open-model NAME"
// the open-model event, and no arguments at all the reopen event.
std::vector<AppleEvent> AppleEventsFromArguments(const QStringList& arguments);

// Hands each of those events to App().Event_HandleAppleEvent.
void DeliverAppleEvents(const QStringList& arguments);

}  // namespace app
