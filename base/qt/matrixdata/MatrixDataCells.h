#pragma once

#include <QHash>
#include <QVariant>

#include <cstdint>
#include <iterator>
#include <vector>

namespace rkBase {

// The cell store of an attribute table: QVariants under integer keys (the
// table keys a cell by row + column × row count), where a key that was never
// stored reads as an invalid QVariant and the number of stored keys counts.
//
// Keys from 0 up lie in contiguous arrays, so the cells of one column follow
// each other: a presence bitset tells which keys are stored, one byte per key
// tells the kind of cell, and eight bytes per key hold a double, an int or a
// bool directly (about nine bytes a cell, against about a hundred for a hash
// entry holding a QVariant). Cells of other types are kept as QVariants in a
// side list that the eight bytes index. Negative keys and keys far beyond the
// stored ones go to a small hash, so a stray key costs no long array.
//
// Reading gives back exactly the QVariant stored: type, value and null flag.
class MatrixDataCells
{
public:
    // Walks the stored cells: the contiguous keys in ascending order, then the
    // others in no particular order. Reading only.
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QVariant;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = QVariant;

        int key() const;
        QVariant value() const;
        QVariant operator*() const { return value(); }
        const_iterator& operator++();
        const_iterator operator++(int);
        bool operator==(const const_iterator& other) const;
        bool operator!=(const const_iterator& other) const { return !(*this == other); }

    private:
        friend class MatrixDataCells;
        const_iterator(const MatrixDataCells* cells, int index, QHash<int, QVariant>::const_iterator spare);
        void skipAbsent();

        const MatrixDataCells* m_cells = nullptr;
        int m_index = 0;
        QHash<int, QVariant>::const_iterator m_spare;
    };
    using iterator = const_iterator;

    MatrixDataCells() = default;

    // The number of stored keys.
    int size() const { return m_count; }
    int count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    bool contains(int key) const;

    // The cell under the key; an invalid QVariant when none is stored.
    QVariant value(int key) const;
    // The cell as a number, as the table reads it: `noValue` for a key not
    // stored or a null cell, otherwise QVariant::toDouble or toInt.
    double toDouble(int key, double noValue) const;
    int toInt(int key, int noValue) const;

    // The cell as a number when it holds one: false for a key not stored and
    // for a null cell, otherwise true with QVariant::toDouble of the cell.
    bool number(int key, double& x) const;

    // Stores the value under the key, replacing what was there.
    void insert(int key, const QVariant& value);
    void insertDouble(int key, double value)
    {
        if (key == denseSize() && m_spare.isEmpty()) {
            // Appending, as rows are read: the quick way.
            if ((key & 63) == 0)
                m_present.push_back(0u);
            m_kinds.push_back(Double);
            m_payload.push_back(Payload{value});
            m_present.back() |= std::uint64_t(1) << (key & 63);
            ++m_count;
            return;
        }
        insertDoubleElsewhere(key, value);
    }
    // Stores a null cell (an invalid QVariant) under the key.
    void insertNull(int key);
    // Stores the cell of `from` under `to`: a key not stored copies as a null cell.
    void copy(int from, int to);

    // Drops every cell and releases the memory.
    void clear();
    // Room for keys 0 to n − 1 without reallocation.
    void reserve(int n);

    const_iterator begin() const;
    const_iterator end() const;
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

private:
    enum Kind : std::uint8_t
    {
        Null = 0,
        Double = 1,
        Int = 2,
        Bool = 3,
        Boxed = 4
    };

    union Payload
    {
        double number;
        std::int64_t integer;
    };

    int denseSize() const { return static_cast<int>(m_kinds.size()); }
    bool isDense(int key) const { return key >= 0 && key < denseSize(); }
    bool present(int key) const { return (m_present[static_cast<size_t>(key) >> 6] >> (key & 63)) & 1u; }
    void markPresent(int key);
    // Whether a key beyond the arrays should extend them rather than go to the spare hash.
    bool worthExtending(int key) const;
    void extendTo(int size);
    QVariant denseValue(int key) const;
    void insertDoubleElsewhere(int key, double value);
    void releaseBox(int key);
    void storeBox(int key, const QVariant& value);

    std::vector<std::uint64_t> m_present;
    std::vector<std::uint8_t> m_kinds;
    std::vector<Payload> m_payload;
    std::vector<QVariant> m_boxes;
    std::vector<std::int64_t> m_freeBoxes;
    QHash<int, QVariant> m_spare;
    int m_count = 0;
};

} // namespace rkBase
