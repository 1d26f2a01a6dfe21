#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace VuvodFramework {

template <typename T, typename R, typename C>
class BidimensionalArrayEnumerator;

// A table addressed by a row key and a column key, stored as one flat row-major array so that data
// assets can hold it: the cell (row r, column c) is at r * (number of columns) + c.
template <typename T, typename R, typename C>
class BidimensionalArray {
public:
    static constexpr const char* kIndexError = "Index was out of range. Must be non-negative and less than the size of the collection.";
    static constexpr const char* kDimensionError =
        "Dimention was out of range. Must be non-negative and less than the dimentions of the collection.";

    std::vector<T> innerList;
    int32_t rank = 0;
    std::vector<R> rows;
    std::vector<C> columns;

    BidimensionalArray() = default;
    BidimensionalArray(std::vector<T> values, std::vector<R> rowKeys, std::vector<C> columnKeys)
        : innerList(std::move(values)), rank(2), rows(std::move(rowKeys)), columns(std::move(columnKeys)) {}

    // The cell of a row key and a column key (their first occurrences); std::out_of_range when a key is
    // missing or the values do not reach that cell.
    typename std::vector<T>::reference operator()(const R& row, const C& column) { return innerList[CellIndex(row, column)]; }
    typename std::vector<T>::const_reference operator()(const R& row, const C& column) const { return innerList[CellIndex(row, column)]; }

    int32_t Length() const { return static_cast<int32_t>(innerList.size()); }
    const std::vector<T>& InnerList() const { return innerList; }
    int32_t Rank() const { return rank; }

    // The values of one row, in column order (a new array).
    std::vector<T> GetRowValues(int32_t row) const {
        if (row < 0 || static_cast<size_t>(row) >= rows.size()) throw std::out_of_range(kIndexError);
        std::vector<T> out;
        out.reserve(columns.size());
        for (size_t c = 0; c < columns.size(); ++c) out.push_back(Cell(static_cast<size_t>(row) * columns.size() + c));
        return out;
    }
    // The values of one column, in row order (a new array).
    std::vector<T> GetColumnValues(int32_t column) const {
        if (column < 0 || static_cast<size_t>(column) >= columns.size()) throw std::out_of_range(kIndexError);
        std::vector<T> out;
        out.reserve(rows.size());
        for (size_t r = 0; r < rows.size(); ++r) out.push_back(Cell(r * columns.size() + static_cast<size_t>(column)));
        return out;
    }
    // Dimension 0 gives the number of rows, any other the number of columns; std::out_of_range above the
    // table's rank.
    int32_t GetLength(int32_t dimension) const {
        if (dimension > rank - 1) throw std::out_of_range(kDimensionError);
        return static_cast<int32_t>(dimension == 0 ? rows.size() : columns.size());
    }

    // Rows × columns, filled from the flat values in order; cells the values do not reach keep T's zero.
    std::vector<std::vector<T>> ToArray2D() const {
        std::vector<std::vector<T>> out(rows.size(), std::vector<T>(columns.size()));
        const size_t n = std::min(innerList.size(), rows.size() * columns.size());
        for (size_t i = 0; i < n; ++i) out[i / columns.size()][i % columns.size()] = innerList[i];
        return out;
    }

    // Range-for over the rows, each as GetRowValues.
    class RowIterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::vector<T>;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::vector<T>;

        RowIterator(const BidimensionalArray* table, int32_t index) : _table(table), _index(index) {}
        std::vector<T> operator*() const { return _table->GetRowValues(_index); }
        RowIterator& operator++() {
            ++_index;
            return *this;
        }
        bool operator==(const RowIterator& other) const { return _index == other._index; }

    private:
        const BidimensionalArray* _table;
        int32_t _index;
    };
    RowIterator begin() const { return RowIterator(this, 0); }
    RowIterator end() const { return RowIterator(this, RowCount()); }
    BidimensionalArrayEnumerator<T, R, C> GetEnumerator() const { return BidimensionalArrayEnumerator<T, R, C>(*this); }

    // The rows an enumeration visits: none for an empty table of rank 0.
    int32_t RowCount() const { return rank > 0 ? GetLength(0) : 0; }

private:
    size_t CellIndex(const R& row, const C& column) const {
        auto r = std::find(rows.begin(), rows.end(), row);
        auto c = std::find(columns.begin(), columns.end(), column);
        if (r == rows.end() || c == columns.end()) throw std::out_of_range(kIndexError);
        const size_t at = static_cast<size_t>(r - rows.begin()) * columns.size() + static_cast<size_t>(c - columns.begin());
        if (at >= innerList.size()) throw std::out_of_range(kIndexError);
        return at;
    }
    const T& Cell(size_t at) const {
        if (at >= innerList.size()) throw std::out_of_range(kIndexError);
        return innerList[at];
    }
};

// Steps through the rows of a table: each MoveNext sets Current to the next row's values.
template <typename T, typename R, typename C>
class BidimensionalArrayEnumerator {
public:
    explicit BidimensionalArrayEnumerator(const BidimensionalArray<T, R, C>& table) : _table(&table) {}

    bool MoveNext() {
        if (_index >= _table->RowCount()) return false;
        _current = _table->GetRowValues(_index++);
        return true;
    }
    const std::vector<T>& Current() const { return _current; }
    void Reset() {
        _current.clear();
        _index = 0;
    }
    void Dispose() {}

private:
    const BidimensionalArray<T, R, C>* _table;
    int32_t _index = 0;
    std::vector<T> _current;
};

// The stored form: {"innerList", "rank", "rows", "columns"}; members absent on read keep their values.
template <typename J, typename T, typename R, typename C>
void to_json(J& j, const BidimensionalArray<T, R, C>& a) {
    j = J::object();
    j["innerList"] = a.innerList;
    j["rank"] = a.rank;
    j["rows"] = a.rows;
    j["columns"] = a.columns;
}
template <typename J, typename T, typename R, typename C>
void from_json(const J& j, BidimensionalArray<T, R, C>& a) {
    if (j.contains("innerList")) a.innerList = j.at("innerList").template get<std::vector<T>>();
    if (j.contains("rank")) a.rank = j.at("rank").template get<int32_t>();
    if (j.contains("rows")) a.rows = j.at("rows").template get<std::vector<R>>();
    if (j.contains("columns")) a.columns = j.at("columns").template get<std::vector<C>>();
}

}  // namespace VuvodFramework
