#pragma once

#include "base/qt/matrixdata/ContourSettings.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ContourWidget;
}

namespace rkBase {

class UnitManager;

// The form of the display settings of contour lines: bottom, top and
// increment of the levels (with their count), colour, bold interval, line
// style and width, and which lines are labelled. The owner fills it with
// settings(const ContourSettings&), which announces nothing, and reads it
// back with settings() on contourSettingsChanged(). An edit that makes the
// levels invalid (bottom not below top, increment not positive) is undone to
// the settings last read before it is announced; for an edit of the levels
// themselves that happens from the event loop.
class QRKContourWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QRKContourWidget(QWidget* parent = nullptr);
    ~QRKContourWidget() override;

    // Reads the form; remembered as the settings to fall back to.
    ContourSettings settings();
    void settings(const ContourSettings& settings);
    // The levels are then entered in the manager's display unit.
    void unitManager(std::shared_ptr<UnitManager> manager);

signals:
    void contourSettingsChanged();

protected slots:
    void settingsChanged();

private:
    void setLevelsText(int count);
    bool levelsValid() const;

    std::unique_ptr<Ui::ContourWidget> m_form;
    ContourSettings m_lastSettings;
    bool m_updating = false;
};

} // namespace rkBase
