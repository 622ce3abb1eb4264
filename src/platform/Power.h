#pragma once

#include <QString>
#include <functional>

// Switching the computer off. Calls are asynchronous and always answer.
class Power {
public:
    // answer is "yes", "no", "challenge", "na", or empty when nobody answered.
    using CanDone = std::function<void(const QString& answer)>;
    // ok false: why says to the user what went wrong, as a clause the caller puts after its own words
    // ("permission was refused (...)."), not a sentence of its own.
    using OffDone = std::function<void(bool ok, const QString& why)>;
    virtual ~Power() = default;
    virtual void canPowerOff(CanDone done) = 0;
    virtual void powerOff(OffDone done) = 0;
};

// Keeps the screen saver and display power saving away while the program runs.
class ScreenSaver {
public:
    virtual ~ScreenSaver() = default;
    virtual void inhibit() = 0;
    virtual void release() = 0;
};
