#pragma once

#include <QString>
#include <functional>

// Opens a file or address with the desktop's default application.
// The outcome arrives later as a code: above 32 on success, 2 for a missing file,
// 31 when no application is available, anything else as its own number.
class Shell {
public:
    using Done = std::function<void(int code)>;
    virtual ~Shell() = default;
    virtual void open(const QString& target, Done done) = 0;
};
