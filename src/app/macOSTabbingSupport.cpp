#include "app/macOSTabbingSupport.h"

#include "store/VXError.h"

namespace macOSTabbingSupport {
namespace {

// The installed methods by "ClassName.selector".
QHash<QString, EntryPoint>& methods() {
    static QHash<QString, EntryPoint> installed;
    return installed;
}

QString methodKey(const QWidget* object, const QString& selector) {
    return QString::fromLatin1(object->metaObject()->className()) + u'.' + selector;
}

}  // namespace

QHash<NativeObject, Registration>& registeredObjects() {
    static QHash<NativeObject, Registration> registry;
    return registry;
}

QSet<QString> registeredEvents() {
    return QSet<QString>(methods().keyBegin(), methods().keyEnd());
}

void patchObjectEvent(QWidget* target, const QString& selectorName, EntryPoint entryPoint,
                      const Delegate& delegate) {
    if (target == nullptr) {
        throw VXError(QStringLiteral("Object type is not supported."));
    }
    const QString key = methodKey(target, selectorName);
    if (!methods().contains(key)) {
        methods().insert(key, entryPoint);
    }
    Registration& registration = registeredObjects()[nativeObjectOf(target)];
    registration.delegates.insert(selectorName, delegate);
    registration.object = target;
}

bool getObjectAndDelegate(NativeObject receiver, const QString& selector, QWidget*& object,
                          Delegate& delegate) {
    const auto found = registeredObjects().constFind(receiver);
    if (found == registeredObjects().constEnd() || found->object.isNull()) {
        return false;
    }
    const auto registered = found->delegates.constFind(selector);
    if (registered == found->delegates.constEnd()) {
        return false;
    }
    object = found->object.data();
    delegate = registered.value();
    return true;
}

bool respondsTo(const QWidget* object, const QString& selector) {
    return object != nullptr && methods().contains(methodKey(object, selector));
}

bool sendMessage(QWidget* object, const QString& selector) {
    if (!respondsTo(object, selector)) {
        return false;
    }
    methods().value(methodKey(object, selector))(nativeObjectOf(object), selector);
    return true;
}

}  // namespace macOSTabbingSupport
