#pragma once

#include <optional>
#include <utility>

// A value, or the error that stopped it being made.
template <class T, class E>
class Outcome {
public:
    Outcome(T value) : m_value(std::move(value)) {}
    Outcome(E error) : m_error(std::move(error)) {}

    bool ok() const { return m_value.has_value(); }
    const T& value() const { return *m_value; }
    T& value() { return *m_value; }
    std::optional<E> error() const { return m_error; }

private:
    std::optional<T> m_value;
    std::optional<E> m_error;
};
