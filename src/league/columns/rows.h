// Turns records into positional rows and back, by one list of columns that serves both ways.
//
// A record's list is a function `columns(row, record)`. Given a `RowWriter` and a const record it
// saves; given a `RowReader` and a fresh record it loads. It states the row's width first and then
// names the columns in rising order. A column that it does not name is stored unset.
#pragma once

#include "league/enums.h"
#include "platform/cbor.h"

#include <cassert>
#include <cmath>
#include <concepts>
#include <exception>
#include <limits>

namespace zelvor::stored {

/// What loading throws at a value that cannot be the field it stands for.
struct Damaged : std::exception {};

inline void require(bool sound) {
    if (!sound)
        throw Damaged();
}

/// `Record`, const or not.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

template <class T>
void write(cbor::Writer& out, const T& field);
template <class T>
void read(const cbor::Value& cell, T& field);

template <class Kind>
const Kind& expect(const cbor::Value& cell) {
    const Kind* held = cell.as<Kind>();
    require(held != nullptr);
    return *held;
}

class RowWriter {
public:
    explicit RowWriter(cbor::Writer& out) : out_(out) {}

    void width(int columnCount) { out_.beginList(width_ = columnCount); }

    void operator()(int column, const auto& field) { write(at(column), field); }

    /// Columns that are written for the format's sake and never read. A load does not `compute`.
    void constant(int column, const auto& value) { write(at(column), value); }
    void derived(int column, auto compute) { write(at(column), compute()); }

    /// One member of each element, as a list.
    void each(int column, const auto& list, auto member) {
        at(column).beginList(list.size());
        for (const auto& element : list)
            write(out_, element.*member);
        out_.endList();
    }

    /// Which form a column takes: saving goes by `whenSaving`, loading by what is stored.
    template <class Kind>
    bool holds(int /*column*/, bool whenSaving) const {
        return whenSaving;
    }

    void finish() { at(width_).endList(); }

private:
    cbor::Writer& at(int column) {
        assert(column >= next_);
        for (; next_ < column; ++next_)
            out_.unset();
        ++next_;
        return out_;
    }

    cbor::Writer& out_;
    int width_ = 0, next_ = 0;
};

/// Answers every call of `RowWriter` the other way round.
class RowReader {
public:
    explicit RowReader(const cbor::Value& row) : cells_(expect<cbor::List>(row)) {}

    void width(int columnCount) const { require(std::ssize(cells_) == columnCount); }

    void operator()(int column, auto& field) const { read(at(column), field); }

    void constant(int /*column*/, const auto& /*value*/) const {}
    void derived(int /*column*/, auto /*compute*/) const {}

    /// The first such column makes the elements, and the others must be as long.
    void each(int column, auto& list, auto member) const {
        const auto& cells = expect<cbor::List>(at(column));
        if (list.empty())
            list.resize(cells.size());
        require(!list.empty() && list.size() == cells.size());
        for (std::size_t index = 0; index < list.size(); ++index)
            read(cells[index], list[index].*member);
    }

    template <class Kind>
    bool holds(int column, bool /*whenSaving*/) const {
        return at(column).as<Kind>() != nullptr;
    }

private:
    const cbor::Value& at(int column) const {
        require(column < std::ssize(cells_));
        return cells_[column];
    }

    const cbor::List& cells_;
};

template <class T>
void write(cbor::Writer& out, const T& field) {
    if constexpr (Is<T, bool>) {
        out.boolean(field);
    } else if constexpr (Is<T, int>) {
        out.integer(field);
    } else if constexpr (Is<T, double>) {
        out.number(field);
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        out.text(field);
    } else if constexpr (Is<T, Bytes>) {
        out.bytes(field);
    } else if constexpr (std::is_enum_v<T>) {
        out.text(textOf(field));
    } else if constexpr (isOptional<T>) {
        field ? write(out, *field) : out.unset();
    } else if constexpr (requires { field.size(); }) {
        out.beginList(field.size());
        for (const auto& element : field)
            write(out, element);
        out.endList();
    } else {
        RowWriter row(out);
        columns(row, field);
        row.finish();
    }
}

inline int wholeNumber(double number) {
    require(std::abs(number) <= std::numeric_limits<int>::max() && number == std::floor(number));
    return static_cast<int>(number);
}

/// `field` must be as newly made.
template <class T>
void read(const cbor::Value& cell, T& field) {
    if constexpr (Is<T, bool> || Is<T, double> || Is<T, std::string> || Is<T, Bytes>) {
        field = expect<T>(cell);
    } else if constexpr (Is<T, int>) {
        field = wholeNumber(expect<double>(cell));
    } else if constexpr (std::is_enum_v<T>) {
        const auto value = enumFrom<T>(expect<std::string>(cell));
        require(value.has_value());
        field = *value;
    } else if constexpr (isOptional<T>) {
        if (!cell.as<cbor::Unset>())
            read(cell, field.emplace());
    } else if constexpr (requires { field.size(); }) {
        for (const cbor::Value& element : expect<cbor::List>(cell))
            read(element, field.emplace_back());
    } else {
        RowReader row(cell);
        columns(row, field);
    }
}

} // namespace zelvor::stored
