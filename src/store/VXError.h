#pragma once

#include <QString>
#include <stdexcept>

// The program's one exception type: an error that is raised, not recorded.
class VXError : public std::runtime_error {
  public:
    explicit VXError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& message() const noexcept { return message_; }

  private:
    QString message_;
};
