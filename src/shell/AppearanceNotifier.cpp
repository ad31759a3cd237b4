#include "shell/AppearanceNotifier.h"

#include <QCoreApplication>
#include <QEvent>

AppearanceNotifier& AppearanceNotifier::instance() {
    // Parented to the application object, which deletes it.
    static AppearanceNotifier* notifier = new AppearanceNotifier;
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
