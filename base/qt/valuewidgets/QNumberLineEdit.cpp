#include "base/qt/valuewidgets/QNumberLineEdit.h"

#include <QFocusEvent>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The text read as a number. Text that does not read, and "nan", count as 0,
// so that the edit never shows a value that is not a number.
double readNumber(const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && !std::isnan(v) ? v : 0.0;
}

} // namespace

QNumberLineEdit::QNumberLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setUp();
}

QNumberLineEdit::QNumberLineEdit(int precision, QWidget* parent)
    : QLineEdit(parent)
    , m_precision(precision)
{
    setUp();
}

QNumberLineEdit::QNumberLineEdit(int precision, int upper, int lower, QWidget* parent)
    : QLineEdit(parent)
    , m_precision(precision)
    , m_upper(upper)
    , m_lower(lower)
{
    setUp();
}

QNumberLineEdit::QNumberLineEdit(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
    setUp();
}

QNumberLineEdit::QNumberLineEdit(int precision, const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
    , m_precision(precision)
{
    setUp();
}

QNumberLineEdit::QNumberLineEdit(int precision, int upper, int lower, const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
    , m_precision(precision)
    , m_upper(upper)
    , m_lower(lower)
{
    setUp();
}

void QNumberLineEdit::setUp()
{
    m_precision = std::max(0, m_precision);
    QNumberLineEdit::set_value(0.0);
    connect(this, &QLineEdit::editingFinished, this, &QNumberLineEdit::slot_text_edit_complete);
}

void QNumberLineEdit::set_format(int precision, int upper, int lower)
{
    set_format(precision);
    set_format(upper, lower);
}

void QNumberLineEdit::set_format(int upper, int lower)
{
    m_upper = upper;
    m_lower = lower;
}

void QNumberLineEdit::set_format(int precision)
{
    m_precision = std::max(0, precision);
}

void QNumberLineEdit::set_range(double a, double b)
{
    m_minimum = std::min(a, b);
    m_maximum = std::max(a, b);
}

void QNumberLineEdit::set_value(double value)
{
    if (m_allowNull && std::isnan(value)) {
        setText(QString());
        finalize_value();
        return;
    }
    setText(QVariant(verify_range(value)).toString());
    finalize_value();
}

void QNumberLineEdit::set_value(float value)
{
    set_value(static_cast<double>(value));
}

void QNumberLineEdit::set_value(int value)
{
    set_value(static_cast<double>(value));
}

double QNumberLineEdit::double_value() const
{
    return readNumber(text());
}

float QNumberLineEdit::float_value() const
{
    return text().toFloat();
}

int QNumberLineEdit::int_value() const
{
    const double v = double_value() + 0.5;
    // Kept within int, where the conversion is defined.
    const double limited = std::clamp(v, static_cast<double>(std::numeric_limits<int>::min()),
        static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(limited);
}

bool QNumberLineEdit::isNull() const
{
    return m_allowNull && text().isEmpty();
}

void QNumberLineEdit::setNull()
{
    setText(QString());
}

double QNumberLineEdit::verify_range(double x) const
{
    if (x < m_minimum)
        return m_minimum;
    if (x > m_maximum)
        return m_maximum;
    return x;
}

void QNumberLineEdit::initialize_value()
{
    set_value(0.0);
}

void QNumberLineEdit::finalize_value()
{
    if (m_allowNull && text().trimmed().isEmpty()) {
        setText(QString());
        return;
    }
    QString t = text();
    if (t.contains(QLatin1String(" %")))
        t.chop(2);
    const double v = verify_range(readNumber(t));

    QString s = QString::number(v, 'f', m_precision);
    bool ok = false;
    const double shown = s.toDouble(&ok);
    const double magnitude = std::abs(v);
    if (ok && shown != 0.0 && (magnitude <= std::pow(10.0, m_lower) || magnitude >= std::pow(10.0, m_upper)))
        s = QString::number(v, 'e', m_precision);
    setText(s);
}

void QNumberLineEdit::focusInEvent(QFocusEvent* event)
{
    if (event->gotFocus() && !signalsBlocked())
        emit focus(true);
    QLineEdit::focusInEvent(event);
}

void QNumberLineEdit::focusOutEvent(QFocusEvent* event)
{
    if (event->lostFocus() && !signalsBlocked())
        emit focus(false);
    QLineEdit::focusOutEvent(event);
}

void QNumberLineEdit::slot_text_edit_complete()
{
    finalize_value();
}
