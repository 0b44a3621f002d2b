#pragma once

#include <QStringList>

#include "platform/ui/Guard.h"

namespace test {

// Records the exceptions that reach the exception event while it lives.
class RecordedErrors {
public:
    RecordedErrors() {
        ui::Guard::setExceptionHandler(
            [this](QObject*, const std::exception& error) { messages << error.what(); });
    }
    ~RecordedErrors() { ui::Guard::clearExceptionHandler(); }
    RecordedErrors(const RecordedErrors&) = delete;
    RecordedErrors& operator=(const RecordedErrors&) = delete;

    QStringList messages;
};

}  // namespace test
