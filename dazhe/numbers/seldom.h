// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace numbers {

// An optional value held on the heap, for a field that is seldom given
// (the other end of a number that kept only its leading digits, the cap of
// a tier): each of a long line of values carries a pointer rather than the
// room of the value. Copies copy the value.
template<typename T>
class Seldom
{
public:
    Seldom() = default;
    Seldom(std::nullopt_t) {}
    Seldom(std::optional<T> &&value)
        : m_value(value ? std::make_unique<T>(std::move(*value)) : nullptr)
    {}
    Seldom(const Seldom &other) : m_value(other ? std::make_unique<T>(*other) : nullptr) {}
    Seldom(Seldom &&) noexcept = default;
    Seldom &operator=(const Seldom &other)
    {
        m_value = other ? std::make_unique<T>(*other) : nullptr;
        return *this;
    }
    Seldom &operator=(Seldom &&) noexcept = default;
    Seldom &operator=(T value)
    {
        m_value = std::make_unique<T>(std::move(value));
        return *this;
    }

    bool has_value() const { return m_value != nullptr; }
    explicit operator bool() const { return has_value(); }
    const T &operator*() const { return *m_value; }
    const T *operator->() const { return m_value.get(); }
    T value_or(const T &otherwise) const { return m_value ? *m_value : otherwise; }

private:
    std::unique_ptr<T> m_value;
};

} // namespace numbers
