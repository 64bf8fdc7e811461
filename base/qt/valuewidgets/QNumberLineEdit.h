#pragma once

#include <QLineEdit>

// A line edit that holds one real number, its text being the only store of the
// value. Whatever is typed or set is clamped to the range and, when editing
// finishes, rewritten with a fixed number of decimals; magnitudes of 10^upper and
// more or 10^lower and less (that are not shown as zero) switch to exponent
// notation with as many decimals in the mantissa. With null allowed an empty text
// stands for "no value". A trailing " %" is accepted and dropped.
class QNumberLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit QNumberLineEdit(QWidget* parent = nullptr);
    QNumberLineEdit(int precision, QWidget* parent);
    QNumberLineEdit(int precision, int upper, int lower, QWidget* parent);
    // The text is replaced by 0 in the edit's format.
    QNumberLineEdit(const QString& text, QWidget* parent);
    QNumberLineEdit(int precision, const QString& text, QWidget* parent);
    QNumberLineEdit(int precision, int upper, int lower, const QString& text, QWidget* parent);

    // The number of decimals (negative counts as 0).
    int precision() const { return m_precision; }
    int upperExponent() const { return m_upper; }
    int lowerExponent() const { return m_lower; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }

    // The text read as a number; 0 when it does not read.
    virtual int int_value() const; // rounded half up, within the range of int
    virtual float float_value() const;
    virtual double double_value() const;

    virtual bool allowNull() const { return m_allowNull; }
    virtual void setAllowNull(bool allow) { m_allowNull = allow; }
    // True only when null is allowed and the text is empty.
    virtual bool isNull() const;
    virtual void setNull();

public slots:
    virtual void set_format(int precision, int upper, int lower);
    // The exponents from which on exponent notation is used; not checked.
    virtual void set_format(int upper, int lower);
    virtual void set_format(int precision);
    // The shown value is not checked against the new range until it is next set or edited.
    virtual void set_range(double a, double b);
    // NaN gives the empty text when null is allowed.
    virtual void set_value(double value);
    virtual void set_value(float value);
    virtual void set_value(int value);

signals:
    void focus(bool flag);

protected:
    virtual double verify_range(double x) const;
    virtual void initialize_value();
    // Rewrites the text in the edit's format; runs whenever editing finishes.
    virtual void finalize_value();

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

protected slots:
    void slot_text_edit_complete();

private:
    void setUp();

    int m_precision = 6;
    int m_upper = 8;
    int m_lower = -8;
    double m_minimum = -1e20;
    double m_maximum = 1e20;
    bool m_allowNull = false;
};
