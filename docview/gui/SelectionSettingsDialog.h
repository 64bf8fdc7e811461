#pragma once

#include <QDialog>

class QCheckBox;
class QColor;
class QRadioButton;

namespace rkBase {
class QIntSpinBoxWithSlider;
class QRKColorButton;
} // namespace rkBase

namespace nquarex::docview::gui {

// The borderless pop-up of the view frame's selection settings button: pick
// cycling, highlight thickness, modes and colour. Every change takes effect
// at once on the current document's selection (the colour on the
// application). It never hides itself: it asks its owner through
// hideSelectionSettings when it loses activation (except while the colour
// editor is open), is disabled or gets Escape. GUI thread only.
class SelectionSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectionSettingsDialog(QWidget* parent);

    // The controls, for the tests.
    QCheckBox* pickCyclingCheckBox() const { return m_pickCycling; }
    QCheckBox* highlightBoundariesCheckBox() const { return m_boundaries; }
    QCheckBox* highlightFacesCheckBox() const { return m_faces; }
    QCheckBox* highlightBBoxCheckBox() const { return m_bbox; }
    QRadioButton* edgesOnlyRadioButton() const { return m_edgesOnly; }
    QRadioButton* filledRadioButton() const { return m_filled; }
    rkBase::QIntSpinBoxWithSlider* thicknessSlider() const { return m_thickness; }
    rkBase::QRKColorButton* colourButton() const { return m_colour; }

signals:
    void hideSelectionSettings();

private slots:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPickCyclingToggled(bool checked);
    void onHighlightThicknessChanged(int value);
    void onHighlightModeChanged(bool);
    void onHighlightFacesModeChanged(bool checked);
    void onBackgroundColorChanged(const QColor& colour);
    void onColourEditorOpeningOrClosing(bool opening);

private:
    void setupUi();
    // update(false) on the views of the current document (3D views only).
    void updateViews(bool threeDOnly);

    QCheckBox* m_pickCycling = nullptr;
    QCheckBox* m_boundaries = nullptr;
    QCheckBox* m_faces = nullptr;
    QCheckBox* m_bbox = nullptr;
    QRadioButton* m_edgesOnly = nullptr;
    QRadioButton* m_filled = nullptr;
    rkBase::QIntSpinBoxWithSlider* m_thickness = nullptr;
    rkBase::QRKColorButton* m_colour = nullptr;
    bool m_colourEditorOpen = false;
};

} // namespace nquarex::docview::gui
