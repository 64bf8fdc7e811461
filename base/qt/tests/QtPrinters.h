#pragma once

#include <QColor>
#include <QString>

#include <ostream>

// Readable failure messages for the Qt values that the tests compare.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor& color, std::ostream* os)
{
    *os << "QColor(" << color.red() << ", " << color.green() << ", " << color.blue() << ", " << color.alpha()
        << ")";
}
