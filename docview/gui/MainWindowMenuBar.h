#pragma once

#include <QMenuBar>

class QComboBox;
class QTabBar;

namespace rkBase {
class QRKToolButtonGroup;
}

namespace nquarex::docview::gui {

// The main window's menu bar. Beside the menus that the presentations insert
// it carries a strip laid over the bar to the right of the menus: the quick
// access and editor access button groups, the tab bar that selects the page
// of the control panel, and the document combo box. The main window takes
// these parts from the bar when it builds its user interface.
class MainWindowMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    // The parts of the strip, filled by createCustomUI.
    struct CustomUI
    {
        QWidget* strip = nullptr;
        QTabBar* panelTabs = nullptr;
        QComboBox* documentList = nullptr;
        rkBase::QRKToolButtonGroup* quickAccess = nullptr;
        rkBase::QRKToolButtonGroup* editorAccess = nullptr;
    };

    explicit MainWindowMenuBar(QWidget* parent = nullptr);

    // Builds the strip as a child of parent and fills the record.
    static void createCustomUI(QWidget* parent, CustomUI& ui);

    QComboBox* docList() const { return m_documentList; }
    rkBase::QRKToolButtonGroup* quickAccess() const { return m_quickAccess; }
    rkBase::QRKToolButtonGroup* editorAccess() const { return m_editorAccess; }
    QTabBar* panelTabs() const { return m_panelTabs; }
    QWidget* strip() const { return m_strip; }

protected:
    // Keeps the strip between x = 150 and 70 pixels before the right edge.
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_strip = nullptr;
    QTabBar* m_panelTabs = nullptr;
    QComboBox* m_documentList = nullptr;
    rkBase::QRKToolButtonGroup* m_quickAccess = nullptr;
    rkBase::QRKToolButtonGroup* m_editorAccess = nullptr;
};

} // namespace nquarex::docview::gui
