#pragma once

#include <QGroupBox>

namespace rkBase {
class QIntSpinBoxWithSlider;
}

// The checkable group box "Sample Density (%)" with which a form lets the user
// thin out imported points: the group's check says whether sampling is wanted,
// its spin box with slider gives the density in per cent. The selector only
// holds the choice; the embedding form sets the range it needs and copies the
// value into its reader's options. GUI thread only.
class QImportSampleSelector : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(int value READ getValue WRITE setValue)
    Q_PROPERTY(bool hasTracking READ hasTracking WRITE setTracking)

public:
    explicit QImportSampleSelector(QWidget* parent = nullptr);

    int getValue() const;
    // Whether the value follows the slider while it is dragged.
    bool hasTracking() const;
    void setTracking(bool on);

    rkBase::QIntSpinBoxWithSlider* slider() const { return m_slider; }

public slots:
    // The spin box keeps the value within its range.
    void setValue(int value);

signals:
    void valueChanged(int value);

private:
    rkBase::QIntSpinBoxWithSlider* m_slider;
};
