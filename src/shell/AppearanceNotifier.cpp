#include "shell/AppearanceNotifier.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

AppearanceNotifier& AppearanceNotifier::instance() {
    // Parented to the application object, which deletes it; a later application object
    // gets a new one.
    static QPointer<AppearanceNotifier> notifier;
    if (notifier.isNull()) {
        notifier = new AppearanceNotifier;
    }
    return *notifier;
}

AppearanceNotifier::AppearanceNotifier() : QObject(QCoreApplication::instance()) {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(this);
    }
}

void AppearanceNotifier::post() {
    if (pending_) {
        return;
    }
    pending_ = true;
    QMetaObject::invokeMethod(this, &AppearanceNotifier::deliver, Qt::QueuedConnection);
}

void AppearanceNotifier::deliver() {
    pending_ = false;
    emit AppearanceChanged();
}

bool AppearanceNotifier::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange) {
        post();
    }
    return QObject::eventFilter(watched, event);
}
