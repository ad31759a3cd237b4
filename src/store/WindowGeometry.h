#pragma once

#include <QString>

namespace store {

// A window's title and frame, read and set by the stored window entries.
class WindowGeometry {
  public:
    virtual ~WindowGeometry() = default;

    virtual QString title() const = 0;
    virtual int left() const = 0;
    virtual int top() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void setTitle(const QString& title) = 0;
    virtual void setLeft(int left) = 0;
    virtual void setTop(int top) = 0;
    virtual void setWidth(int width) = 0;
    virtual void setHeight(int height) = 0;
};

}  // namespace store
