#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// A failure reported by the database or by this layer; carries the database's own text.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Another session changed or removed a row between its reading and the writing of a change
// to it; the change was not written.
class RowChanged : public Error {
public:
    using Error::Error;
};

// The silent abort: a rule refused an action and has already told the user why.
// No error window ever shows it.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

}  // namespace db
