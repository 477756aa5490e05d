#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <utility>

/// A failure that carries the object it is about.
class ExceptionWithData : public std::runtime_error {
public:
    ExceptionWithData(const std::string& message, std::any data)
        : std::runtime_error(message), DataObj(std::move(data)) {}

    /// The type's full name and the message.
    std::string ToString() const { return std::string("Vantrel.Tessikit.ExceptionWithData: ") + what(); }

    std::any DataObj;
};
