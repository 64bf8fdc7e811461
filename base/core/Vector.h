#pragma once

#include "base/core/MathException.h"

#include <deque>
#include <string>

namespace rkx::rkUtils::rkMath {

// A sequence of values with checked indexing, the storage of the dense
// matrices and polynomials. Indices are int; every access outside
// [0, count) throws InvalidIndexException.
template<typename T>
class Vector
{
public:
    Vector() = default;
    // n copies of value; a negative n throws InvalidArgumentException.
    Vector(int n, const T& value);
    Vector(const Vector&) = default;
    Vector& operator=(const Vector&) = default;
    virtual ~Vector() = default;

    T& operator[](int i);
    const T& operator[](int i) const;
    T& getValue(int i);
    const T& getValue(int i) const;
    // Writes element i and returns a reference to it.
    T& setValue(const T& value, int i);

    // Appends one element.
    void append(const T& value);

    int getNumberOfElements() const { return m_count; }
    bool empty() const { return m_count == 0; }

protected:
    std::deque<T> m_elements;
    int m_count = 0; // always the length of m_elements

private:
    void checkIndex(int i, const char* message) const;
    void checkSubscript(int i) const;
};

template<typename T>
Vector<T>::Vector(int n, const T& value)
{
    if (n < 0)
        throw InvalidArgumentException("Vector::Vector(...,n,...)");
    m_elements.assign(std::size_t(n), value);
    m_count = n;
}

template<typename T>
void Vector<T>::checkIndex(int i, const char* message) const
{
    if (i < 0 || i >= m_count)
        throw InvalidIndexException(message);
}

template<typename T>
void Vector<T>::checkSubscript(int i) const
{
    if (i >= 0 && i < m_count)
        return;
    if (m_count == 0)
        throw InvalidIndexException("Indexing empty vector?");
    throw InvalidIndexException("Vector::operator[]; invalid indexing; index: " + std::to_string(i)
        + " range: [0:" + std::to_string(m_count - 1) + "]");
}

template<typename T>
T& Vector<T>::operator[](int i)
{
    checkSubscript(i);
    return m_elements[std::size_t(i)];
}

template<typename T>
const T& Vector<T>::operator[](int i) const
{
    checkSubscript(i);
    return m_elements[std::size_t(i)];
}

template<typename T>
T& Vector<T>::getValue(int i)
{
    checkIndex(i, "Vector.getValue(); invalid index");
    return m_elements[std::size_t(i)];
}

template<typename T>
const T& Vector<T>::getValue(int i) const
{
    checkIndex(i, "Vector.getValue(); invalid index");
    return m_elements[std::size_t(i)];
}

template<typename T>
T& Vector<T>::setValue(const T& value, int i)
{
    checkIndex(i, "Vector.setValue(...,index,...); invalid index");
    T& element = m_elements[std::size_t(i)];
    element = value;
    return element;
}

template<typename T>
void Vector<T>::append(const T& value)
{
    m_elements.push_back(value);
    ++m_count;
}

extern template class Vector<double>;
extern template class Vector<int>;

} // namespace rkx::rkUtils::rkMath
