#pragma once

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>

// Gives a class of windows or controls a method for a message, at run time, and routes
// each message to a delegate registered for the object that receives it. It stands in for
// the native runtime's method tables: an object answers a message when its class (by
// class name) has a method installed for it.
namespace macOSTabbingSupport {

// An object as messages address it: the address of the window or control.
using NativeObject = quintptr;
// A method body: the receiving object and the message.
using EntryPoint = void (*)(NativeObject receiver, const QString& selector);
using Delegate = std::function<void(QWidget* object)>;

// A registered object: a reference that does not keep it alive, and its delegates by
// message.
struct Registration {
    QPointer<QWidget> object;
    QHash<QString, Delegate> delegates;
};

inline NativeObject nativeObjectOf(const QWidget* object) {
    return reinterpret_cast<NativeObject>(object);
}

// The registered objects by address; entries stay until the program ends.
QHash<NativeObject, Registration>& registeredObjects();
// The "ClassName.selector" keys of the methods installed so far.
QSet<QString> registeredEvents();

// Installs the entry point as the method of the target's class for the message, once per
// class and message, and registers the delegate for the target. A null target raises
// "Object type is not supported." and registers nothing.
void patchObjectEvent(QWidget* target, const QString& selectorName, EntryPoint entryPoint,
                      const Delegate& delegate);

// The object registered at the address, when it still exists, and its delegate for the
// message. False when there is none.
bool getObjectAndDelegate(NativeObject receiver, const QString& selector, QWidget*& object,
                          Delegate& delegate);

// Whether the object's class has a method for the message.
bool respondsTo(const QWidget* object, const QString& selector);
// Sends the message to the object: runs its class's method. False when it has none.
bool sendMessage(QWidget* object, const QString& selector);

}  // namespace macOSTabbingSupport
