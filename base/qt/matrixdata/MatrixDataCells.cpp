#include "base/qt/matrixdata/MatrixDataCells.h"

#include <algorithm>

namespace rkBase {

namespace {

// Beyond the stored keys, the arrays grow for a key up to this many places
// past twice their size; farther keys go to the spare hash.
constexpr int extensionSlack = 4096;

} // namespace

// ---- Reading ----

bool MatrixDataCells::contains(int key) const
{
    if (isDense(key))
        return present(key);
    return m_spare.contains(key);
}

QVariant MatrixDataCells::denseValue(int key) const
{
    const Payload& payload = m_payload[static_cast<size_t>(key)];
    switch (m_kinds[static_cast<size_t>(key)]) {
    case Double:
        return QVariant(payload.number);
    case Int:
        return QVariant(static_cast<int>(payload.integer));
    case Bool:
        return QVariant(payload.integer != 0);
    case Boxed:
        return m_boxes[static_cast<size_t>(payload.integer)];
    default:
        return QVariant();
    }
}

QVariant MatrixDataCells::value(int key) const
{
    if (isDense(key))
        return present(key) ? denseValue(key) : QVariant();
    return m_spare.value(key);
}

double MatrixDataCells::toDouble(int key, double noValue) const
{
    if (isDense(key) && present(key)) {
        const Payload& payload = m_payload[static_cast<size_t>(key)];
        switch (m_kinds[static_cast<size_t>(key)]) {
        case Double:
            return payload.number;
        case Int:
            return static_cast<double>(static_cast<int>(payload.integer));
        case Bool:
            return payload.integer != 0 ? 1.0 : 0.0;
        case Null:
            return noValue;
        default:
            break;
        }
    }
    const QVariant cell = value(key);
    return cell.isNull() ? noValue : cell.toDouble();
}

int MatrixDataCells::toInt(int key, int noValue) const
{
    if (isDense(key) && present(key)) {
        const Payload& payload = m_payload[static_cast<size_t>(key)];
        switch (m_kinds[static_cast<size_t>(key)]) {
        case Int:
            return static_cast<int>(payload.integer);
        case Bool:
            return payload.integer != 0 ? 1 : 0;
        case Null:
            return noValue;
        default:
            break;
        }
    }
    const QVariant cell = value(key);
    return cell.isNull() ? noValue : cell.toInt();
}

bool MatrixDataCells::number(int key, double& x) const
{
    if (isDense(key)) {
        if (!present(key))
            return false;
        const Payload& payload = m_payload[static_cast<size_t>(key)];
        switch (m_kinds[static_cast<size_t>(key)]) {
        case Null:
            return false;
        case Double:
            x = payload.number;
            return true;
        case Int:
            x = static_cast<double>(static_cast<int>(payload.integer));
            return true;
        case Bool:
            x = payload.integer != 0 ? 1.0 : 0.0;
            return true;
        default:
            break;
        }
    }
    const QVariant cell = value(key);
    if (!cell.isValid() || cell.isNull())
        return false;
    x = cell.toDouble();
    return true;
}

// ---- Writing ----

bool MatrixDataCells::worthExtending(int key) const
{
    return key >= 0 && key - extensionSlack <= 2 * std::max(denseSize(), m_count);
}

void MatrixDataCells::extendTo(int size)
{
    const int old = denseSize();
    if (size == old + 1 && m_spare.isEmpty()) {
        // The common growth, one key after the last, as rows are appended.
        m_kinds.push_back(Null);
        m_payload.emplace_back();
        if ((old & 63) == 0)
            m_present.push_back(0u);
        return;
    }
    m_kinds.resize(static_cast<size_t>(size), Null);
    m_payload.resize(static_cast<size_t>(size));
    m_present.resize((static_cast<size_t>(size) + 63) / 64, 0u);
    // Keys that now lie inside the arrays move there from the spare hash.
    if (m_spare.isEmpty())
        return;
    std::vector<std::pair<int, QVariant>> moving;
    for (auto it = m_spare.cbegin(); it != m_spare.cend(); ++it)
        if (it.key() >= old && it.key() < size)
            moving.emplace_back(it.key(), it.value());
    for (const auto& cell : moving) {
        m_spare.remove(cell.first);
        --m_count;
        insert(cell.first, cell.second);
    }
}

void MatrixDataCells::markPresent(int key)
{
    std::uint64_t& word = m_present[static_cast<size_t>(key) >> 6];
    const std::uint64_t bit = std::uint64_t(1) << (key & 63);
    if (!(word & bit)) {
        word |= bit;
        ++m_count;
    }
}

void MatrixDataCells::releaseBox(int key)
{
    if (m_kinds[static_cast<size_t>(key)] != Boxed || !present(key))
        return;
    const std::int64_t box = m_payload[static_cast<size_t>(key)].integer;
    m_boxes[static_cast<size_t>(box)] = QVariant();
    m_freeBoxes.push_back(box);
    m_kinds[static_cast<size_t>(key)] = Null;
}

void MatrixDataCells::storeBox(int key, const QVariant& value)
{
    Payload& payload = m_payload[static_cast<size_t>(key)];
    if (m_kinds[static_cast<size_t>(key)] == Boxed && present(key)) {
        m_boxes[static_cast<size_t>(payload.integer)] = value;
        return;
    }
    if (!m_freeBoxes.empty()) {
        payload.integer = m_freeBoxes.back();
        m_freeBoxes.pop_back();
        m_boxes[static_cast<size_t>(payload.integer)] = value;
    } else {
        payload.integer = static_cast<std::int64_t>(m_boxes.size());
        m_boxes.push_back(value);
    }
    m_kinds[static_cast<size_t>(key)] = Boxed;
}

void MatrixDataCells::insert(int key, const QVariant& value)
{
    if (!isDense(key)) {
        if (!worthExtending(key)) {
            if (!m_spare.contains(key))
                ++m_count;
            m_spare.insert(key, value);
            return;
        }
        extendTo(key + 1);
    }
    // A null QVariant of a type (QVariant(QVariant::Double)) is kept as it is,
    // boxed; only values carrying a number are held in the eight bytes.
    const int type = value.userType();
    Kind kind = Boxed;
    if (type == QMetaType::UnknownType)
        kind = Null;
    else if (!value.isNull() && type == QMetaType::Double)
        kind = Double;
    else if (!value.isNull() && type == QMetaType::Int)
        kind = Int;
    else if (!value.isNull() && type == QMetaType::Bool)
        kind = Bool;

    if (kind == Boxed) {
        storeBox(key, value);
    } else {
        releaseBox(key);
        Payload& payload = m_payload[static_cast<size_t>(key)];
        if (kind == Double)
            payload.number = value.toDouble();
        else if (kind == Int)
            payload.integer = value.toInt();
        else if (kind == Bool)
            payload.integer = value.toBool() ? 1 : 0;
        m_kinds[static_cast<size_t>(key)] = kind;
    }
    markPresent(key);
}

void MatrixDataCells::insertDoubleElsewhere(int key, double value)
{
    if (!isDense(key)) {
        if (!worthExtending(key)) {
            insert(key, QVariant(value));
            return;
        }
        extendTo(key + 1);
    }
    releaseBox(key);
    m_payload[static_cast<size_t>(key)].number = value;
    m_kinds[static_cast<size_t>(key)] = Double;
    markPresent(key);
}

void MatrixDataCells::insertNull(int key)
{
    if (!isDense(key)) {
        if (!worthExtending(key)) {
            insert(key, QVariant());
            return;
        }
        extendTo(key + 1);
    }
    releaseBox(key);
    m_kinds[static_cast<size_t>(key)] = Null;
    markPresent(key);
}

void MatrixDataCells::copy(int from, int to)
{
    if (isDense(from) && isDense(to) && m_kinds[static_cast<size_t>(from)] != Boxed) {
        if (!present(from)) {
            insertNull(to);
            return;
        }
        releaseBox(to);
        m_payload[static_cast<size_t>(to)] = m_payload[static_cast<size_t>(from)];
        m_kinds[static_cast<size_t>(to)] = m_kinds[static_cast<size_t>(from)];
        markPresent(to);
        return;
    }
    insert(to, value(from));
}

void MatrixDataCells::clear()
{
    std::vector<std::uint64_t>().swap(m_present);
    std::vector<std::uint8_t>().swap(m_kinds);
    std::vector<Payload>().swap(m_payload);
    std::vector<QVariant>().swap(m_boxes);
    std::vector<std::int64_t>().swap(m_freeBoxes);
    m_spare.clear();
    m_count = 0;
}

void MatrixDataCells::reserve(int n)
{
    if (n <= 0)
        return;
    m_kinds.reserve(static_cast<size_t>(n));
    m_payload.reserve(static_cast<size_t>(n));
    m_present.reserve((static_cast<size_t>(n) + 63) / 64);
}

// ---- Walking ----

MatrixDataCells::const_iterator::const_iterator(
    const MatrixDataCells* cells, int index, QHash<int, QVariant>::const_iterator spare)
    : m_cells(cells)
    , m_index(index)
    , m_spare(spare)
{
    skipAbsent();
}

void MatrixDataCells::const_iterator::skipAbsent()
{
    const int size = m_cells->denseSize();
    while (m_index < size && !m_cells->present(m_index))
        ++m_index;
}

int MatrixDataCells::const_iterator::key() const
{
    return m_index < m_cells->denseSize() ? m_index : m_spare.key();
}

QVariant MatrixDataCells::const_iterator::value() const
{
    return m_index < m_cells->denseSize() ? m_cells->denseValue(m_index) : m_spare.value();
}

MatrixDataCells::const_iterator& MatrixDataCells::const_iterator::operator++()
{
    if (m_index < m_cells->denseSize()) {
        ++m_index;
        skipAbsent();
    } else {
        ++m_spare;
    }
    return *this;
}

MatrixDataCells::const_iterator MatrixDataCells::const_iterator::operator++(int)
{
    const_iterator before = *this;
    ++*this;
    return before;
}

bool MatrixDataCells::const_iterator::operator==(const const_iterator& other) const
{
    return m_cells == other.m_cells && m_index == other.m_index && m_spare == other.m_spare;
}

MatrixDataCells::const_iterator MatrixDataCells::begin() const
{
    return const_iterator(this, 0, m_spare.cbegin());
}

MatrixDataCells::const_iterator MatrixDataCells::end() const
{
    return const_iterator(this, denseSize(), m_spare.cend());
}

} // namespace rkBase
